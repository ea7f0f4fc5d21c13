#include "core/schedule.h"

#include <array>
#include <optional>
#include <utility>

#include "core/ampacity_tables.h"
#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"
#include "core/load_size.h"
#include "core/schedule_texts.h"
#include "core/size_search.h"
#include "core/typed_number.h"

namespace ampacity {
namespace {

constexpr std::size_t kColumnCount = 12;
constexpr std::size_t kLongestField = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A header line longer than this is read as it stands, separator or not.
constexpr std::size_t kLongestHeadHeld = 1 << 20;

struct ColumnName {
  ScheduleColumn Column;
  std::string_view Name;
};

// Names as a header writes them, folded: lower case, no blanks, no accents.
constexpr ColumnName kColumnNames[] = {
    {ScheduleColumn::Circuit, "circuit"},
    {ScheduleColumn::Material, "material"},
    {ScheduleColumn::Material, "materiau"},
    {ScheduleColumn::Material, "metal"},
    {ScheduleColumn::Installation, "installation"},
    {ScheduleColumn::Insulation, "insulation"},
    {ScheduleColumn::Insulation, "isolant"},
    {ScheduleColumn::Insulation, "isolation"},
    {ScheduleColumn::Ambient, "ambient"},
    {ScheduleColumn::Ambient, "ambienttemperature"},
    {ScheduleColumn::Ambient, "ambiante"},
    {ScheduleColumn::Ambient, "temperatureambiante"},
    {ScheduleColumn::Conductors, "conductors"},
    {ScheduleColumn::Conductors, "numberofconductors"},
    {ScheduleColumn::Conductors, "conducteurs"},
    {ScheduleColumn::Conductors, "nombredeconducteurs"},
    {ScheduleColumn::Load, "load"},
    {ScheduleColumn::Load, "charge"},
    {ScheduleColumn::Length, "length"},
    {ScheduleColumn::Length, "longueur"},
    {ScheduleColumn::Unit, "unit"},
    {ScheduleColumn::Unit, "unite"},
    {ScheduleColumn::Voltage, "voltage"},
    {ScheduleColumn::Voltage, "tension"},
    {ScheduleColumn::CircuitType, "circuittype"},
    {ScheduleColumn::CircuitType, "typedecircuit"},
    {ScheduleColumn::DropLimit, "droplimit"},
    {ScheduleColumn::DropLimit, "chutemaximale"},
    {ScheduleColumn::DropLimit, "limitedechute"},
};

// The columns every row needs, named as a header may name them in either language.
struct RequiredColumn {
  ScheduleColumn Column;
  std::string_view Names;
};

constexpr RequiredColumn kRequiredColumns[] = {
    {ScheduleColumn::Material, "material (mat\u00E9riau)"},
    {ScheduleColumn::Installation, "installation"},
    {ScheduleColumn::Insulation, "insulation (isolant)"},
    {ScheduleColumn::Ambient, "ambient (ambiante)"},
    {ScheduleColumn::Conductors, "conductors (conducteurs)"},
    {ScheduleColumn::Load, "load (charge)"},
};

// The accented letters French writes, as UTF-8 after 0xC3, and their plain letter.
struct Accent {
  unsigned char Second;
  char Plain;
};

constexpr Accent kAccents[] = {
    {0xA0, 'a'}, {0xA2, 'a'}, {0xA7, 'c'}, {0xA8, 'e'}, {0xA9, 'e'}, {0xAA, 'e'},
    {0xAB, 'e'}, {0xAE, 'i'}, {0xAF, 'i'}, {0xB4, 'o'}, {0xB9, 'u'}, {0xBB, 'u'},
    {0x80, 'a'}, {0x82, 'a'}, {0x87, 'c'}, {0x88, 'e'}, {0x89, 'e'}, {0x8A, 'e'},
    {0x8B, 'e'}, {0x8E, 'i'}, {0x8F, 'i'}, {0x94, 'o'}, {0x99, 'u'}, {0x9B, 'u'},
};

// Lower case, without blanks, accents or a bracketed part: how names and words compare.
std::string Folded(std::string_view text) {
  std::string folded;
  int brackets = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '(') ++brackets;
    if (c == ')' && brackets > 0) {
      --brackets;
      continue;
    }
    if (brackets > 0 || c == ' ' || c == '\t') continue;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
      ++i;
      continue;
    }
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      bool plain = false;
      for (const Accent& accent : kAccents) {
        if (accent.Second == second) {
          folded += accent.Plain;
          plain = true;
        }
      }
      if (plain) {
        ++i;
        continue;
      }
    }
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  }
  return folded;
}

