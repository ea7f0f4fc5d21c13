#include "core/load_size.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/ampacity_tables.h"
#include "core/corrected_ampacity.h"
#include "core/window_texts.h"

namespace ampacity {
namespace {

constexpr std::int64_t kNanoPerAmpere = 1'000'000'000;
constexpr int kNanoDigits = 9;

// Blanks as a field may hold them, the no-break space of a French number among them.
std::size_t BlankAt(std::string_view text, std::size_t at) {
  if (text[at] == ' ' || text[at] == '\t') return 1;
  return text.substr(at, 2) == "\u00A0" ? 2 : 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits on either side of the one separator, or nothing for anything else.
struct DecimalDigits {
  std::string_view Whole;
  std::string_view Fraction;
  bool OtherSeparator = false;
};

std::optional<DecimalDigits> SplitDigits(std::string_view text, char decimalSeparator) {
  const char other = decimalSeparator == ',' ? '.' : ',';
  DecimalDigits digits;
  std::size_t separator = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i])) continue;
    const bool isSeparator = text[i] == decimalSeparator || text[i] == other;
    if (!isSeparator || separator != std::string_view::npos) return std::nullopt;
    separator = i;
    digits.OtherSeparator = text[i] == other;
  }
  digits.Whole = text.substr(0, std::min(separator, text.size()));
  if (separator != std::string_view::npos) digits.Fraction = text.substr(separator + 1);
  if (digits.Whole.empty() && digits.Fraction.empty()) return std::nullopt;
  return digits;
}

// The text without the blanks that group the whole part's digits by threes; nothing when a
// blank stands anywhere else.
std::optional<std::string> WithoutBlankGroups(std::string_view text) {
  std::string digits;
  int sinceBlank = -1;  // digits since the last blank; -1 before the first
  bool inWhole = true;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t blank = BlankAt(text, i)) {
      if (!inWhole || digits.empty() || (sinceBlank != -1 && sinceBlank != 3) ||
          (sinceBlank == -1 && digits.size() > 3)) {
        return std::nullopt;
      }
      sinceBlank = 0;
      i += blank;
      continue;
    }
    if (!IsDigit(text[i])) {
      if (sinceBlank != -1 && sinceBlank != 3) return std::nullopt;
      inWhole = false;
    } else if (inWhole && sinceBlank != -1) {
      ++sinceBlank;
    }
    digits += text[i];
    ++i;
  }
  if (inWhole && sinceBlank != -1 && sinceBlank != 3) return std::nullopt;
  return digits;
}

LoadReading Problem(LoadProblem problem) {
  LoadReading reading;
  reading.Problem = problem;
  return reading;
}

// Hundredths: every factor of the step lists has two decimals at most.
std::int64_t Hundredths(double factor) {
  return std::llround(factor * 100);
}

std::string ExampleLoad(char decimalSeparator) {
  return FormatNumber(62.5, decimalSeparator);
}

std::string ProblemMessage(LoadProblem problem, char decimalSeparator, const Translate& tr) {
  switch (problem) {
    case LoadProblem::Empty:
      return tr(kLoadEmpty);
    case LoadProblem::NotANumber:
      return Fill(tr(kLoadNotANumber), {ExampleLoad(decimalSeparator)});
    case LoadProblem::Ambiguous:
      return tr(kLoadAmbiguous);
    case LoadProblem::NotPositive:
      return tr(kLoadNotPositive);
    case LoadProblem::TooLarge:
      return Fill(tr(kLoadTooLarge), {GroupedNumber(kLargestLoad, decimalSeparator)});
    case LoadProblem::None:
      break;
  }
  return {};
}

}  // namespace

