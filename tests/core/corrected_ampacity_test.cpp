/*
 * Checks the way from a list label to the corrected ampacity on display. The number at the head of
 * the label is multiplied by the ambient and the conductor factor and rounded with ties to even,
 * and the result is written out together with both factors. The parsing, rounding and formatting
 * steps also have tests of their own. One set of rows runs twice, the second time under a locale
 * with a decimal comma, to show that the text doesn't depend on the locale.
 */
#include "core/corrected_ampacity.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace ampacity {
namespace {

struct Row {
  const char* label;
  double amb, wires;
  const char* text;
};

// Worked rows, including the exact halves that must go to the even neighbour.
const Row kRows[] = {
    {"    15 A", 1, 1, "=15 A  (I \u00D7 1 \u00D7 1)"},
    {"    15 A", 0.82, 1, "=12.3 A  (I \u00D7 0.82 \u00D7 1)"},
    {"    15 A", 0.82, 0.8, "=9.84 A  (I \u00D7 0.82 \u00D7 0.8)"},
    {"    15 A", 0.41, 0.7, "=4.3 A  (I \u00D7 0.41 \u00D7 0.7)"},  // 430.5 -> 430
    {"   175 A", 0.75, 1, "=131.2 A  (I \u00D7 0.75 \u00D7 1)"},    // 1312.5 -> 1312
    {"   125 A", 1, 0.8, "=100 A  (I \u00D7 1 \u00D7 0.8)"},        // P exactly 100: tenths
    {" 1470 A", 0.3, 0.9, "=396.9 A  (I \u00D7 0.3 \u00D7 0.9)"},
    {"", 1, 1, "=0 A  (I \u00D7 1 \u00D7 1)"},
    {"    70 A", 0.82, 1, "=57.4 A  (I \u00D7 0.82 \u00D7 1)"},
    {"   20 A", 1, 1, "=20 A  (I \u00D7 1 \u00D7 1)"},
};

void ExpectRows() {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.label);
    // A product below 100 is rounded to hundredths, and from 100 on to tenths: 15 x 0.82 x 0.8
    // stays 9.84, while 175 x 0.75 = 131.25 is 1312.5 tenths, goes to 1312 and shows as 131.2.
    const double amp = CorrectedAmpacity(row.label, row.amb, row.wires);
    EXPECT_EQ(CorrectedAmpacityText(amp, row.amb, row.wires), row.text);
  }
}

TEST(CorrectedAmpacity, WorkedRows) {
  ExpectRows();
}

TEST(CorrectedAmpacity, ExactHalvesGoToTheEvenNeighbour) {
  // These products are exact halves in double arithmetic; rounding half up would say 4.31
  // and 131.3.
  EXPECT_EQ((15 * 0.41) * 0.7 * 100, 430.5);
  EXPECT_EQ(CorrectedAmpacity("    15 A", 0.41, 0.7), 4.3);
  EXPECT_EQ(CorrectedAmpacity("   175 A", 0.75, 1), 131.2);
}

TEST(RoundHalfEven, TiesToEven) {
  const double cases[][2] = {{430.5, 430}, {1312.5, 1312}, {0.5, 0},  {1.5, 2},
                             {2.5, 2},     {431.5, 432},   {2.49, 2}, {14999.5, 15000}};
  // The first number is the input and the second the result. 1.5 and 2.5 both give 2, which tells
  // ties to even from rounding half up; 2.49 is no tie and simply goes to the nearest.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(ParseLeadingNumber, SkipsBlanksAndStopsAtTheFirstOtherCharacter) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"    15 A", 15}, {" 1470 A", 1470}, {"\t\n 85 A", 85}, {"", 0},    {"A", 0},
      {"   ", 0},       {"12.7 A", 12},    {"x 15", 0},       {"007", 7}, {"\r15", 0},
  };
  // Reading stops at the decimal point, so 12.7 gives 12. Text without a leading number gives 0,
  // which is how the empty label in the worked rows comes to =0 A. Tabs and newlines are skipped
  // like blanks, but a carriage return is not.
  for (const auto& c : cases) EXPECT_EQ(ParseLeadingNumber(c.text), c.value) << c.text;
}

TEST(FormatNumber, GeneralFormWithoutExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {15, "15"},
      {12.3, "12.3"},
      {0.82, "0.82"},
      {1, "1"},
      {0, "0"},
      {396.9, "396.9"},
      {1470, "1470"},
      {0.3, "0.3"},
      {0.0001, "0.0001"},
      {0.00001, "0.00001"},
      {1e15, "1000000000000000"},
      {1.0 / 3, "0.333333333333333"},
  };
  // A third shows the limit of 15 significant digits. A plain %.15g in printf would write 0.00001
  // and 1e15 with an exponent, so those rows hold the form without one.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
}

// French writes the decimal comma; the digits and the rounding are the same.
TEST(CorrectedAmpacityText, WithADecimalComma) {
  const Row rows[] = {
      {"    70 A", 0.82, 1, "=57,4 A  (I \u00D7 0,82 \u00D7 1)"},
      {"    15 A", 0.82, 0.8, "=9,84 A  (I \u00D7 0,82 \u00D7 0,8)"},
      {"    15 A", 0.41, 0.7, "=4,3 A  (I \u00D7 0,41 \u00D7 0,7)"},
      {"   175 A", 0.75, 1, "=131,2 A  (I \u00D7 0,75 \u00D7 1)"},
      {"   125 A", 1, 0.8, "=100 A  (I \u00D7 1 \u00D7 0,8)"},
      {" 1470 A", 0.3, 0.9, "=396,9 A  (I \u00D7 0,3 \u00D7 0,9)"},
      {"    15 A", 1, 1, "=15 A  (I \u00D7 1 \u00D7 1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const double amp = CorrectedAmpacity(row.label, row.amb, row.wires);
    EXPECT_EQ(CorrectedAmpacityText(amp, row.amb, row.wires, ','), row.text);
  }
  EXPECT_EQ(FormatNumber(0.00001, ','), "0,00001");
  EXPECT_EQ(FormatNumber(1e15, ','), "1000000000000000");
}

// The window's toolkit adopts the user's locale; a decimal comma there must not leak into
// the display.
TEST(CorrectedAmpacityText, IgnoresACommaLocale) {
  // Glibc's names, then Windows'.
  const char* const candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8",
                                    "nl_NL.UTF-8", "de-DE",      "German_Germany.1252"};
  const char* chosen = nullptr;
  for (const char* name : candidates) {
    // setlocale returns null for a locale that isn't installed and leaves the current one in
    // place, so the loop ends on the first name that works.
    if (std::setlocale(LC_ALL, name)) {
      chosen = name;
      break;
    }
  }
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
  char probe[16];
  // Confirms that the C library now writes a comma; otherwise the rows below would pass without
  // having tested anything.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << chosen << " does not write a comma";
  ExpectRows();
  // The locale belongs to the whole process, so it is set back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace ampacity
