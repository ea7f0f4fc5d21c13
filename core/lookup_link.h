#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ampacity {

// A link's six numbers: the state's three codes, the steps of the two correction buttons
// (0 for no correction) and the size's row.
struct LookupLink {
  int Material = 0;
  int Installation = 0;
  int Insulation = 0;
  int Ambient = 0;
  int Conductors = 0;
  int Size = 0;
};

// "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=0"
std::string LinkText(const LookupLink& link);

// Read strictly: exactly the six keys, each once, in any order, each with a whole number of
// at most three digits and no leading zero. Empty for anything else; whether the numbers
// name a state the lookup reaches is the session's to say.
std::optional<LookupLink> ParseLink(std::string_view query);

}  // namespace ampacity