struct Word {
  std::string_view Folded;
  int Code;
};

constexpr Word kMaterialWords[] = {{"cu", 0}, {"copper", 0},   {"cuivre", 0},
                                   {"al", 1}, {"aluminum", 1}, {"aluminium", 1}};
constexpr Word kInstallationWords[] = {
    {"racewayorcable", 0}, {"raceway", 0}, {"cable", 0},    {"canalisationoucable", 0},
    {"canalisation", 0},   {"freeair", 1}, {"airlibre", 1}, {"air", 1},
};
constexpr Word kInsulationWords[] = {{"60", 2}, {"75", 0}, {"90", 1}};
constexpr Word kUnitWords[] = {{"m", 0}, {"ft", 1}, {"pi", 1}};
constexpr Word kCircuitTypeWords[] = {
    {"single-phase", 0},
    {"singlephase", 0},
    {"single-phaseordc", 0},
    {"dc", 0},
    {"1", 0},
    {"monophase", 0},
    {"monophaseoucc", 0},
    {"c.c.", 0},
    {"cc", 0},
    {"three-phase", 1},
    {"threephase", 1},
    {"3", 1},
    {"triphase", 1},
};

template <std::size_t N>
std::optional<int> WordCode(const Word (&words)[N], std::string_view text) {
  const std::string folded = Folded(text);
  for (const Word& word : words) {
    if (word.Folded == folded) return word.Code;
  }
  return std::nullopt;
}

// "90", "90 °C", "75C": the rating, with its unit or without.
std::optional<int> InsulationCode(std::string_view text) {
  std::string folded = Folded(text);
  for (const std::string_view unit : {"\u00B0c", "c"}) {
    if (folded.size() > unit.size() &&
        folded.compare(folded.size() - unit.size(), unit.size(), unit) == 0) {
      folded.resize(folded.size() - unit.size());
      break;
    }
  }
  return WordCode(kInsulationWords, folded);
}

// A cell that a spreadsheet would run as a formula is written so that it shows as text.
std::string SafeCell(std::string cell) {
  if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos) {
    cell.insert(0, "'");
  }
  return cell;
}

std::string_view WithoutMark(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark
             ? text.substr(kByteOrderMark.size())
             : text;
}

// The first line that holds more than blanks, once its line end has come; blank lines before
// a header say nothing.
std::optional<std::string_view> HeaderLine(std::string_view text) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(start, end - start);
    if (!WithoutEndBlanks(line).empty()) return line;
    start = end + 1;
  }
}

}  // namespace

bool ColumnNamed(std::string_view name, ScheduleColumn& column) {
  const std::string folded = Folded(name);
  for (const ColumnName& known : kColumnNames) {
    if (known.Name == folded) {
      column = known.Column;
      return true;
    }
  }
  return false;
}

ScheduleStream::ScheduleStream(char decimalSeparator, Translate tr)
    : decimal_(decimalSeparator), tr_(std::move(tr)) {}

std::string ScheduleStream::Line(const std::vector<std::string>& fields) const {
  return CsvLine(fields, separator_) + lineEnd_;
}

std::string ScheduleStream::Summary() const {
  return Fill(tr_(kScheduleSummary),
              {GroupedNumber(sized_, decimal_), GroupedNumber(errors_, decimal_)});
}

std::string ScheduleStream::Feed(std::string_view piece) {
  if (stopped_) return {};
  if (!started_) {
    // The separator is the header's: the first line is held until it is whole.
    head_.append(piece);
    if (!HeaderLine(WithoutMark(head_)) && head_.size() < kLongestHeadHeld) return {};
    return Start();
  }
  std::vector<CsvRecord> records;
  reader_.Feed(piece, records);
  return Take(records);
}

