#include "core/calc_state.h"

#include "core/ampacity_tables.h"

namespace ampacity {
namespace {

// Deliberately not the start-up label: the size list shows this two-blank form once the
// user has been to aluminum and back.
constexpr std::string_view kCopper14AwgLabel = "  14 AWG";

}  // namespace

CalcState StartUp() {
  CalcState state;
  state.TempCode = Insulation::Rated60;
  state.MaterCode = Material::Copper;
  state.CondCode = Installation::RacewayOrCable;
  state.WSIndex = 0;
  state.NoOfWFactor = 1;
  state.AmbFactor = 1;
  state.SizeLabels = StartUpSizeLabels();
  return state;
}

CalcState ToggleMaterial(CalcState state) {
  if (state.MaterCode == Material::Copper) {
    state.MaterCode = Material::Aluminum;
    if (!state.SizeLabels.empty()) state.SizeLabels.erase(state.SizeLabels.begin());
    // A selected 14 AWG stays at position 0 and so becomes 12 AWG.
    if (state.WSIndex > 0) --state.WSIndex;
  } else {
    state.MaterCode = Material::Copper;
    state.SizeLabels.insert(state.SizeLabels.begin(), std::string(kCopper14AwgLabel));
    ++state.WSIndex;
  }
  return state;
}

CalcState ToggleInstallation(CalcState state) {
  state.CondCode = state.CondCode == Installation::RacewayOrCable ? Installation::FreeAir
                                                                  : Installation::RacewayOrCable;
  state.NoOfWFactor = 1;
  return state;
}

CalcState CycleInsulation(CalcState state) {
  // 60 °C wraps round to the first code; every other code moves to the next.
  state.TempCode = state.TempCode == Insulation::Rated60
                       ? Insulation::Rated75
                       : static_cast<Insulation>(static_cast<int>(state.TempCode) + 1);
  state.AmbFactor = 1;
  return state;
}

std::string_view MaterialCaption(Material materCode) {
  return materCode == Material::Copper ? "CU" : "AL";
}

std::string_view InstallationCaption(Installation condCode) {
  return condCode == Installation::RacewayOrCable ? "Raceway or\u00A0Cable" : "Free Air";
}

std::string_view InsulationCaption(Insulation tempCode) {
  switch (tempCode) {
    case Insulation::Rated75:
      return "Insulation 75\u00B0C";
    case Insulation::Rated90:
      return "Insulation 90\u00B0C";
    default:
      return "Insulation 60\u00B0C";
  }
}

}  // namespace ampacity
