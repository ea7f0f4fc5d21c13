/*
 * Runs the core's table lookup, correction and formatting for one state and row without a window,
 * giving tests a text to compare with the one the window shows.
 */
#include "tests/support/expected_display.h"

#include "core/ampacity_tables.h"
#include "core/calc_state.h"
#include "core/corrected_ampacity.h"
#include "ui/interface_language.h"
#include "ui/qt_text.h"

namespace ampacity::test {

QString ExpectedDisplayText(const CalcState& state, int row) {
  const auto column = LookupColumn(state.MaterCode, state.CondCode, state.TempCode);
  const std::string label = AmpacityLabels(*column).at(row);
  const double amp = CorrectedAmpacity(label, state.AmbFactor, state.NoOfWFactor);
  return ToQString(
      CorrectedAmpacityText(amp, state.AmbFactor, state.NoOfWFactor, DecimalSeparator()));
}

}  // namespace ampacity::test
