#pragma once

#include <string>
#include <string_view>

namespace ampacity {

// What a screen reader calls a button with this role and caption, both UTF-8 in the
// interface language: "Conductor material: CU", with no-break spaces as blanks, no blanks at
// the ends and a blank between a number and its degree sign ("Ambient 40 °C"). A caption that
// only spells out the role ("Exit", "A b o u t") is not said twice.
std::string SpokenName(std::string_view role, std::string_view caption);

}  // namespace ampacity
