/*
 * Checks the two correction buttons, ambient temperature and number of conductors, and the texts
 * that depend on their factors. A step is a caption with a factor, and the next step is found from
 * the present factor and the code that picks the list: the insulation for the ambient, the
 * installation for the conductors. The tests walk each list by feeding the returned factor back
 * in, then compare that walk with the full lists. The last tests take the two factors and check
 * which tables are named and whether a corrected ampacity is shown.
 */
#include "core/correction_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ampacity_tables.h"

namespace ampacity {
namespace {

struct Expected {
  std::string caption;
  double factor;
};

template <typename Code>
struct CycleCase {
  Code code;
  std::vector<Expected> steps;  // from the first press until back at the start
};

// Presses the button from the no-correction step on, as the window does, and checks each step.
template <typename Code>
void ExpectPresses(CorrectionStep (*next)(Code, double), const CycleCase<Code>& c) {
  SCOPED_TRACE(CodeNumber(c.code));
  double factor = 1;
  for (const Expected& e : c.steps) {
    const CorrectionStep step = next(c.code, factor);
    EXPECT_EQ(step.Caption, e.caption);
    EXPECT_EQ(step.Factor, e.factor);
    // The returned factor is all that carries over to the next press. A list therefore can't hold
    // the same factor twice, or the walk could not tell the two steps apart.
    factor = step.Factor;
  }
}

// A std::string rather than a literal, so that + can join it to the caption parts below.
const std::string kDeg = "\u00B0C";
const std::string kNbsp = "\u00A0";

TEST(NextAmbStep, EachRatingRunsItsListAndReturnsTo30) {
  // 0.82 means 40°C in the 60°C list but 45°C in the 75°C list, so a factor names a step only
  // together with the rating. Code 7 is pressed just twice, which is enough: 0.9 and 0.85 are in
  // neither of those lists.
  const CycleCase<Insulation> cases[] = {
      {Insulation::Rated60,
       {{"Ambient 40" + kDeg, 0.82},
        {"Ambient 45" + kDeg, 0.71},
        {"Ambient 50" + kDeg, 0.58},
        {"Ambient 55" + kDeg, 0.41},
        {"Ambient 30" + kDeg, 1}}},
      {Insulation::Rated75,
       {{"Ambient 40" + kDeg, 0.88},
        {"Ambient 45" + kDeg, 0.82},
        {"Ambient 50" + kDeg, 0.75},
        {"Ambient 55" + kDeg, 0.65},
        {"Ambient 60" + kDeg, 0.58},
        {"Ambient 70" + kDeg, 0.35},
        {"Ambient 30" + kDeg, 1}}},
      {Insulation::Rated90,
       {{"Ambient 40" + kDeg, 0.9},
        {"Ambient 45" + kDeg, 0.85},
        {"Ambient 50" + kDeg, 0.8},
        {"Ambient 55" + kDeg, 0.74},
        {"Ambient 60" + kDeg, 0.67},
        {"Ambient 70" + kDeg, 0.52},
        {"Ambient 75" + kDeg, 0.43},
        {"Ambient 80" + kDeg, 0.3},
        {"Ambient 30" + kDeg, 1}}},
      // Any other rating code takes the 90°C list.
      {static_cast<Insulation>(7), {{"Ambient 40" + kDeg, 0.9}, {"Ambient 45" + kDeg, 0.85}}},
  };
  for (const auto& c : cases) ExpectPresses(NextAmbStep, c);
}

// The full lists agree with stepping: each step's successor is the next one in the list.
TEST(StepLists, StepOneAfterAnotherAndWrapAround) {
  for (Insulation temp : {Insulation::Rated75, Insulation::Rated90, Insulation::Rated60,
                          static_cast<Insulation>(7)}) {
    const StepList steps = AmbientSteps(temp);
    // The shortest list, the one for 60°C, has five steps. Stopping here also keeps front() off an
    // empty list.
    ASSERT_GE(steps.size(), 5U);
    EXPECT_EQ(steps.front().Factor, 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const AmbStep next = NextAmbStep(temp, steps[i].Factor);
      // The modulo leads from the last step to the first: with five steps, i = 4 gives (4 + 1) % 5
      // = 0.
      EXPECT_EQ(next.Caption, steps[(i + 1) % steps.size()].Caption)
          << CodeNumber(temp) << " " << i;
    }
  }
  for (Installation cond : kInstallations) {
    const StepList steps = ConductorSteps(cond);
    EXPECT_EQ(steps.front().Factor, 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const NoOfWStep next = NextNoOfWStep(cond, steps[i].Factor);
      EXPECT_EQ(next.Caption, steps[(i + 1) % steps.size()].Caption)
          << CodeNumber(cond) << " " << i;
    }
  }
}

TEST(NextAmbStep, FactorNotInTheListGoesBackTo30) {
  // 0.41 belongs to the 60°C list only.
  const AmbStep step = NextAmbStep(Insulation::Rated75, 0.41);
  // Falling back to the first step lets the button go on from a factor that was left over from
  // another rating.
  EXPECT_EQ(step.Caption, "Ambient 30" + kDeg);
  EXPECT_EQ(step.Factor, 1);
}

TEST(NextNoOfWStep, EachInstallationRunsItsListAndReturnsToTheFirst) {
  // Captions are compared to the byte: the raceway ones have a no-break space before the #, and
  // the one for three wires in free air ends in a blank.
  const CycleCase<Installation> cases[] = {
      {Installation::RacewayOrCable,
       {{"Wires" + kNbsp + "# 4-6", 0.8},
        {"Wires" + kNbsp + "# 7-24", 0.7},
        {"Wires" + kNbsp + "# 25-42", 0.6},
        {"Wires" + kNbsp + "# over 43", 0.5},
        {"Wires" + kNbsp + "# 1-3", 1}}},
      {Installation::FreeAir,
       {{"2 Wires", 0.9}, {"3 Wires ", 0.85}, {"4 Wires", 0.8}, {"1 Wire", 1}}},
  };
  for (const auto& c : cases) ExpectPresses(NextNoOfWStep, c);
}

TEST(AppliedTablesCaption, FirstRuleThatHoldsWins) {
  // Both factors below 1 come first, then the ambient alone, then the conductors alone. The
  // installation picks 5C for raceway and 5B for free air. Code 5 picks neither, so 0.82 with 0.8
  // falls through to Table 5A, and 0.8 alone gives no caption.
  struct Case {
    Installation cond;
    double amb, wires;
    const char* caption;  // nullptr: keep the caption there is
  } const cases[] = {
      {Installation::RacewayOrCable, 1, 1, "Correction Factors"},
      {Installation::FreeAir, 1, 1, "Correction Factors"},
      {Installation::RacewayOrCable, 0.88, 0.7, "Tables 5A and 5C applied"},
      {Installation::FreeAir, 0.82, 0.9, "Tables 5A and 5B applied"},
      {Installation::RacewayOrCable, 0.82, 1, "Table 5A applied"},
      {Installation::FreeAir, 0.3, 1, "Table 5A applied"},
      {Installation::RacewayOrCable, 1, 0.5, "Table 5C applied"},
      {Installation::FreeAir, 1, 0.85, "Table 5B applied"},
      // An installation code that is neither names no conductor table.
      {static_cast<Installation>(5), 1, 0.8, nullptr},
      {static_cast<Installation>(5), 0.82, 0.8, "Table 5A applied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << CodeNumber(c.cond) << " " << c.amb << " " << c.wires);
    const auto caption = AppliedTablesCaption(c.cond, c.amb, c.wires);
    if (c.caption) {
      // An empty optional is unequal to any string_view, so a missing caption fails here without
      // being read.
      EXPECT_EQ(caption, std::string_view(c.caption));
    } else {
      EXPECT_FALSE(caption.has_value());
    }
  }
}

TEST(ShowsCorrectedAmpacity, OnlyWhenSomeFactorIsBelowOne) {
  EXPECT_FALSE(ShowsCorrectedAmpacity(1, 1));
  EXPECT_TRUE(ShowsCorrectedAmpacity(0.82, 1));
  EXPECT_TRUE(ShowsCorrectedAmpacity(1, 0.5));
  EXPECT_TRUE(ShowsCorrectedAmpacity(0.3, 0.8));
}

}  // namespace
}  // namespace ampacity
