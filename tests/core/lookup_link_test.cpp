#include "core/lookup_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lookup_session.h"

namespace ampacity {
namespace {

constexpr char kStartQuery[] =
    "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=0";

TEST(LookupLink, TheStartStateAndAJourneyAsLinks) {
  EXPECT_EQ(LinkQuery(Tick(StartSession('.'), LeadingList::Sizes, 0)), kStartQuery);
  LookupSession session = StartSession('.');
  for (Command command :
       {Command::Installation, Command::Insulation, Command::Insulation, Command::Ambient,
        Command::Ambient, Command::Conductors, Command::Material}) {
    session = Click(std::move(session), command);
  }
  session = Tick(std::move(session), LeadingList::Ampacities, 7);
  EXPECT_EQ(LinkQuery(session),
            "?material=1&installation=1&insulation=1&ambient=2&conductors=1&size=7");
}

void ExpectSameView(const LookupView& a, const LookupView& b) {
  EXPECT_EQ(a.WindowCaption, b.WindowCaption);
  EXPECT_EQ(a.Frame2Caption, b.Frame2Caption);
  EXPECT_EQ(a.MaterCaption, b.MaterCaption);
  EXPECT_EQ(a.CondCaption, b.CondCaption);
  EXPECT_EQ(a.TempCaption, b.TempCaption);
  EXPECT_EQ(a.AmbCaption, b.AmbCaption);
  EXPECT_EQ(a.NoOfWCaption, b.NoOfWCaption);
  EXPECT_EQ(a.SizeLabels, b.SizeLabels);
  EXPECT_EQ(a.AmpacityLabels, b.AmpacityLabels);
  EXPECT_EQ(a.SizeRow, b.SizeRow);
  EXPECT_EQ(a.AmpacityRow, b.AmpacityRow);
  EXPECT_EQ(a.DisplayText, b.DisplayText);
  EXPECT_EQ(a.DisplayShown, b.DisplayShown);
  EXPECT_EQ(a.TextColour, b.TextColour);
}

// A link made after a journey opens the state the journey reached, as the page shows it.
TEST(LookupLink, OpensTheStateItWasMadeIn) {
  const std::vector<std::vector<Command>> journeys = {
      {},
      {Command::Material},
      {Command::Installation, Command::Conductors, Command::Conductors, Command::Ambient},
      {Command::Insulation, Command::Insulation, Command::Ambient, Command::Ambient,
       Command::Ambient, Command::Ambient, Command::Ambient, Command::Ambient, Command::Ambient,
       Command::Ambient},
      {Command::Material, Command::Installation, Command::Insulation, Command::Conductors,
       Command::Conductors, Command::Conductors},
      {Command::Ambient, Command::Insulation, Command::Conductors},
  };
  for (std::size_t j = 0; j < journeys.size(); ++j) {
    SCOPED_TRACE(j);
    LookupSession made = StartSession(',');
    for (Command command : journeys[j]) made = Click(std::move(made), command);
    made = Tick(std::move(made), LeadingList::Ampacities, 7 + static_cast<int>(j));
    const auto opened = OpenLink(LinkQuery(made), ',');
    ASSERT_TRUE(opened);
    ExpectSameView(View(*opened), View(made));
    EXPECT_EQ(LinkQuery(*opened), LinkQuery(made));
  }
}

// Links shared before the session moved into the core keep opening what they opened.
TEST(LookupLink, TodaysLinksOpenTheirStates) {
  const struct {
    const char* query;
    const char* windowCaption;
    const char* ambCaption;
    const char* frame2;
    const char* display;
  } cases[] = {
      {kStartQuery, "CEC Ampacity Table 2", "Ambient 30\u00B0C ", "Correction factors",
       "=15 A  (I \u00D7 1 \u00D7 1)"},
      {"?size=3&material=0&installation=0&insulation=2&ambient=0&conductors=0",
       "CEC Ampacity Table 2", "Ambient 30\u00B0C ", "Correction factors",
       "=40 A  (I \u00D7 1 \u00D7 1)"},
      {"?material=1&installation=1&insulation=1&ambient=2&conductors=1&size=7",
       "CEC Ampacity Table 3", "Ambient 45\u00B0C", "Tables 5A and 5B applied",
       "=126.2 A  (I \u00D7 0.85 \u00D7 0.9)"},
      {"?material=0&installation=0&insulation=0&ambient=6&conductors=4&size=24",
       "CEC Ampacity Table 2", "Ambient 70\u00B0C", "Tables 5A and 5C applied",
       "=116.4 A  (I \u00D7 0.35 \u00D7 0.5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto opened = OpenLink(c.query, '.');
    ASSERT_TRUE(opened);
    const LookupView view = View(*opened);
    EXPECT_EQ(view.WindowCaption, c.windowCaption);
    EXPECT_EQ(view.AmbCaption, c.ambCaption);
    EXPECT_EQ(view.Frame2Caption, c.frame2);
    EXPECT_EQ(view.DisplayText, c.display);
  }
}

// Anything else than exactly the six whole numbers of a state the lookup reaches opens
// nothing, and the page then opens the start state.
TEST(LookupLink, BadLinksOpenNothing) {
  const std::string bad[] = {
      "?material=2&installation=0&insulation=2&ambient=0&conductors=0&size=3",
      "?material=0&installation=2&insulation=2&ambient=0&conductors=0&size=3",
      "?material=0&installation=0&insulation=3&ambient=0&conductors=0&size=3",
      "?material=0&installation=0&insulation=2&ambient=5&conductors=0&size=3",
      "?material=0&installation=1&insulation=2&ambient=0&conductors=4&size=3",
      "?material=1&installation=0&insulation=2&ambient=0&conductors=0&size=24",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=25",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=-1",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=01",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=+3",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=3.0",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=1e1",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=0x3",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=%33",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=99999999999999999999",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=3&size=3",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=3&extra=1",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&colour=3",
      "?Material=0&installation=0&insulation=2&ambient=0&conductors=0&size=3",
      "?material=0&&installation=0&insulation=2&ambient=0&conductors=0&size=3",
      "?material=0;installation=0;insulation=2;ambient=0;conductors=0;size=3",
      "?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=\u0663",
      "?size=3&size=3&size=3&size=3&size=3&size=3",
      "?<script>alert(1)</script>",
      "?" + std::string(5000, 'a'),
      "?=&=&=&=&=&=",
  };
  for (const std::string& query : bad) {
    SCOPED_TRACE(query.substr(0, 80));
    EXPECT_FALSE(OpenLink(query, '.'));
  }
  // The same with every value good is a lookup: the table tests the parser, not luck.
  EXPECT_TRUE(
      OpenLink("?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=3", '.'));
  EXPECT_FALSE(OpenLink("", '.'));
  EXPECT_FALSE(OpenLink("?", '.'));
}

TEST(LookupLink, ParsesTheSixNumbersInAnyOrder) {
  const auto link =
      ParseLink("?size=999&conductors=4&ambient=8&insulation=1&installation=1&material=1");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->Material, 1);
  EXPECT_EQ(link->Installation, 1);
  EXPECT_EQ(link->Insulation, 1);
  EXPECT_EQ(link->Ambient, 8);
  EXPECT_EQ(link->Conductors, 4);
  EXPECT_EQ(link->Size, 999);
  EXPECT_FALSE(
      ParseLink("?size=1000&conductors=4&ambient=8&insulation=1&installation=1&material=1"));
}

}  // namespace
}  // namespace ampacity
