// Everything the web page can show, from the native core, one line per fact, in the order the
// wasm dump (web/tests/parity.test.mjs) writes the same facts through the bindings. Then
// random numbers in both forms of the display, which the wasm dump reads back and formats.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "core/ampacity_tables.h"
#include "core/calc_state.h"
#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"

namespace ampacity {
namespace {

CalcState Conditions(int materCode, int condCode, int insulationClicks) {
  CalcState state = StartUp();
  for (int i = 0; i < insulationClicks; ++i) state = CycleInsulation(std::move(state));
  if (condCode == 1) state = ToggleInstallation(std::move(state));
  if (materCode == 1) state = ToggleMaterial(std::move(state));
  return state;
}

void DumpStates() {
  for (int mater = 0; mater < 2; ++mater) {
    for (int cond = 0; cond < 2; ++cond) {
      for (int clicks = 0; clicks < 3; ++clicks) {
        const CalcState base = Conditions(mater, cond, clicks);
        const StepList ambient = AmbientSteps(base.TempCode);
        const StepList conductors = ConductorSteps(base.CondCode);
        const auto column = LookupColumn(base.MaterCode, base.CondCode, base.TempCode);
        const auto labels = AmpacityLabels(*column);
        for (std::size_t a = 0; a < ambient.size(); ++a) {
          for (std::size_t w = 0; w < conductors.size(); ++w) {
            CalcState state = base;
            state.AmbFactor = ambient[a].Factor;
            state.NoOfWFactor = conductors[w].Factor;
            const auto applied =
                AppliedTablesCaption(state.CondCode, state.AmbFactor, state.NoOfWFactor);
            std::printf("state\t%d\t%d\t%d\t%zu\t%zu\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%d\n", mater,
                        cond, clicks, a, w, std::string(WindowCaption(*column)).c_str(),
                        std::string(MaterialCaption(state.MaterCode)).c_str(),
                        std::string(InstallationCaption(state.CondCode)).c_str(),
                        std::string(InsulationCaption(state.TempCode)).c_str(),
                        std::string(ambient[a].Caption).c_str(),
                        std::string(conductors[w].Caption).c_str(),
                        applied ? std::string(*applied).c_str() : "",
                        ShowsCorrectedAmpacity(state.AmbFactor, state.NoOfWFactor) ? 1 : 0);
            for (int row = -1; row < static_cast<int>(state.SizeLabels.size()); ++row) {
              const std::string label = row >= 0 ? labels[static_cast<std::size_t>(row)] : "";
              const double amp = CorrectedAmpacity(label, state.AmbFactor, state.NoOfWFactor);
              std::printf(
                  "row\t%d\t[%s]\t[%s]\t%s\t%s\n", row,
                  row >= 0 ? state.SizeLabels[static_cast<std::size_t>(row)].c_str() : "",
                  label.c_str(),
                  CorrectedAmpacityText(amp, state.AmbFactor, state.NoOfWFactor, '.').c_str(),
                  CorrectedAmpacityText(amp, state.AmbFactor, state.NoOfWFactor, ',').c_str());
            }
          }
        }
      }
    }
  }
}

// Whole and hundredths of amperes, factors, and doubles of every magnitude from raw bits.
double RandomNumber(std::mt19937_64& random, int kind) {
  switch (kind % 3) {
    case 0:
      return static_cast<double>(random() % 2000000) / 100;
    case 1:
      return std::ldexp(static_cast<double>(random() >> 11),
                        static_cast<int>(random() % 200) - 150);
    default: {
      for (;;) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) return value;
      }
    }
  }
}

void DumpNumbers(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  for (int i = 0; i < count; ++i) {
    const double value = RandomNumber(random, i);
    std::printf("number\t%.17g\t%s\t%s\n", value, FormatNumber(value, '.').c_str(),
                FormatNumber(value, ',').c_str());
  }
}

}  // namespace
}  // namespace ampacity

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200000;
  ampacity::DumpStates();
  ampacity::DumpNumbers(20021, count);
  return 0;
}
