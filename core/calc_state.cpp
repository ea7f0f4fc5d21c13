#include "calc_state.h"

#include "ampacity_tables.h"

namespace ampacity {

// Deliberately not the start-up label: the size list shows this two-blank form once the
// user has been to aluminum and back.
static const char* const kCopper14AwgLabel = "  14 AWG";

CalcState StartUp() {
  CalcState state;
  state.TempCode = kInsulation60;
  state.MaterCode = kCopper;
  state.CondCode = kRacewayOrCable;
  state.WSIndex = 0;
  state.NoOfWFactor = 1;
  state.AmbFactor = 1;
  state.SizeLabels = StartUpSizeLabels();
  return state;
}

CalcState ToggleMaterial(CalcState state) {
  if (state.MaterCode == kCopper) {
    state.MaterCode = kAluminum;
    if (!state.SizeLabels.empty()) state.SizeLabels.erase(state.SizeLabels.begin());
    // A selected 14 AWG stays at position 0 and so becomes 12 AWG.
    if (state.WSIndex > 0) --state.WSIndex;
  } else {
    state.MaterCode = kCopper;
    state.SizeLabels.insert(state.SizeLabels.begin(), kCopper14AwgLabel);
    ++state.WSIndex;
  }
  return state;
}

CalcState ToggleInstallation(CalcState state) {
  state.CondCode = state.CondCode == kRacewayOrCable ? kFreeAir : kRacewayOrCable;
  state.NoOfWFactor = 1;
  return state;
}

CalcState CycleInsulation(CalcState state) {
  state.TempCode = state.TempCode == kInsulation60 ? kInsulation75 : state.TempCode + 1;
  state.AmbFactor = 1;
  return state;
}

std::string MaterialCaption(int materCode) {
  return materCode == kCopper ? "CU" : "AL";
}

std::string InstallationCaption(int condCode) {
  return condCode == kRacewayOrCable ? "Raceway or\u00A0Cable" : "Free Air";
}

std::string InsulationCaption(int tempCode) {
  switch (tempCode) {
    case kInsulation75:
      return "Insulation 75\u00B0C";
    case kInsulation90:
      return "Insulation 90\u00B0C";
    default:
      return "Insulation 60\u00B0C";
  }
}

}  // namespace ampacity
