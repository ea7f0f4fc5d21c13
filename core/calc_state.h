#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/codes.h"

namespace ampacity {

// Everything the user has chosen; the window owns the one instance.
struct CalcState {
  Insulation TempCode = Insulation::Rated75;
  Material MaterCode = Material::Copper;
  Installation CondCode = Installation::RacewayOrCable;
  int WSIndex = -1;  // position in SizeLabels; -1 when none is selected
  double NoOfWFactor = 1;
  double AmbFactor = 1;
  double CorectAmp = 0;
  std::vector<std::string> SizeLabels;
};

CalcState StartUp();
CalcState ToggleMaterial(CalcState state);
CalcState ToggleInstallation(CalcState state);
CalcState CycleInsulation(CalcState state);

// Button captions for the codes ("CU", "Raceway or Cable", "Insulation 60°C", ...).
std::string_view MaterialCaption(Material materCode);
std::string_view InstallationCaption(Installation condCode);
std::string_view InsulationCaption(Insulation tempCode);

}  // namespace ampacity