std::string ScheduleStream::Start() {
  std::string_view first(head_);
  if (first.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    byteOrderMark_ = true;
    first.remove_prefix(kByteOrderMark.size());
  }
  const std::string_view line = HeaderLine(first).value_or(first);
  if (!line.empty() && line.back() == '\r') lineEnd_ = "\r\n";
  separator_ = CsvSeparatorOf(line);
  reader_ = CsvReader(separator_);
  started_ = true;
  const std::string held = std::exchange(head_, std::string());
  return Feed(held);
}

std::string ScheduleStream::Finish() {
  // A file of one line, with no line end, is its header alone.
  std::string out = started_ ? std::string() : Start();
  if (stopped_) return out;
  std::vector<CsvRecord> records;
  reader_.Finish(records);
  out += Take(records);
  if (!stopped_ && !headerRead_) {
    problem_ = Fill(tr_(kScheduleEmpty), {"1"});
    stopped_ = true;
  }
  return out;
}

std::string ScheduleStream::Take(std::vector<CsvRecord>& records) {
  std::string out;
  for (CsvRecord& record : records) {
    if (stopped_) break;
    // What comes before is sized; from there on the file is no schedule.
    if (record.Problem == CsvProblem::NotText) {
      problem_ = Fill(tr_(kScheduleNotText), {std::to_string(reader_.NotTextLine())});
      stopped_ = true;
      break;
    }
    // Blank lines say nothing.
    if (record.Fields.size() == 1 && WithoutEndBlanks(record.Fields[0]).empty() &&
        record.Problem == CsvProblem::None) {
      continue;
    }
    if (!headerRead_) {
      if (!StartWith(record, out)) stopped_ = true;
      continue;
    }
    out += Line(SizeRow(record));
  }
  return out;
}

bool ScheduleStream::StartWith(const CsvRecord& header, std::string& out) {
  headerRead_ = true;
  columnAt_.assign(kColumnCount, -1);
  for (std::size_t i = 0; i < header.Fields.size(); ++i) {
    ScheduleColumn column;
    if (ColumnNamed(header.Fields[i], column) && columnAt_[static_cast<std::size_t>(column)] < 0) {
      columnAt_[static_cast<std::size_t>(column)] = static_cast<int>(i);
    }
  }
  std::string missing;
  for (const RequiredColumn& required : kRequiredColumns) {
    if (columnAt_[static_cast<std::size_t>(required.Column)] >= 0) continue;
    if (!missing.empty()) missing += ", ";
    missing += required.Names;
  }
  if (!missing.empty()) {
    problem_ = Fill(tr_(kScheduleNoColumn), {std::to_string(header.Line), missing});
    return false;
  }
  for (const std::string& field : header.Fields) header_.push_back(SafeCell(field));
  std::vector<std::string> names = header_;
  for (const std::string_view name :
       {kScheduleSize, kScheduleTableAmpacity, kScheduleAmbientFactor, kScheduleConductorsFactor,
        kScheduleCorrected, kScheduleDropVolts, kScheduleDropPercent, kScheduleGoverns,
        kScheduleError}) {
    names.push_back(tr_(name));
  }
  if (byteOrderMark_) out += kByteOrderMark;
  out += Line(names);
  return true;
}

