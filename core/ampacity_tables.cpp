#include "core/ampacity_tables.h"

#include <cstddef>
#include <string_view>

#include "core/translatable.h"

namespace ampacity {
namespace {

template <std::size_t N>
constexpr AmpacityColumn Column(Material mater, Installation cond, Insulation temp, int table,
                                const int (&values)[N], int narrowLabels = 0) {
  static_assert(N <= kCopperSizeCount, "a column lists at most 25 sizes");
  AmpacityColumn column{mater, cond, temp, table, static_cast<int>(N), {}, narrowLabels};
  for (std::size_t i = 0; i < N; ++i) column.Values[i] = values[i];
  return column;
}

// Searched in this order; the first column matching all three codes wins.
constexpr std::array<AmpacityColumn, 12> kColumns = {
    // Table 2: copper, raceway or cable
    Column(Material::Copper, Installation::RacewayOrCable, Insulation::Rated75, 2,
           {15,  20,  30,  45,  65,  85,  100, 115, 130, 150, 175, 200, 230,
            255, 285, 310, 335, 380, 420, 475, 545, 590, 625, 650, 665}),
    Column(Material::Copper, Installation::RacewayOrCable, Insulation::Rated90, 2,
           {15,  20,  30,  45,  65,  85,  105, 120, 140, 155, 185, 210, 235,
            265, 295, 325, 345, 395, 455, 500, 585, 645, 700, 735, 775}),
    Column(Material::Copper, Installation::RacewayOrCable, Insulation::Rated60, 2,
           {15,  20,  30,  40,  55,  70,  80,  100, 110, 125, 145, 165, 195,
            215, 240, 260, 280, 320, 355, 400, 455, 495, 520, 545, 560}),
    // Table 1: copper, free air
    Column(Material::Copper, Installation::FreeAir, Insulation::Rated75, 1,
           {20,  25,  40,  65,  95,  125, 145, 170, 195,  230,  265,  310, 360,
            405, 445, 505, 545, 620, 690, 785, 935, 1065, 1175, 1280, 1385},
           5),
    Column(Material::Copper, Installation::FreeAir, Insulation::Rated90, 1,
           {20,  25,  40,  70,  100, 135, 155, 180,  210,  245,  285,  330, 385,
            425, 480, 530, 575, 660, 740, 845, 1000, 1130, 1260, 1370, 1470}),
    Column(Material::Copper, Installation::FreeAir, Insulation::Rated60, 1,
           {20,  25,  40,  55,  80,  105, 120, 140, 165, 195, 225,  260, 300,
            340, 375, 420, 455, 515, 575, 655, 780, 890, 980, 1070, 1155}),
    // Table 4: aluminum, raceway or cable
    Column(Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated75, 4,
           {15,  25,  30,  50,  65,  75,  90,  100, 120, 135, 155, 180,
            205, 230, 250, 270, 310, 340, 385, 445, 485, 520, 545, 560}),
    Column(Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated90, 4,
           {15,  25,  30,  55,  65,  75,  95,  105, 120, 145, 165, 185,
            215, 240, 260, 290, 330, 370, 405, 480, 530, 580, 615, 650}),
    Column(Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated60, 4,
           {15,  25,  30,  40,  55,  65,  75,  85,  100, 115, 130, 155,
            170, 190, 210, 225, 260, 285, 320, 375, 405, 435, 455, 470}),
    // Table 3: aluminum, free air
    Column(Material::Aluminum, Installation::FreeAir, Insulation::Rated75, 3,
           {20,  30,  45,  75,  100, 115, 135, 155, 180, 210, 240,  280,
            315, 350, 395, 425, 485, 545, 620, 750, 855, 950, 1050, 1150}),
    Column(Material::Aluminum, Installation::FreeAir, Insulation::Rated90, 3,
           {20,  30,  45,  80,  105, 120, 140, 165, 190, 220,  255,  300,
            330, 375, 415, 450, 515, 585, 670, 800, 905, 1020, 1125, 1220}),
    Column(Material::Aluminum, Installation::FreeAir, Insulation::Rated60, 3,
           {20,  30,  45,  60,  80,  95,  110, 130, 150, 175, 200, 230,
            265, 290, 330, 355, 405, 455, 515, 625, 710, 795, 875, 960}),
};

// A list position names the same size in the size list and the ampacity list only while
// every column is exactly as long as its material's size list.
constexpr bool EveryColumnMatchesItsSizeList() {
  for (const AmpacityColumn& column : kColumns) {
    const int expected =
        column.MaterCode == Material::Copper ? kCopperSizeCount : kAluminumSizeCount;
    if (column.Count != expected) return false;
  }
  return true;
}
static_assert(EveryColumnMatchesItsSizeList(),
              "copper columns need 25 values and aluminum columns 24");

// By table number, from Table 1.
constexpr std::array<std::string_view, 4> kWindowCaptions = {
    //: Window caption: copper in free air
    AMPACITY_TEXT("Ampacity", "CEC Ampacity Table 1"),
    //: Window caption: copper in raceway or cable
    AMPACITY_TEXT("Ampacity", "CEC Ampacity Table 2"),
    //: Window caption: aluminum in free air
    AMPACITY_TEXT("Ampacity", "CEC Ampacity Table 3"),
    //: Window caption: aluminum in raceway or cable
    AMPACITY_TEXT("Ampacity", "CEC Ampacity Table 4"),
};

struct ConductorSize {
  std::string_view Text;
  std::string_view Unit;
};

constexpr std::array<ConductorSize, kCopperSizeCount> kSizes = {{
    {"14", "AWG"},   {"12", "AWG"},   {"10", "AWG"},   {"8", "AWG"},    {"6", "AWG"},
    {"4", "AWG"},    {"3", "AWG"},    {"2", "AWG"},    {"1", "AWG"},    {"1/0", "AWG"},
    {"2/0", "AWG"},  {"3/0", "AWG"},  {"4/0", "AWG"},  {"250", "MCM"},  {"300", "MCM"},
    {"350", "MCM"},  {"400", "MCM"},  {"500", "MCM"},  {"600", "MCM"},  {"750", "MCM"},
    {"1000", "MCM"}, {"1250", "MCM"}, {"1500", "MCM"}, {"1750", "MCM"}, {"2000", "MCM"},
}};

// Labels line up by padding: nine columns less two per character of the number.
std::string Padding(std::size_t length) {
  const int blanks = 9 - 2 * static_cast<int>(length);
  return std::string(blanks > 0 ? static_cast<std::size_t>(blanks) : 0U, ' ');
}

}  // namespace

std::optional<AmpacityColumn> LookupColumn(Material materCode, Installation condCode,
                                           Insulation tempCode) {
  for (const AmpacityColumn& column : kColumns) {
    if (column.MaterCode == materCode && column.CondCode == condCode &&
        column.TempCode == tempCode) {
      return column;
    }
  }
  return std::nullopt;
}

std::vector<std::string> AmpacityLabels(const AmpacityColumn& column) {
  std::vector<std::string> labels;
  labels.reserve(static_cast<std::size_t>(column.Count));
  for (int i = 0; i < column.Count; ++i) {
    const std::string value = std::to_string(column.Values[static_cast<std::size_t>(i)]);
    std::string padding = Padding(value.size());
    if (i < column.NarrowLabels && !padding.empty()) padding.pop_back();
    labels.push_back(padding + value + " A");
  }
  return labels;
}

std::string_view WindowCaption(const AmpacityColumn& column) {
  return kWindowCaptions[static_cast<std::size_t>(column.Table - 1)];
}

std::vector<std::string> StartUpSizeLabels() {
  std::vector<std::string> labels;
  labels.reserve(kSizes.size());
  for (const ConductorSize& size : kSizes) {
    labels.push_back(Padding(size.Text.size()) + std::string(size.Text) + " " +
                     std::string(size.Unit));
  }
  return labels;
}

}  // namespace ampacity
