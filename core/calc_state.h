#pragma once

#include <string>
#include <vector>

namespace ampacity {

// Everything the user has chosen; the window owns the one instance.
struct CalcState {
  int TempCode = 0;
  int MaterCode = 0;
  int CondCode = 0;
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
std::string MaterialCaption(int materCode);
std::string InstallationCaption(int condCode);
std::string InsulationCaption(int tempCode);

}  // namespace ampacity
