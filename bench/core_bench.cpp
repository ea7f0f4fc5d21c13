// Cost of one evaluation of the display: the corrected ampacity and its text.
#include <benchmark/benchmark.h>

#include "core/corrected_ampacity.h"

namespace {

void BM_CorrectedAmpacityAndText(benchmark::State& state) {
  const char* labels[] = {"     15 A", "   175 A", " 1470 A", ""};
  const double factors[][2] = {{1, 1}, {0.82, 0.8}, {0.41, 0.7}, {0.3, 0.9}};
  std::size_t i = 0;
  for (auto _ : state) {
    const char* label = labels[i % 4];
    const double* f = factors[i % 4];
    const double amp = ampacity::CorrectedAmpacity(label, f[0], f[1]);
    std::string text = ampacity::CorrectedAmpacityText(amp, f[0], f[1]);
    benchmark::DoNotOptimize(text);
    ++i;
  }
}
BENCHMARK(BM_CorrectedAmpacityAndText);

// The floor: building a string of the same length.
void BM_StringOfTheSameLength(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = "=9.84 A  (I \u00D7 0.82 \u00D7 0.8)";
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_StringOfTheSameLength);

}  // namespace

BENCHMARK_MAIN();
