#include "core/correction_factors.h"

#include "core/translatable.h"

namespace ampacity {
namespace {

// Each caption is one text, however many ratings step through it.
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient30Caption = AMPACITY_TEXT("Ampacity", "Ambient 30°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient40Caption = AMPACITY_TEXT("Ampacity", "Ambient 40°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient45Caption = AMPACITY_TEXT("Ampacity", "Ambient 45°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient50Caption = AMPACITY_TEXT("Ampacity", "Ambient 50°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient55Caption = AMPACITY_TEXT("Ampacity", "Ambient 55°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient60Caption = AMPACITY_TEXT("Ampacity", "Ambient 60°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient70Caption = AMPACITY_TEXT("Ampacity", "Ambient 70°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient75Caption = AMPACITY_TEXT("Ampacity", "Ambient 75°C");
//: Ambient button, two lines of 55 px at most
constexpr std::string_view kAmbient80Caption = AMPACITY_TEXT("Ampacity", "Ambient 80°C");

constexpr CorrectionStep kAmbient60[] = {
    {kAmbient30Caption, 1, 30},    {kAmbient40Caption, 0.82, 40}, {kAmbient45Caption, 0.71, 45},
    {kAmbient50Caption, 0.58, 50}, {kAmbient55Caption, 0.41, 55},
};

constexpr CorrectionStep kAmbient75[] = {
    {kAmbient30Caption, 1, 30},    {kAmbient40Caption, 0.88, 40}, {kAmbient45Caption, 0.82, 45},
    {kAmbient50Caption, 0.75, 50}, {kAmbient55Caption, 0.65, 55}, {kAmbient60Caption, 0.58, 60},
    {kAmbient70Caption, 0.35, 70},
};

constexpr CorrectionStep kAmbient90[] = {
    {kAmbient30Caption, 1, 30},    {kAmbient40Caption, 0.9, 40},  {kAmbient45Caption, 0.85, 45},
    {kAmbient50Caption, 0.8, 50},  {kAmbient55Caption, 0.74, 55}, {kAmbient60Caption, 0.67, 60},
    {kAmbient70Caption, 0.52, 70}, {kAmbient75Caption, 0.43, 75}, {kAmbient80Caption, 0.3, 80},
};

constexpr CorrectionStep kRacewayConductors[] = {
    //: Conductors in raceway or cable, two lines of 49 px at most
    {AMPACITY_TEXT("Ampacity", "Wires\u00A0# 1-3"), 1, 3},
    //: Conductors in raceway or cable, two lines of 49 px at most
    {AMPACITY_TEXT("Ampacity", "Wires\u00A0# 4-6"), 0.8, 6},
    //: Conductors in raceway or cable, two lines of 49 px at most
    {AMPACITY_TEXT("Ampacity", "Wires\u00A0# 7-24"), 0.7, 24},
    //: Conductors in raceway or cable, two lines of 49 px at most
    {AMPACITY_TEXT("Ampacity", "Wires\u00A0# 25-42"), 0.6, 42},
    //: Conductors in raceway or cable, two lines of 49 px at most
    {AMPACITY_TEXT("Ampacity", "Wires\u00A0# over 43"), 0.5, kAnyNumber},
};

constexpr CorrectionStep kFreeAirConductors[] = {
    //: Conductors in free air
    {AMPACITY_TEXT("Ampacity", "1 Wire"), 1, 1},
    {AMPACITY_TEXT("Ampacity", "2 Wires"), 0.9, 2},
    //: With its trailing blank
    {AMPACITY_TEXT("Ampacity", "3 Wires "), 0.85, 3},
    {AMPACITY_TEXT("Ampacity", "4 Wires"), 0.8, 4},
};

}  // namespace

StepList AmbientSteps(Insulation tempCode) {
  switch (tempCode) {
    case Insulation::Rated60:
      return kAmbient60;
    case Insulation::Rated75:
      return kAmbient75;
    default:
      return kAmbient90;
  }
}

// 0.8 stands in both lists at different places, so a factor carried over from the other list could
// start in the middle; ToggleInstallation sets it back to 1.
StepList ConductorSteps(Installation condCode) {
  return condCode == Installation::RacewayOrCable ? StepList(kRacewayConductors)
                                                  : StepList(kFreeAirConductors);
}

CorrectionStep StepAfter(StepList steps, double factor) {
  // The loop leaves out the last stop, so 0.41 in the 60 °C list finds no match and wraps round to
  // the 30 °C stop.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    if (steps[i].Factor == factor) return steps[i + 1];
  }
  return steps.front();
}

AmbStep NextAmbStep(Insulation tempCode, double ambFactor) {
  return StepAfter(AmbientSteps(tempCode), ambFactor);
}

NoOfWStep NextNoOfWStep(Installation condCode, double noOfWFactor) {
  return StepAfter(ConductorSteps(condCode), noOfWFactor);
}

std::optional<std::string_view> AppliedTablesCaption(Installation condCode, double ambFactor,
                                                     double noOfWFactor) {
  const bool ambient = ambFactor < 1;
  const bool conductors = noOfWFactor < 1;
  const bool raceway = condCode == Installation::RacewayOrCable;
  const bool freeAir = condCode == Installation::FreeAir;
  //: Right group box once no correction is in force
  if (ambFactor * noOfWFactor == 1) return AMPACITY_TEXT("Ampacity", "Correction Factors");
  //: Right group box, 155 px at most
  if (raceway && conductors && ambient)
    return AMPACITY_TEXT("Ampacity", "Tables 5A and 5C applied");
  //: Right group box, 155 px at most
  if (freeAir && conductors && ambient)
    return AMPACITY_TEXT("Ampacity", "Tables 5A and 5B applied");
  if (ambient) return AMPACITY_TEXT("Ampacity", "Table 5A applied");
  if (raceway && conductors) return AMPACITY_TEXT("Ampacity", "Table 5C applied");
  if (freeAir && conductors) return AMPACITY_TEXT("Ampacity", "Table 5B applied");
  return std::nullopt;
}

bool ShowsCorrectedAmpacity(double ambFactor, double noOfWFactor) {
  return ambFactor * noOfWFactor != 1;
}

}  // namespace ampacity
