#include "core/spoken_name.h"

#include "core/message_text.h"

namespace ampacity {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kDegreeSign = "\u00B0";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Lower case without blanks, for comparing letters alone. Beside ASCII, the capitals of
// Latin-1 (À to Þ, two bytes from 0xC3 0x80) are the ones French captions use.
std::string Letters(std::string_view text) {
  std::string letters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c >= 'A' && c <= 'Z') {
      letters += static_cast<char>(c - 'A' + 'a');
    } else if (c == '\xC3' && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++i]);
      const bool capital = next >= 0x80 && next <= 0x9E && next != 0x97;  // not ×
      letters += c;
      letters += static_cast<char>(capital ? next + 0x20 : next);
    } else {
      letters += c;
    }
  }
  return letters;
}

}  // namespace

std::string SpokenName(std::string_view role, std::string_view caption) {
  std::string spoken;
  for (std::size_t i = 0; i < caption.size();) {
    const std::string_view rest = caption.substr(i);
    if (rest.substr(0, kNoBreakSpace.size()) == kNoBreakSpace) {
      spoken += ' ';
      i += kNoBreakSpace.size();
      continue;
    }
    if (rest.substr(0, kDegreeSign.size()) == kDegreeSign && !spoken.empty() &&
        IsDigit(spoken.back())) {
      spoken += ' ';
    }
    spoken += caption[i++];
  }
  const std::string_view trimmed = WithoutEndBlanks(spoken);
  if (trimmed.empty() || Letters(trimmed) == Letters(role)) return std::string(role);
  return std::string(role) + ": " + std::string(trimmed);
}

}  // namespace ampacity
