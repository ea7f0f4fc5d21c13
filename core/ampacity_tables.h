#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ampacity {

inline constexpr int kCopper = 0;
inline constexpr int kAluminum = 1;
inline constexpr int kRacewayOrCable = 0;
inline constexpr int kFreeAir = 1;
inline constexpr int kInsulation75 = 0;
inline constexpr int kInsulation90 = 1;
inline constexpr int kInsulation60 = 2;

inline constexpr int kCopperSizeCount = 25;
inline constexpr int kAluminumSizeCount = 24;

// One insulation column of one CEC allowable-ampacity table. Copper columns list all 25
// sizes; aluminum columns start at 12 AWG and list 24.
struct AmpacityColumn {
  int MaterCode;
  int CondCode;
  int TempCode;
  int Table;
  int Count;
  std::array<int, kCopperSizeCount> Values;
  // How many of the first labels are printed with one leading blank fewer than the rule.
  int NarrowLabels;
};

// Empty when no column matches the three codes (a code out of range).
std::optional<AmpacityColumn> LookupColumn(int materCode, int condCode, int tempCode);

std::vector<std::string> AmpacityLabels(const AmpacityColumn& column);

// "CEC Ampacity Table N"
std::string WindowCaption(const AmpacityColumn& column);

// The 25 copper size labels, smallest first.
std::vector<std::string> StartUpSizeLabels();

}  // namespace ampacity
