#include "ampacity_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_state.h"

namespace ampacity {
namespace {

int LeadingBlanks(const std::string& label) {
  return static_cast<int>(label.find_first_not_of(' '));
}

struct ColumnCase {
  int mater, cond, temp;
  const char* caption;
  std::size_t count;
  const char* first;
  const char* last;
};

TEST(LookupColumn, ChoosesTableAndColumnByTheThreeCodes) {
  const ColumnCase cases[] = {
      {kCopper, kRacewayOrCable, kInsulation60, "CEC Ampacity Table 2", 25, "     15 A",
       "   560 A"},
      {kCopper, kRacewayOrCable, kInsulation75, "CEC Ampacity Table 2", 25, "     15 A",
       "   665 A"},
      {kCopper, kRacewayOrCable, kInsulation90, "CEC Ampacity Table 2", 25, "     15 A",
       "   775 A"},
      {kCopper, kFreeAir, kInsulation60, "CEC Ampacity Table 1", 25, "     20 A", " 1155 A"},
      {kCopper, kFreeAir, kInsulation75, "CEC Ampacity Table 1", 25, "    20 A", " 1385 A"},
      {kCopper, kFreeAir, kInsulation90, "CEC Ampacity Table 1", 25, "     20 A", " 1470 A"},
      {kAluminum, kRacewayOrCable, kInsulation60, "CEC Ampacity Table 4", 24, "     15 A",
       "   470 A"},
      {kAluminum, kRacewayOrCable, kInsulation75, "CEC Ampacity Table 4", 24, "     15 A",
       "   560 A"},
      {kAluminum, kRacewayOrCable, kInsulation90, "CEC Ampacity Table 4", 24, "     15 A",
       "   650 A"},
      {kAluminum, kFreeAir, kInsulation60, "CEC Ampacity Table 3", 24, "     20 A", "   960 A"},
      {kAluminum, kFreeAir, kInsulation75, "CEC Ampacity Table 3", 24, "     20 A", " 1150 A"},
      {kAluminum, kFreeAir, kInsulation90, "CEC Ampacity Table 3", 24, "     20 A", " 1220 A"},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mater << "/" << c.cond << "/" << c.temp);
    const auto column = LookupColumn(c.mater, c.cond, c.temp);
    ASSERT_TRUE(column.has_value());
    EXPECT_EQ(WindowCaption(*column), c.caption);
    const std::vector<std::string> labels = AmpacityLabels(*column);
    ASSERT_EQ(labels.size(), c.count);
    EXPECT_EQ(labels.front(), c.first);
    EXPECT_EQ(labels.back(), c.last);
  }
}

TEST(LookupColumn, CodesOutOfRangeMatchNothing) {
  const int codes[][3] = {{2, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -1, 2},
                          {0, 0, 3}, {1, 1, -1}, {7, 7, 7}};
  for (const auto& c : codes) {
    EXPECT_FALSE(LookupColumn(c[0], c[1], c[2]).has_value()) << c[0] << "/" << c[1] << "/" << c[2];
  }
}

// One position must name the same size in both lists, for every state the buttons reach.
TEST(LookupColumn, EveryColumnIsAsLongAsItsMaterialsSizeList) {
  const CalcState copper = StartUp();
  const CalcState aluminum = ToggleMaterial(copper);
  for (const CalcState& state : {copper, aluminum}) {
    for (int cond : {kRacewayOrCable, kFreeAir}) {
      for (int temp : {kInsulation75, kInsulation90, kInsulation60}) {
        const auto column = LookupColumn(state.MaterCode, cond, temp);
        ASSERT_TRUE(column.has_value());
        EXPECT_EQ(AmpacityLabels(*column).size(), state.SizeLabels.size())
            << state.MaterCode << "/" << cond << "/" << temp;
      }
    }
  }
}

// The 4/0 AWG row across all twelve columns, read straight off the Code's tables; aluminum
// lists start one row later.
TEST(LookupColumn, FourOughtRowAcrossAllColumns) {
  struct Cell {
    int mater, cond, temp, amperes;
  };
  const Cell row[] = {
      {kCopper, kRacewayOrCable, kInsulation60, 195},
      {kCopper, kRacewayOrCable, kInsulation75, 230},
      {kCopper, kRacewayOrCable, kInsulation90, 235},
      {kCopper, kFreeAir, kInsulation60, 300},
      {kCopper, kFreeAir, kInsulation75, 360},
      {kCopper, kFreeAir, kInsulation90, 385},
      {kAluminum, kRacewayOrCable, kInsulation60, 155},
      {kAluminum, kRacewayOrCable, kInsulation75, 180},
      {kAluminum, kRacewayOrCable, kInsulation90, 185},
      {kAluminum, kFreeAir, kInsulation60, 230},
      {kAluminum, kFreeAir, kInsulation75, 280},
      {kAluminum, kFreeAir, kInsulation90, 300},
  };
  for (const Cell& cell : row) {
    const auto column = LookupColumn(cell.mater, cell.cond, cell.temp);
    ASSERT_TRUE(column.has_value());
    const std::size_t position = cell.mater == kCopper ? 12 : 11;
    EXPECT_EQ(AmpacityLabels(*column)[position], "   " + std::to_string(cell.amperes) + " A")
        << cell.mater << "/" << cell.cond << "/" << cell.temp;
  }
}

TEST(AmpacityLabels, BlanksShrinkByTwoPerDigit) {
  for (int mater : {kCopper, kAluminum}) {
    for (int cond : {kRacewayOrCable, kFreeAir}) {
      for (int temp : {kInsulation75, kInsulation90, kInsulation60}) {
        const auto labels = AmpacityLabels(*LookupColumn(mater, cond, temp));
        const bool narrowColumn = mater == kCopper && cond == kFreeAir && temp == kInsulation75;
        for (std::size_t i = 0; i < labels.size(); ++i) {
          const std::string& label = labels[i];
          SCOPED_TRACE(label);
          ASSERT_GE(label.size(), 3U);
          ASSERT_EQ(label.substr(label.size() - 2), " A");
          const int digits = static_cast<int>(label.size()) - 2 - LeadingBlanks(label);
          const int expected = 9 - 2 * digits - (narrowColumn && i < 5 ? 1 : 0);
          EXPECT_EQ(LeadingBlanks(label), expected);
        }
      }
    }
  }
}

TEST(AmpacityLabels, CopperFreeAir75HasFourBlanksOnItsFirstFiveOnly) {
  const auto labels = AmpacityLabels(*LookupColumn(kCopper, kFreeAir, kInsulation75));
  const std::vector<std::string> head(labels.begin(), labels.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{"    20 A", "    25 A", "    40 A", "    65 A",
                                            "    95 A", "   125 A", "   145 A"}));
  // The same values elsewhere keep the ordinary five blanks.
  const auto other = AmpacityLabels(*LookupColumn(kCopper, kFreeAir, kInsulation60));
  EXPECT_EQ(other[0], "     20 A");
  EXPECT_EQ(AmpacityLabels(*LookupColumn(kCopper, kFreeAir, kInsulation75))[20], "   935 A");
  EXPECT_EQ(AmpacityLabels(*LookupColumn(kCopper, kFreeAir, kInsulation75))[21], " 1065 A");
}

TEST(StartUpSizeLabels, AllTwentyFiveSpelledOut) {
  const std::vector<std::string> expected = {
      "     14 AWG",  "     12 AWG",  "     10 AWG",  "       8 AWG", "       6 AWG",
      "       4 AWG", "       3 AWG", "       2 AWG", "       1 AWG", "   1/0 AWG",
      "   2/0 AWG",   "   3/0 AWG",   "   4/0 AWG",   "   250 MCM",   "   300 MCM",
      "   350 MCM",   "   400 MCM",   "   500 MCM",   "   600 MCM",   "   750 MCM",
      " 1000 MCM",    " 1250 MCM",    " 1500 MCM",    " 1750 MCM",    " 2000 MCM"};
  EXPECT_EQ(StartUpSizeLabels(), expected);
}

}  // namespace
}  // namespace ampacity
