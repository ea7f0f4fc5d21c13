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

// The pattern with %1 to %9 replaced by the arguments, each once, left to right.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// A number as the display writes it, its whole part grouped by threes from 10,000 up and
// from 1,000 in a message: a comma where the point is decimal, a no-break space where the
// comma is.
std::string GroupedNumber(double value, char decimalSeparator);

}  // namespace ampacity
