/*
 * Checks how the interface language is picked and how texts are adapted to it and to screen
 * readers. A list of preferred languages is reduced to French or English, which then gives a code
 * and a tag. The decimal separator comes from a catalogue's text and falls back to a point. A
 * spoken name is put together from a control's role and its caption, with the caption's layout
 * blanks evened out.
 */
#include "core/interface_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/spoken_name.h"

namespace ampacity {
namespace {

// The desktop's or the browser's languages, most wanted first; the first the program speaks
// wins.
TEST(LanguageFor, TheFirstLanguageSpokenWins) {
  // The part before the region is compared without regard to case, so FR-ch and fr_BE are French,
  // but frr-DE is not, although it starts with the same letters. Languages the program doesn't
  // speak are passed over, and English is the answer when none fits or the list is empty.
  const struct {
    std::vector<std::string> preferred;
    InterfaceLanguage language;
  } cases[] = {
      {{"fr-CA", "fr-Latn-CA"}, InterfaceLanguage::French},
      {{"fr", "fr-Latn-FR", "fr-FR"}, InterfaceLanguage::French},
      {{"fr_BE"}, InterfaceLanguage::French},
      {{"fr_FR.UTF-8"}, InterfaceLanguage::French},
      {{"FR-ch"}, InterfaceLanguage::French},
      {{"en-CA", "fr-CA"}, InterfaceLanguage::English},
      {{"en-US", "en"}, InterfaceLanguage::English},
      {{"de-DE", "de-Latn-DE", "de"}, InterfaceLanguage::English},
      {{"de", "fr", "fr-FR"}, InterfaceLanguage::French},
      {{"frr-DE"}, InterfaceLanguage::English},  // North Frisian
      {{"C"}, InterfaceLanguage::English},
      {{""}, InterfaceLanguage::English},
      {{}, InterfaceLanguage::English},
  };
  for (const auto& c : cases) {
    std::string trace;
    for (const std::string& language : c.preferred) trace += language + ",";
    SCOPED_TRACE(trace);
    EXPECT_EQ(LanguageFor(c.preferred), c.language);
  }
  EXPECT_EQ(LanguageCode(InterfaceLanguage::French), "fr");
  EXPECT_EQ(LanguageTag(InterfaceLanguage::French), "fr-CA");
  EXPECT_EQ(LanguageCode(InterfaceLanguage::English), "en");
  EXPECT_EQ(LanguageTag(InterfaceLanguage::English), "en");
}

TEST(DecimalSeparatorFor, TheCataloguesOneCharacterOrAPoint) {
  EXPECT_EQ(DecimalSeparatorFor("."), '.');
  EXPECT_EQ(DecimalSeparatorFor(","), ',');
  // Anything but a single byte gives the point, because the result is one char and can't hold
  // more.
  EXPECT_EQ(DecimalSeparatorFor(""), '.');
  EXPECT_EQ(DecimalSeparatorFor(",,"), '.');
  EXPECT_EQ(DecimalSeparatorFor("\u066B"), '.');  // Arabic decimal separator: two bytes
}

TEST(SpokenName, RoleAndChoiceAsAScreenReaderSaysThem) {
  // No-break spaces become plain ones, blanks at the end go, and a degree sign after a number gets
  // one blank before it, not a second if it has one. A caption that spells the role once blanks
  // and case are ignored, such as A b o u t or SORTIR, isn't repeated after it; nor is one that is
  // empty or blank.
  const struct {
    const char* role;
    const char* caption;
    const char* spoken;
  } cases[] = {
      {"Conductor material", "CU", "Conductor material: CU"},
      {"Installation", "Raceway or\u00A0Cable", "Installation: Raceway or Cable"},
      {"Insulation rating", "Insulation 60\u00B0C", "Insulation rating: Insulation 60 \u00B0C"},
      {"Ambient temperature", "Ambient 30\u00B0C ", "Ambient temperature: Ambient 30 \u00B0C"},
      {"Number of conductors", "Wires\u00A0# 1-3", "Number of conductors: Wires # 1-3"},
      {"Number of conductors", "3 Wires ", "Number of conductors: 3 Wires"},
      {"Exit", "Exit", "Exit"},
      {"About", "A b o u t", "About"},
      {"\u00C0 propos", "\u00C0  p r o p o s", "\u00C0 propos"},
      {"Sortir", "SORTIR", "Sortir"},
      {"Temp\u00E9rature ambiante", "Ambiante 30\u00A0\u00B0C",
       "Temp\u00E9rature ambiante: Ambiante 30 \u00B0C"},
      {"About", "", "About"},
      {"About", " \u00A0 ", "About"},
      {"Degrees", "\u00B0C", "Degrees: \u00B0C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(SpokenName(c.role, c.caption), c.spoken);
  }
}

}  // namespace
}  // namespace ampacity
