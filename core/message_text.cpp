/*
 * Trims, fills and groups text for messages and the record, with no state between calls.
 * WithoutEndBlanks returns a view into the caller's text, which must outlive it; the other
 * functions return strings of their own.
 */
#include "core/message_text.h"

#include <algorithm>
#include <vector>

#include "core/corrected_ampacity.h"

namespace ampacity {

std::string Untranslated(std::string_view english) {
  return std::string(english);
}

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

// The no-break space is matched as a whole sequence, since its last byte also ends other UTF-8
// characters, such as à. Text made only of blanks comes back empty.
std::string_view WithoutEndBlanks(std::string_view text) {
  while (!text.empty()) {
    if (IsBlank(text.front())) {
      text.remove_prefix(1);
    } else if (text.substr(0, kNoBreakSpace.size()) == kNoBreakSpace) {
      text.remove_prefix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  while (!text.empty()) {
    if (IsBlank(text.back())) {
      text.remove_suffix(1);
    } else if (text.size() >= kNoBreakSpace.size() &&
               text.substr(text.size() - kNoBreakSpace.size()) == kNoBreakSpace) {
      text.remove_suffix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  return text;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> args(arguments);
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // A marker without an argument stays as written: with two arguments, "%3" is copied unchanged,
    // and so is a "%" at the very end.
    if (pattern[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < args.size()) {
      // An argument is never searched for markers of its own: what the user typed stays as
      // typed.
      text += args[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string GroupedNumber(double value, char decimalSeparator) {
  const std::string plain = FormatNumber(value, decimalSeparator);
  const std::size_t signEnd = !plain.empty() && plain[0] == '-' ? 1 : 0;
  // Without a separator, find gives npos and the whole part runs to the end.
  const std::size_t wholeEnd = std::min(plain.find(decimalSeparator), plain.size());
  const std::string_view group = decimalSeparator == ',' ? "\u00A0" : ",";
  std::string text = plain.substr(0, signEnd);
  for (std::size_t i = signEnd; i < wholeEnd; ++i) {
    const std::size_t left = wholeEnd - i;
    // For "-12345.5" the separator goes in where three digits are left, giving "-12,345.5".
    if (i > signEnd && left % 3 == 0 && wholeEnd - signEnd >= 4) text += group;
    text += plain[i];
  }
  return text + plain.substr(wholeEnd);
}

}  // namespace ampacity
