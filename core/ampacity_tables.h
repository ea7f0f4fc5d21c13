#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codes.h"

namespace ampacity {

// One insulation column of one CEC allowable-ampacity table. Copper columns list all 25
// sizes; aluminum columns start at 12 AWG and list 24.
struct AmpacityColumn {
  Material MaterCode;
  Installation CondCode;
  Insulation TempCode;
  int Table;
  int Count;
  std::array<int, kCopperSizeCount> Values;
  // How many of the first labels are printed with one leading blank fewer than the rule.
  int NarrowLabels;
};

// Empty when no column matches the three codes (a code out of range).
std::optional<AmpacityColumn> LookupColumn(Material materCode, Installation condCode,
                                           Insulation tempCode);

std::vector<std::string> AmpacityLabels(const AmpacityColumn& column);

// "CEC Ampacity Table N"
std::string_view WindowCaption(const AmpacityColumn& column);

// The 25 copper size labels, smallest first.
std::vector<std::string> StartUpSizeLabels();

}  // namespace ampacity
