/*
 * Checks the calculator's state: its start-up values, and what the functions that change a choice
 * alter in it or leave alone. These functions take a state and return one, so the tests assign the
 * result back and can chain presses. Changing the material swaps the size list and moves the
 * selected row with it. Changing the installation or the insulation puts back to 1 the factor
 * whose list depends on that choice.
 */
#include "core/calc_state.h"

#include <gtest/gtest.h>

#include "core/ampacity_tables.h"

namespace ampacity {
namespace {

TEST(StartUp, CopperRacewaySixtyDegreesWith14AwgSelected) {
  const CalcState s = StartUp();
  EXPECT_EQ(s.MaterCode, Material::Copper);
  EXPECT_EQ(s.CondCode, Installation::RacewayOrCable);
  EXPECT_EQ(s.TempCode, Insulation::Rated60);
  EXPECT_EQ(s.AmbFactor, 1);
  EXPECT_EQ(s.NoOfWFactor, 1);
  EXPECT_EQ(s.WSIndex, 0);
  EXPECT_EQ(s.SizeLabels, StartUpSizeLabels());
}

struct MaterialCase {
  int startIndex;
  int aluminumIndex;
  const char* aluminumLabel;
  int copperIndex;
  const char* copperLabel;
};

// Round trip copper -> aluminum -> copper, keeping the size where aluminum lists it.
TEST(ToggleMaterial, KeepsTheSelectedSizeWhereItExists) {
  const MaterialCase cases[] = {
      {5, 4, "       4 AWG", 5, "       4 AWG"},  // 4 AWG
      {0, 0, "     12 AWG", 1, "     12 AWG"},    // 14 AWG becomes 12 AWG
      {12, 11, "   4/0 AWG", 12, "   4/0 AWG"},   // 4/0 AWG
      {24, 23, " 2000 MCM", 24, " 2000 MCM"},     // last row
      {-1, -1, nullptr, 0, "  14 AWG"},           // nothing selected
  };
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(c.startIndex);
    CalcState s = StartUp();
    s.WSIndex = c.startIndex;
    s = ToggleMaterial(s);
    EXPECT_EQ(s.MaterCode, Material::Aluminum);
    ASSERT_EQ(s.SizeLabels.size(), 24U);
    EXPECT_EQ(s.SizeLabels.front(), "     12 AWG");
    // Without 14 AWG the rows move up by one, so 5 becomes 4. Row 0 stays 0 and now means 12 AWG;
    // -1 stays -1, and no label may be read for it.
    EXPECT_EQ(s.WSIndex, c.aluminumIndex);
    if (c.aluminumLabel) {
      EXPECT_EQ(s.SizeLabels[static_cast<size_t>(s.WSIndex)], c.aluminumLabel);
    }

    s = ToggleMaterial(s);
    EXPECT_EQ(s.MaterCode, Material::Copper);
    ASSERT_EQ(s.SizeLabels.size(), 25U);
    // The rebuilt copper list has two blanks before 14 AWG, where StartUpSizeLabels has five.
    EXPECT_EQ(s.SizeLabels.front(), "  14 AWG");
    // Going back adds one to the row, so a start at 14 AWG ends on 12 AWG at row 1, and no
    // selection, -1, ends on row 0.
    EXPECT_EQ(s.WSIndex, c.copperIndex);
    EXPECT_EQ(s.SizeLabels[static_cast<size_t>(s.WSIndex)], c.copperLabel);
  }
}

TEST(ToggleMaterial, LeavesTheOtherChoicesAlone) {
  CalcState s = StartUp();
  s.CondCode = Installation::FreeAir;
  s.TempCode = Insulation::Rated90;
  s.AmbFactor = 0.43;
  s.NoOfWFactor = 0.85;
  s = ToggleMaterial(s);
  EXPECT_EQ(s.CondCode, Installation::FreeAir);
  EXPECT_EQ(s.TempCode, Insulation::Rated90);
  EXPECT_EQ(s.AmbFactor, 0.43);
  EXPECT_EQ(s.NoOfWFactor, 0.85);
}

TEST(ToggleInstallation, ResetsOnlyTheConductorCountFactor) {
  CalcState s = StartUp();
  s.NoOfWFactor = 0.7;
  s.AmbFactor = 0.82;
  s = ToggleInstallation(s);
  EXPECT_EQ(s.CondCode, Installation::FreeAir);
  EXPECT_EQ(s.NoOfWFactor, 1);
  EXPECT_EQ(s.AmbFactor, 0.82);
  // Sets a factor from the free-air list, so that the reset can be seen on the way back too.
  s.NoOfWFactor = 0.9;
  s = ToggleInstallation(s);
  EXPECT_EQ(s.CondCode, Installation::RacewayOrCable);
  EXPECT_EQ(s.NoOfWFactor, 1);
  EXPECT_EQ(s.WSIndex, 0);
}

TEST(CycleInsulation, SixtyThenSeventyFiveThenNinetyAndBack) {
  CalcState s = StartUp();
  s.NoOfWFactor = 0.6;
  const Insulation expected[] = {Insulation::Rated75, Insulation::Rated90, Insulation::Rated60};
  const char* captions[] = {"Insulation 75\u00B0C", "Insulation 90\u00B0C", "Insulation 60\u00B0C"};
  for (int i = 0; i < 3; ++i) {
    // Set anew before each press; otherwise the factor would already be 1 after the first, and the
    // later resets would go untested.
    s.AmbFactor = 0.58;
    s = CycleInsulation(s);
    EXPECT_EQ(s.TempCode, expected[i]);
    EXPECT_EQ(InsulationCaption(s.TempCode), captions[i]);
    EXPECT_EQ(s.AmbFactor, 1);
    EXPECT_EQ(s.NoOfWFactor, 0.6);
  }
}

TEST(Captions, MaterialAndInstallationToTheByte) {
  EXPECT_EQ(MaterialCaption(Material::Copper), "CU");
  EXPECT_EQ(MaterialCaption(Material::Aluminum), "AL");
  // The literal is split after the no-break space because a hex escape takes in all the hex digits
  // that follow it, and the C, a and b of Cable are such digits.
  EXPECT_EQ(InstallationCaption(Installation::RacewayOrCable),
            "Raceway or\xC2\xA0"
            "Cable");
  EXPECT_EQ(InstallationCaption(Installation::FreeAir), "Free Air");
}

}  // namespace
}  // namespace ampacity
