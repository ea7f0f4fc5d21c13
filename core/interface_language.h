#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ampacity {

// English is the language the program is written in; French comes from its translation.
enum class InterfaceLanguage { English, French };

// The first of the desktop's or browser's languages, most wanted first, that the program
// speaks ("fr-CA", "fr_FR.UTF-8", "en"); English when it speaks none of them.
InterfaceLanguage LanguageFor(const std::vector<std::string>& preferred);

// The language's short name, as its catalogue is named ("en", "fr"), and the tag a document
// in it carries ("en", "fr-CA").
std::string_view LanguageCode(InterfaceLanguage language);
std::string_view LanguageTag(InterfaceLanguage language);

// What the display writes between the whole and the decimal part of a number, from the
// catalogue's translation of "."; a point unless that is one other plain character.
char DecimalSeparatorFor(std::string_view translatedPoint);

}  // namespace ampacity