std::vector<std::string> ScheduleStream::SizeRow(const CsvRecord& record) {
  const std::size_t width = header_.size();
  std::vector<std::string> row;
  for (std::size_t i = 0; i < std::max(width, record.Fields.size()); ++i) {
    row.push_back(i < record.Fields.size() ? SafeCell(record.Fields[i]) : std::string());
  }
  // The results go after the header's columns; a longer row's extra fields after them.
  std::vector<std::string> extra(row.begin() + static_cast<std::ptrdiff_t>(width), row.end());
  row.resize(width);
  std::array<std::string, 9> results;
  std::string& error = results[8];

  const auto cell = [&](ScheduleColumn column) -> std::string_view {
    const int at = columnAt_[static_cast<std::size_t>(column)];
    if (at < 0 || static_cast<std::size_t>(at) >= record.Fields.size()) return {};
    return WithoutEndBlanks(record.Fields[static_cast<std::size_t>(at)]);
  };
  const auto name = [&](ScheduleColumn column) -> std::string {
    const int at = columnAt_[static_cast<std::size_t>(column)];
    return at < 0 ? std::string()
                  : std::string(WithoutEndBlanks(header_[static_cast<std::size_t>(at)]));
  };
  // The row's problem, naming its column; up to two more arguments after the column.
  const auto fail = [&](std::string_view pattern, ScheduleColumn column,
                        std::initializer_list<std::string_view> more) {
    const std::string columnName = name(column);
    const std::string_view second = more.size() > 0 ? *more.begin() : std::string_view();
    const std::string_view third = more.size() > 1 ? *(more.begin() + 1) : std::string_view();
    error = Fill(tr_(pattern), {columnName, second, third});
  };

  bool longField = record.Problem == CsvProblem::FieldTooLong;
  for (const std::string& field : record.Fields)
    longField = longField || field.size() > kLongestField;
  if (record.Problem == CsvProblem::UnclosedQuote) {
    error = tr_(kScheduleUnclosedQuote);
  } else if (longField) {
    error = Fill(tr_(kScheduleFieldTooLong), {GroupedNumber(kLongestField, decimal_)});
  } else if (record.Fields.size() != width) {
    error =
        Fill(tr_(kScheduleRagged), {std::to_string(record.Fields.size()), std::to_string(width)});
  }
  if (!error.empty()) error = Fill(tr_(kScheduleLine), {std::to_string(record.Line), error});

  std::optional<int> material, installation, insulation;
  std::size_t ambient = 0, conductors = 0;
  if (error.empty()) {
    for (const ScheduleColumn column :
         {ScheduleColumn::Material, ScheduleColumn::Installation, ScheduleColumn::Insulation,
          ScheduleColumn::Ambient, ScheduleColumn::Conductors}) {
      if (cell(column).empty()) {
        fail(kScheduleMissing, column, {});
        break;
      }
    }
  }
  if (error.empty() && !(material = WordCode(kMaterialWords, cell(ScheduleColumn::Material)))) {
    fail(kScheduleMaterial, ScheduleColumn::Material, {});
  }
  if (error.empty() &&
      !(installation = WordCode(kInstallationWords, cell(ScheduleColumn::Installation)))) {
    fail(kScheduleInstallation, ScheduleColumn::Installation, {});
  }
  if (error.empty() && !(insulation = InsulationCode(cell(ScheduleColumn::Insulation)))) {
    fail(kScheduleInsulation, ScheduleColumn::Insulation, {});
  }
  if (error.empty()) {
    // A real temperature takes the step at or above it; 30 °C and below, no factor.
    const TypedNumber degrees =
        ReadTypedNumber(cell(ScheduleColumn::Ambient), decimal_, {"\u00B0C", "C"}, 4);
    const StepList steps = AmbientSteps(static_cast<Insulation>(*insulation));
    if (degrees.Problem == NumberProblem::Negative) {
      ambient = 0;
    } else if (degrees.Problem != NumberProblem::None) {
      fail(kScheduleAmbientNumber, ScheduleColumn::Ambient, {});
    } else {
      while (ambient < steps.size() && steps[ambient].Upto * kNanoPerUnit < degrees.Nano) {
        ++ambient;
      }
      if (ambient == steps.size()) {
        const std::string last = std::to_string(steps[steps.size() - 1].Upto);
        fail(kScheduleAmbientAbove, ScheduleColumn::Ambient, {last});
      }
    }
  }
  if (error.empty()) {
    const TypedNumber count = ReadTypedNumber(cell(ScheduleColumn::Conductors), decimal_, {}, 6);
    const auto install = static_cast<Installation>(*installation);
    const StepList steps = ConductorSteps(install);
    if (count.Problem != NumberProblem::None || count.Nano == 0 || count.Nano % kNanoPerUnit != 0) {
      fail(kScheduleConductorsNumber, ScheduleColumn::Conductors, {});
    } else {
      while (conductors < steps.size() &&
             static_cast<std::int64_t>(steps[conductors].Upto) * kNanoPerUnit < count.Nano) {
        ++conductors;
      }
      if (conductors == steps.size()) {
        const std::string table = install == Installation::FreeAir ? "5B" : "5C";
        const std::string most = std::to_string(steps[steps.size() - 1].Upto);
        fail(kScheduleConductorsAbove, ScheduleColumn::Conductors, {table, most});
      }
    }
  }
  RunFields run;
  if (error.empty()) {
    run.Length = std::string(cell(ScheduleColumn::Length));
    run.Voltage = std::string(cell(ScheduleColumn::Voltage));
    run.Limit = std::string(cell(ScheduleColumn::DropLimit));
    if (!cell(ScheduleColumn::Unit).empty()) {
      const auto unit = WordCode(kUnitWords, cell(ScheduleColumn::Unit));
      if (!unit) fail(kScheduleUnit, ScheduleColumn::Unit, {});
      run.Unit = unit == 1 ? LengthUnit::Feet : LengthUnit::Metres;
    }
    if (error.empty() && !cell(ScheduleColumn::CircuitType).empty()) {
      const auto circuit = WordCode(kCircuitTypeWords, cell(ScheduleColumn::CircuitType));
      if (!circuit) fail(kScheduleCircuitType, ScheduleColumn::CircuitType, {});
      run.Circuit = circuit == 1 ? CircuitKind::ThreePhase : CircuitKind::SinglePhaseOrDc;
    }
  }
  if (error.empty()) {
    const std::string link = "?material=" + std::to_string(*material) +
                             "&installation=" + std::to_string(*installation) +
                             "&insulation=" + std::to_string(*insulation) +
                             "&ambient=" + std::to_string(ambient) +
                             "&conductors=" + std::to_string(conductors) + "&size=0";
    const std::optional<LookupSession> session = OpenLink(link, decimal_);
    const LoadAnswer answer = SizeForLoad(*session, cell(ScheduleColumn::Load), run, tr_);
    if (answer.Outcome == LoadOutcome::Found) {
      const CalcState& state = answer.Session.State;
      const int row = state.WSIndex;
      const auto column = LookupColumn(state.MaterCode, state.CondCode, state.TempCode);
      results[0] = std::string(WithoutEndBlanks(state.SizeLabels[static_cast<std::size_t>(row)]));
      results[1] = std::to_string(column->Values[static_cast<std::size_t>(row)]);
      results[2] = FormatNumber(state.AmbFactor, decimal_);
      results[3] = FormatNumber(state.NoOfWFactor, decimal_);
      results[4] = TypedText(*CarriedNano(state, row), decimal_);
      if (answer.Session.Run) {
        const SizedRun& sized = *answer.Session.Run;
        const auto drop =
            DropFor(state.MaterCode, state.TempCode, results[0], sized.LoadNano, sized.Run);
        results[5] = DropText(drop->Volts, decimal_);
        results[6] = DropText(drop->Percent, decimal_);
        const RunSizing sizing = SizeRows(state, sized.LoadNano, sized.Run);
        results[7] =
            tr_(sizing.LoadRow == sizing.RunRow ? kScheduleLoadGoverns : kScheduleDropGovernsWord);
      }
    } else {
      ScheduleColumn column = ScheduleColumn::Load;
      if (answer.Field == SizingField::Length) column = ScheduleColumn::Length;
      if (answer.Field == SizingField::Voltage) column = ScheduleColumn::Voltage;
      if (answer.Field == SizingField::Limit) column = ScheduleColumn::DropLimit;
      // A run no size keeps within its limit is the length's to change.
      if (answer.Outcome == LoadOutcome::NoSize && !WithoutEndBlanks(run.Length).empty() &&
          SizeRows(answer.Session.State, ReadLoad(cell(ScheduleColumn::Load), decimal_).Nanoamperes,
                   std::nullopt)
              .LoadRow) {
        column = ScheduleColumn::Length;
      }
      error = Fill(tr_(kScheduleProblem), {name(column), answer.Message});
    }
  }
  if (error.empty()) {
    ++sized_;
  } else {
    ++errors_;
  }
  for (std::string& result : results) row.push_back(SafeCell(std::move(result)));
  for (std::string& field : extra) row.push_back(std::move(field));
  return row;
}

ScheduleOutput SizeSchedule(std::string_view text, char decimalSeparator, const Translate& tr) {
  ScheduleStream stream(decimalSeparator, tr);
  ScheduleOutput output;
  output.Text = stream.Feed(text);
  output.Text += stream.Finish();
  output.Sized = stream.Sized();
  output.Errors = stream.Errors();
  output.Problem = stream.Problem();
  return output;
}

}  // namespace ampacity
