#include "correction_factors.h"

#include <array>
#include <cstddef>

#include "ampacity_tables.h"

namespace ampacity {
namespace {

constexpr AmbStep kAmbient30 = {"Ambient 30\u00B0C", 1};

constexpr std::array<AmbStep, 4> kAmbient60 = {{
    {"Ambient 40\u00B0C", 0.82},
    {"Ambient 45\u00B0C", 0.71},
    {"Ambient 50\u00B0C", 0.58},
    {"Ambient 55\u00B0C", 0.41},
}};

constexpr std::array<AmbStep, 6> kAmbient75 = {{
    {"Ambient 40\u00B0C", 0.88},
    {"Ambient 45\u00B0C", 0.82},
    {"Ambient 50\u00B0C", 0.75},
    {"Ambient 55\u00B0C", 0.65},
    {"Ambient 60\u00B0C", 0.58},
    {"Ambient 70\u00B0C", 0.35},
}};

constexpr std::array<AmbStep, 8> kAmbient90 = {{
    {"Ambient 40\u00B0C", 0.9},
    {"Ambient 45\u00B0C", 0.85},
    {"Ambient 50\u00B0C", 0.8},
    {"Ambient 55\u00B0C", 0.74},
    {"Ambient 60\u00B0C", 0.67},
    {"Ambient 70\u00B0C", 0.52},
    {"Ambient 75\u00B0C", 0.43},
    {"Ambient 80\u00B0C", 0.3},
}};

constexpr std::array<NoOfWStep, 5> kRacewayConductors = {{
    {"Wires\u00A0# 1-3", 1},
    {"Wires\u00A0# 4-6", 0.8},
    {"Wires\u00A0# 7-24", 0.7},
    {"Wires\u00A0# 25-42", 0.6},
    {"Wires\u00A0# over 43", 0.5},
}};

constexpr std::array<NoOfWStep, 4> kFreeAirConductors = {{
    {"1 Wire", 1},
    {"2 Wires", 0.9},
    {"3 Wires ", 0.85},
    {"4 Wires", 0.8},
}};

// The factors are only ever set from these constants, so exact comparison finds the step.
template <std::size_t N>
AmbStep AmbientStepAfter(const std::array<AmbStep, N>& steps, double factor) {
  if (factor == 1) return steps.front();
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (steps[i].Factor == factor) return steps[i + 1];
  }
  return kAmbient30;
}

template <std::size_t N>
NoOfWStep ConductorStepAfter(const std::array<NoOfWStep, N>& steps, double factor) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (steps[i].Factor == factor) return steps[i + 1];
  }
  return steps.front();
}

template <std::size_t N>
std::vector<CorrectionStep> Listed(std::vector<CorrectionStep> head,
                                   const std::array<CorrectionStep, N>& steps) {
  head.insert(head.end(), steps.begin(), steps.end());
  return head;
}

}  // namespace

std::vector<AmbStep> AmbientSteps(int tempCode) {
  switch (tempCode) {
    case kInsulation60:
      return Listed({kAmbient30}, kAmbient60);
    case kInsulation75:
      return Listed({kAmbient30}, kAmbient75);
    default:
      return Listed({kAmbient30}, kAmbient90);
  }
}

std::vector<NoOfWStep> ConductorSteps(int condCode) {
  return condCode == kRacewayOrCable ? Listed({}, kRacewayConductors)
                                     : Listed({}, kFreeAirConductors);
}

AmbStep FirstAmbStep() {
  return kAmbient30;
}

NoOfWStep FirstNoOfWStep(int condCode) {
  return condCode == kRacewayOrCable ? kRacewayConductors.front() : kFreeAirConductors.front();
}

AmbStep NextAmbStep(int tempCode, double ambFactor) {
  switch (tempCode) {
    case kInsulation60:
      return AmbientStepAfter(kAmbient60, ambFactor);
    case kInsulation75:
      return AmbientStepAfter(kAmbient75, ambFactor);
    default:
      return AmbientStepAfter(kAmbient90, ambFactor);
  }
}

NoOfWStep NextNoOfWStep(int condCode, double noOfWFactor) {
  return condCode == kRacewayOrCable ? ConductorStepAfter(kRacewayConductors, noOfWFactor)
                                     : ConductorStepAfter(kFreeAirConductors, noOfWFactor);
}

std::optional<std::string> AppliedTablesCaption(int condCode, double ambFactor,
                                                double noOfWFactor) {
  const bool ambient = ambFactor < 1;
  const bool conductors = noOfWFactor < 1;
  if (ambFactor * noOfWFactor == 1) return "Correction Factors";
  if (condCode == kRacewayOrCable && conductors && ambient) return "Tables 5A and 5C applied";
  if (condCode == kFreeAir && conductors && ambient) return "Tables 5A and 5B applied";
  if (ambient) return "Table 5A applied";
  if (condCode == kRacewayOrCable && conductors) return "Table 5C applied";
  if (condCode == kFreeAir && conductors) return "Table 5B applied";
  return std::nullopt;
}

bool ShowsCorrectedAmpacity(double ambFactor, double noOfWFactor) {
  return ambFactor * noOfWFactor != 1;
}

}  // namespace ampacity
