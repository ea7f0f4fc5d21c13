#include "core/calc_state.h"

#include "core/ampacity_tables.h"
#include "core/translatable.h"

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
  //: Copper
  constexpr std::string_view kCopper = AMPACITY_TEXT("Ampacity", "CU");
  //: Aluminum
  constexpr std::string_view kAluminum = AMPACITY_TEXT("Ampacity", "AL");
  return materCode == Material::Copper ? kCopper : kAluminum;
}

std::string_view InstallationCaption(Installation condCode) {
  //: Installation button, two lines of 60 px at most
  constexpr std::string_view kRaceway = AMPACITY_TEXT("Ampacity",
                                                      "Raceway or\u00A0"
                                                      "Cable");
  //: Installation button
  constexpr std::string_view kFreeAir = AMPACITY_TEXT("Ampacity", "Free Air");
  return condCode == Installation::RacewayOrCable ? kRaceway : kFreeAir;
}

std::string_view InsulationCaption(Insulation tempCode) {
  switch (tempCode) {
    case Insulation::Rated75:
      //: Insulation rating button
      return AMPACITY_TEXT("Ampacity", "Insulation 75°C");
    case Insulation::Rated90:
      //: Insulation rating button
      return AMPACITY_TEXT("Ampacity", "Insulation 90°C");
    default:
      //: Insulation rating button
      return AMPACITY_TEXT("Ampacity", "Insulation 60°C");
  }
}

}  // namespace ampacity