LoadReading ReadLoad(std::string_view typed, char decimalSeparator) {
  std::string_view text = WithoutEndBlanks(typed);
  if (text.empty()) return Problem(LoadProblem::Empty);
  if (text.back() == 'A' || text.back() == 'a')
    text = WithoutEndBlanks(text.substr(0, text.size() - 1));
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  std::string ungrouped;
  if (decimalSeparator == ',') {
    // A space groups thousands where the comma is decimal ("3 000", as a message writes it).
    const std::optional<std::string> digitsOnly = WithoutBlankGroups(text);
    if (!digitsOnly) return Problem(LoadProblem::NotANumber);
    ungrouped = *digitsOnly;
    text = ungrouped;
  }
  const std::optional<DecimalDigits> digits = SplitDigits(text, decimalSeparator);
  if (!digits) return Problem(LoadProblem::NotANumber);
  // "1,500" in English, "1.500" in French: a thousands separator as often as a decimal one.
  if (digits->OtherSeparator && digits->Fraction.size() == 3 && !digits->Whole.empty() &&
      digits->Whole.size() <= 3 && digits->Whole != "0") {
    return Problem(LoadProblem::Ambiguous);
  }
  if (negative) return Problem(LoadProblem::NotPositive);

  std::string_view whole = digits->Whole;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (whole.size() > 5) return Problem(LoadProblem::TooLarge);
  std::int64_t nano = 0;
  for (char c : whole) nano = nano * 10 + (c - '0');
  nano *= kNanoPerAmpere;
  std::int64_t scale = kNanoPerAmpere;
  bool beyondNano = false;
  for (std::size_t i = 0; i < digits->Fraction.size(); ++i) {
    const int digit = digits->Fraction[i] - '0';
    if (i < kNanoDigits) {
      scale /= 10;
      nano += digit * scale;
    } else if (digit != 0) {
      beyondNano = true;
    }
  }
  if (beyondNano) ++nano;
  if (nano == 0) return Problem(LoadProblem::NotPositive);
  if (nano > kLargestLoad * kNanoPerAmpere) return Problem(LoadProblem::TooLarge);

  LoadReading reading;
  reading.Problem = LoadProblem::None;
  reading.Nanoamperes = nano;
  reading.Amperes = static_cast<double>(nano) / static_cast<double>(kNanoPerAmpere);
  return reading;
}

LoadAnswer SizeForLoad(LookupSession session, std::string_view typed, const Translate& tr) {
  const char separator = session.DecimalSeparator;
  const LoadReading load = ReadLoad(typed, separator);
  if (load.Problem != LoadProblem::None) {
    std::string message = ProblemMessage(load.Problem, separator, tr);
    return {LoadOutcome::BadInput, std::move(session), std::move(message)};
  }

  const CalcState& state = session.State;
  const auto column = LookupColumn(state.MaterCode, state.CondCode, state.TempCode);
  const std::int64_t ambientFactor = Hundredths(state.AmbFactor);
  const std::int64_t conductorFactor = Hundredths(state.NoOfWFactor);
  // An ampacity in amperes times two factors in hundredths is a count of 1/10,000 A.
  constexpr std::int64_t kNanoPerTenThousandth = 100'000;
  const int count =
      column ? std::min<int>(column->Count, static_cast<int>(state.SizeLabels.size())) : 0;
  for (int row = 0; row < count; ++row) {
    const std::int64_t carries = column->Values[static_cast<std::size_t>(row)] * ambientFactor *
                                 conductorFactor * kNanoPerTenThousandth;
    if (carries < load.Nanoamperes) continue;
    session = Tick(std::move(session), LeadingList::Sizes, row);
    const std::string_view size =
        WithoutEndBlanks(session.State.SizeLabels[static_cast<std::size_t>(row)]);
    std::string message = Fill(tr(kSizeFound), {GroupedNumber(load.Amperes, separator), size,
                                                GroupedNumber(session.State.CorectAmp, separator)});
    return {LoadOutcome::Found, std::move(session), std::move(message)};
  }
  // The steps as their buttons read them now.
  const std::string table = column ? std::to_string(column->Table) : std::string();
  const std::string ambient = tr(session.AmbCaption);
  const std::string conductors = tr(session.NoOfWCaption);
  std::string message =
      Fill(tr(kNoSizeCarries), {table, GroupedNumber(load.Amperes, separator),
                                WithoutEndBlanks(ambient), WithoutEndBlanks(conductors)});
  return {LoadOutcome::NoSize, std::move(session), std::move(message)};
}

}  // namespace ampacity
