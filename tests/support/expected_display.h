#pragma once

#include <QString>

namespace ampacity {
struct CalcState;
}

namespace ampacity::test {

// The display text the core gives for the state with the size at this row selected.
QString ExpectedDisplayText(const CalcState& state, int row);

}  // namespace ampacity::test
