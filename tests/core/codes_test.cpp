/*
 * Checks at compile time that the kinds of code can't be mixed up in calls, and at run time that
 * each code keeps its number. The static assertions ask whether a call with the given argument
 * types would compile; one that fails stops the build before a test can run.
 */
#include "core/codes.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "core/ampacity_tables.h"
#include "core/calc_state.h"
#include "core/correction_factors.h"

namespace ampacity {
namespace {

// A code passed where another kind is meant is a compile error, not a wrong column.
static_assert(std::is_invocable_v<decltype(LookupColumn), Material, Installation, Insulation>);
static_assert(!std::is_invocable_v<decltype(LookupColumn), Installation, Material, Insulation>);
static_assert(!std::is_invocable_v<decltype(LookupColumn), Material, Insulation, Installation>);
// Plain integers are refused too, so a number has to be cast to its code on purpose.
static_assert(!std::is_invocable_v<decltype(LookupColumn), int, int, int>);
static_assert(!std::is_invocable_v<decltype(NextAmbStep), Installation, double>);
static_assert(!std::is_invocable_v<decltype(NextAmbStep), int, double>);
static_assert(!std::is_invocable_v<decltype(NextNoOfWStep), Insulation, double>);
static_assert(!std::is_invocable_v<decltype(AppliedTablesCaption), Material, double, double>);
static_assert(!std::is_invocable_v<decltype(InsulationCaption), Installation>);
static_assert(!std::is_assignable_v<Insulation&, Installation>);

TEST(Codes, StoredAsTheNumbersOfTheState) {
  EXPECT_EQ(CodeNumber(Material::Copper), 0);
  EXPECT_EQ(CodeNumber(Material::Aluminum), 1);
  EXPECT_EQ(CodeNumber(Installation::RacewayOrCable), 0);
  EXPECT_EQ(CodeNumber(Installation::FreeAir), 1);
  // The insulation codes don't follow the temperatures: 75°C is 0, 90°C is 1 and 60°C is 2, the
  // number that insulation=2 in a link refers to.
  EXPECT_EQ(CodeNumber(Insulation::Rated75), 0);
  EXPECT_EQ(CodeNumber(Insulation::Rated90), 1);
  EXPECT_EQ(CodeNumber(Insulation::Rated60), 2);
}

}  // namespace
}  // namespace ampacity
