#pragma once

// The smallest conductor for a load under the conditions in force, and the load as typed.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/lookup_session.h"
#include "core/message_text.h"

namespace ampacity {

inline constexpr int kLargestLoad = 10000;

enum class LoadProblem { None, Empty, NotANumber, Ambiguous, NotPositive, TooLarge };

struct LoadReading {
  LoadProblem Problem = LoadProblem::Empty;
  double Amperes = 0;
  // The typed value in nanoamperes, rounded up: the comparison with an ampacity is exact.
  std::int64_t Nanoamperes = 0;
};

// A number with the language's decimal separator, or the other one where it cannot be read
// as a thousands separator; blanks around it and a trailing "A" are allowed, and where the
// comma is decimal, blanks that group the thousands ("3 000").
LoadReading ReadLoad(std::string_view typed, char decimalSeparator);

enum class LoadOutcome { Found, NoSize, BadInput };

struct LoadAnswer {
  LoadOutcome Outcome;
  // Moved to the size found, as any chosen size is; unchanged otherwise.
  LookupSession Session;
  // What the face says, in its language.
  std::string Message;
};

// The smallest size of the list in force whose ampacity times both factors, computed
// exactly, is at least the load.
LoadAnswer SizeForLoad(LookupSession session, std::string_view typed, const Translate& tr);

}  // namespace ampacity
