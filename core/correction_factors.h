#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ampacity {

// One stop of a correction button: what the button reads and the factor it applies.
struct CorrectionStep {
  const char* Caption;
  double Factor;
};
using AmbStep = CorrectionStep;    // CEC Table 5A, ambient temperature
using NoOfWStep = CorrectionStep;  // CEC Table 5C (raceway or cable) or 5B (free air)

// The no-correction steps the buttons return to when a rating or installation changes.
AmbStep FirstAmbStep();
NoOfWStep FirstNoOfWStep(int condCode);

// Every step of a button in the order a click moves through them, the no-correction step
// first.
std::vector<AmbStep> AmbientSteps(int tempCode);
std::vector<NoOfWStep> ConductorSteps(int condCode);

AmbStep NextAmbStep(int tempCode, double ambFactor);
NoOfWStep NextNoOfWStep(int condCode, double noOfWFactor);

// Caption for the correction-factors group box; empty when it should keep the one it has.
std::optional<std::string> AppliedTablesCaption(int condCode, double ambFactor, double noOfWFactor);

// Whether the corrected value is worth showing after a correction step.
bool ShowsCorrectedAmpacity(double ambFactor, double noOfWFactor);

}  // namespace ampacity
