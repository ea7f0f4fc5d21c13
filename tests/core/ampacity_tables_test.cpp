/*
 * Checks that a material, an installation and an insulation rating together pick the right
 * ampacity column, and that its labels are right to the blank. LookupColumn gives an optional
 * column, which the tests pass on to WindowCaption for the table's name and to AmpacityLabels for
 * the list rows. Size lists come from the calculator's state, because a row number has to mean the
 * same conductor in both lists. Labels are compared with their leading blanks, so a change in
 * padding fails here just as a wrong ampere value does.
 */
#include "core/ampacity_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"

namespace ampacity {
namespace {

// A label of nothing but blanks would make the search return npos, which is no usable count. The
// caller below first asserts that the label ends in " A", so there is something to find.
int LeadingBlanks(const std::string& label) {
  return static_cast<int>(label.find_first_not_of(' '));
}

// The expected labels include their leading blanks. The count is 25 for copper and 24 for
// aluminum, whose list has no 14 AWG row.
struct ColumnCase {
  Material mater;
  Installation cond;
  Insulation temp;
  const char* caption;
  std::size_t count;
  const char* first;
  const char* last;
};

TEST(LookupColumn, ChoosesTableAndColumnByTheThreeCodes) {
  const ColumnCase cases[] = {
      {Material::Copper, Installation::RacewayOrCable, Insulation::Rated60, "CEC Ampacity Table 2",
       25, "     15 A", "   560 A"},
      {Material::Copper, Installation::RacewayOrCable, Insulation::Rated75, "CEC Ampacity Table 2",
       25, "     15 A", "   665 A"},
      {Material::Copper, Installation::RacewayOrCable, Insulation::Rated90, "CEC Ampacity Table 2",
       25, "     15 A", "   775 A"},
      {Material::Copper, Installation::FreeAir, Insulation::Rated60, "CEC Ampacity Table 1", 25,
       "     20 A", " 1155 A"},
      {Material::Copper, Installation::FreeAir, Insulation::Rated75, "CEC Ampacity Table 1", 25,
       "    20 A", " 1385 A"},
      {Material::Copper, Installation::FreeAir, Insulation::Rated90, "CEC Ampacity Table 1", 25,
       "     20 A", " 1470 A"},
      {Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated60,
       "CEC Ampacity Table 4", 24, "     15 A", "   470 A"},
      {Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated75,
       "CEC Ampacity Table 4", 24, "     15 A", "   560 A"},
      {Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated90,
       "CEC Ampacity Table 4", 24, "     15 A", "   650 A"},
      {Material::Aluminum, Installation::FreeAir, Insulation::Rated60, "CEC Ampacity Table 3", 24,
       "     20 A", "   960 A"},
      {Material::Aluminum, Installation::FreeAir, Insulation::Rated75, "CEC Ampacity Table 3", 24,
       "     20 A", " 1150 A"},
      {Material::Aluminum, Installation::FreeAir, Insulation::Rated90, "CEC Ampacity Table 3", 24,
       "     20 A", " 1220 A"},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << CodeNumber(c.mater) << "/" << CodeNumber(c.cond) << "/" << CodeNumber(c.temp));
    const auto column = LookupColumn(c.mater, c.cond, c.temp);
    // Stops the test on an empty optional, because the column is dereferenced next.
    ASSERT_TRUE(column.has_value());
    EXPECT_EQ(WindowCaption(*column), c.caption);
    const std::vector<std::string> labels = AmpacityLabels(*column);
    ASSERT_EQ(labels.size(), c.count);
    EXPECT_EQ(labels.front(), c.first);
    EXPECT_EQ(labels.back(), c.last);
  }
}

TEST(LookupColumn, CodesOutOfRangeMatchNothing) {
  // The bad code stands in each position in turn, above and below the range, with the other two
  // valid, so a range check missing for one code shows up. The last row has all three out of
  // range.
  const int codes[][3] = {{2, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -1, 2},
                          {0, 0, 3}, {1, 1, -1}, {7, 7, 7}};
  for (const auto& c : codes) {
    EXPECT_FALSE(LookupColumn(static_cast<Material>(c[0]), static_cast<Installation>(c[1]),
                              static_cast<Insulation>(c[2]))
                     .has_value())
        << c[0] << "/" << c[1] << "/" << c[2];
  }
}

// One position must name the same size in both lists, for every state the buttons reach.
TEST(LookupColumn, EveryColumnIsAsLongAsItsMaterialsSizeList) {
  const CalcState copper = StartUp();
  const CalcState aluminum = ToggleMaterial(copper);
  for (const CalcState& state : {copper, aluminum}) {
    for (Installation cond : kInstallations) {
      for (Insulation temp : kInsulations) {
        const auto column = LookupColumn(state.MaterCode, cond, temp);
        ASSERT_TRUE(column.has_value());
        EXPECT_EQ(AmpacityLabels(*column).size(), state.SizeLabels.size())
            << CodeNumber(state.MaterCode) << "/" << CodeNumber(cond) << "/" << CodeNumber(temp);
      }
    }
  }
}

// The 4/0 AWG row across all twelve columns, read straight off the Code's tables; aluminum
// lists start one row later.
TEST(LookupColumn, FourOughtRowAcrossAllColumns) {
  struct Cell {
    Material mater;
    Installation cond;
    Insulation temp;
    int amperes;
  };
  const Cell row[] = {
      {Material::Copper, Installation::RacewayOrCable, Insulation::Rated60, 195},
      {Material::Copper, Installation::RacewayOrCable, Insulation::Rated75, 230},
      {Material::Copper, Installation::RacewayOrCable, Insulation::Rated90, 235},
      {Material::Copper, Installation::FreeAir, Insulation::Rated60, 300},
      {Material::Copper, Installation::FreeAir, Insulation::Rated75, 360},
      {Material::Copper, Installation::FreeAir, Insulation::Rated90, 385},
      {Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated60, 155},
      {Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated75, 180},
      {Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated90, 185},
      {Material::Aluminum, Installation::FreeAir, Insulation::Rated60, 230},
      {Material::Aluminum, Installation::FreeAir, Insulation::Rated75, 280},
      {Material::Aluminum, Installation::FreeAir, Insulation::Rated90, 300},
  };
  for (const Cell& cell : row) {
    const auto column = LookupColumn(cell.mater, cell.cond, cell.temp);
    ASSERT_TRUE(column.has_value());
    // Counting from 14 AWG at row 0, 4/0 AWG is at row 12 for copper. Aluminum starts at 12 AWG,
    // which moves it to row 11.
    const std::size_t position = cell.mater == Material::Copper ? 12 : 11;
    // Three blanks fit all twelve cells: the values have three digits, and the copper free-air
    // 75°C column is narrower in its first five rows, not at row 12.
    EXPECT_EQ(AmpacityLabels(*column)[position], "   " + std::to_string(cell.amperes) + " A")
        << CodeNumber(cell.mater) << "/" << CodeNumber(cell.cond) << "/" << CodeNumber(cell.temp);
  }
}

TEST(AmpacityLabels, BlanksShrinkByTwoPerDigit) {
  for (Material mater : kMaterials) {
    for (Installation cond : kInstallations) {
      for (Insulation temp : kInsulations) {
        const auto labels = AmpacityLabels(*LookupColumn(mater, cond, temp));
        // This one column has a blank less on its first five labels, an exception the formula
        // below allows for.
        const bool narrowColumn = mater == Material::Copper && cond == Installation::FreeAir &&
                                  temp == Insulation::Rated75;
        for (std::size_t i = 0; i < labels.size(); ++i) {
          const std::string& label = labels[i];
          SCOPED_TRACE(label);
          // Keeps size() - 2 from wrapping round in the substr below, and requires at least one
          // character before the " A".
          ASSERT_GE(label.size(), 3U);
          ASSERT_EQ(label.substr(label.size() - 2), " A");
          const int digits = static_cast<int>(label.size()) - 2 - LeadingBlanks(label);
          // For 15 A behind five blanks the size is 9 and the digits are 9 - 2 - 5 = 2, so 9 - 2 *
          // 2 = 5 blanks are expected. Three digits leave 3 blanks and four leave 1; 20 A in the
          // narrow column gives 9 - 4 - 1 = 4.
          const int expected = 9 - 2 * digits - (narrowColumn && i < 5 ? 1 : 0);
          EXPECT_EQ(LeadingBlanks(label), expected);
        }
      }
    }
  }
}

TEST(AmpacityLabels, CopperFreeAir75HasFourBlanksOnItsFirstFiveOnly) {
  const auto labels =
      AmpacityLabels(*LookupColumn(Material::Copper, Installation::FreeAir, Insulation::Rated75));
  // Seven labels take in the five narrow ones and the two after them, where three digits bring the
  // usual three blanks back.
  const std::vector<std::string> head(labels.begin(), labels.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{"    20 A", "    25 A", "    40 A", "    65 A",
                                            "    95 A", "   125 A", "   145 A"}));
  // The same values elsewhere keep the ordinary five blanks.
  const auto other =
      AmpacityLabels(*LookupColumn(Material::Copper, Installation::FreeAir, Insulation::Rated60));
  EXPECT_EQ(other[0], "     20 A");
  // Rows 20 and 21 straddle the step from three digits to four, where the padding falls from three
  // blanks to one in this column too.
  EXPECT_EQ(AmpacityLabels(
                *LookupColumn(Material::Copper, Installation::FreeAir, Insulation::Rated75))[20],
            "   935 A");
  EXPECT_EQ(AmpacityLabels(
                *LookupColumn(Material::Copper, Installation::FreeAir, Insulation::Rated75))[21],
            " 1065 A");
}

TEST(StartUpSizeLabels, AllTwentyFiveSpelledOut) {
  // The blanks follow the rule of the ampacities, 9 less two for each character before the unit: 8
  // AWG has seven, 14 AWG five, 1/0 AWG and 250 MCM three, 1000 MCM one.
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
