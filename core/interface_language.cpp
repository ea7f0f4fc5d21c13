/*
 * Picks the interface language from a list of preferences and gives the short name, document tag
 * and decimal mark that go with it. Tags are cut to their lowercase first part before they are
 * compared.
 */
#include "core/interface_language.h"

namespace ampacity {
namespace {

// "fr" of "fr-CA", "fr_FR.UTF-8" or "FR".
std::string PrimaryLanguage(std::string_view language) {
  std::string primary(language.substr(0, language.find_first_of("-_")));
  for (char& c : primary) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return primary;
}

}  // namespace

// Order decides: "de-DE", "fr_FR.UTF-8", "en" gives French, since German is passed over and French
// comes before English.
InterfaceLanguage LanguageFor(const std::vector<std::string>& preferred) {
  for (const std::string& language : preferred) {
    const std::string primary = PrimaryLanguage(language);
    if (primary == "fr") return InterfaceLanguage::French;
    if (primary == "en") return InterfaceLanguage::English;
  }
  return InterfaceLanguage::English;
}

std::string_view LanguageCode(InterfaceLanguage language) {
  return language == InterfaceLanguage::French ? "fr" : "en";
}

std::string_view LanguageTag(InterfaceLanguage language) {
  return language == InterfaceLanguage::French ? "fr-CA" : "en";
}

char DecimalSeparatorFor(std::string_view translatedPoint) {
  const bool oneCharacter = translatedPoint.size() == 1;
  // An empty or longer translation becomes 0 here and ends as a point. A character outside ASCII
  // takes several bytes in UTF-8, which a single char cannot hold.
  const unsigned char c = oneCharacter ? static_cast<unsigned char>(translatedPoint.front()) : 0;
  return oneCharacter && c < 0x80 ? static_cast<char>(c) : '.';
}

}  // namespace ampacity
