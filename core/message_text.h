#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ampacity {

// How a face looks an English text up in its catalogue; the core builds its messages and the
// record from the translated patterns, so every face writes the same words.
using Translate = std::function<std::string(std::string_view english)>;

// The English text itself, for English and for tests.
std::string Untranslated(std::string_view english);

// The pattern with each of %1 to %9 replaced by the argument it numbers.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The text without the blanks at its ends: spaces, tabs, line ends and no-break spaces (a
// label's aligning blanks, a caption's trailing one, what a field holds around a number).
std::string_view WithoutEndBlanks(std::string_view text);

// A number as the display writes it, with its whole part grouped by threes from 1,000 up: a
// comma where the point is decimal, a no-break space where the comma is ("3,000", "3 000").
std::string GroupedNumber(double value, char decimalSeparator);

}  // namespace ampacity
