#include "core/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"
#include "core/load_size.h"
#include "core/schedule_texts.h"
#include "core/size_search.h"
#include "core/typed_number.h"
#include "tests/core/chosen_size.h"

namespace ampacity {
namespace {

// The output's records, read back.
std::vector<std::vector<std::string>> Rows(const std::string& text, char separator = ',') {
  CsvReader reader(separator);
  std::vector<CsvRecord> records;
  reader.Feed(text, records);
  reader.Finish(records);
  std::vector<std::vector<std::string>> rows;
  for (CsvRecord& record : records) rows.push_back(std::move(record.Fields));
  return rows;
}

constexpr const char* kHeader =
    "Circuit,Material,Installation,Insulation,Ambient,Conductors,Load,Length,Unit,Voltage,"
    "Circuit type,Drop limit\n";
// The results' columns after the twelve of the header.
constexpr std::size_t kSize = 12, kTableAmpacity = 13, kAmbientFactor = 14, kConductorsFactor = 15,
                      kCorrected = 16, kDropVolts = 17, kDropPercent = 18, kGoverns = 19,
                      kError = 20;

// Every state the buttons reach, every step, loads at and just past each size's exact
// corrected ampacity, with and without a run: each row's answer is the single lookup's.
TEST(Schedule, EveryRowIsTheSingleLookup) {
  const char* materials[] = {"Cu", "Al"};
  const char* installations[] = {"raceway or cable", "free air"};
  const char* insulations[] = {"75", "90", "60"};
  std::string schedule = kHeader;
  struct Expected {
    std::string Link;
    std::string Load;
    bool Run;
  };
  std::vector<Expected> expected;
  for (const Material m : kMaterials) {
    for (const Installation i : kInstallations) {
      for (const Insulation t : kInsulations) {
        const StepList ambient = AmbientSteps(t);
        const StepList wires = ConductorSteps(i);
        for (std::size_t a = 0; a < ambient.size(); ++a) {
          for (std::size_t w = 0; w < wires.size(); ++w) {
            const std::string link = "?material=" + std::to_string(CodeNumber(m)) +
                                     "&installation=" + std::to_string(CodeNumber(i)) +
                                     "&insulation=" + std::to_string(CodeNumber(t)) +
                                     "&ambient=" + std::to_string(a) +
                                     "&conductors=" + std::to_string(w) + "&size=0";
            const LookupSession session = Opened(link);
            for (int row = 0; row < SizeCount(session.State); row += 5) {
              const std::int64_t carried = *CarriedNano(session.State, row);
              for (const std::int64_t nano : {carried, carried + 1}) {
                const bool run = (row / 5) % 2 == 1;
                const std::string load = NanoText(nano);
                schedule += "c," + std::string(materials[CodeNumber(m)]) + "," +
                            installations[CodeNumber(i)] + "," + insulations[CodeNumber(t)] + "," +
                            std::to_string(ambient[a].Upto) + "," +
                            std::to_string(wires[w].Upto == kAnyNumber ? 50 : wires[w].Upto) + "," +
                            load + (run ? ",45,m,240,three-phase,2\n" : ",,,,,\n");
                expected.push_back({link, load, run});
              }
            }
          }
        }
      }
    }
  }
  const ScheduleOutput output = SizeSchedule(schedule, '.', Untranslated);
  ASSERT_EQ(output.Problem, "");
  const auto rows = Rows(output.Text);
  ASSERT_EQ(rows.size(), expected.size() + 1);
  for (std::size_t r = 0; r < expected.size(); ++r) {
    const Expected& e = expected[r];
    const std::vector<std::string>& row = rows[r + 1];
    SCOPED_TRACE(e.Link + " load " + e.Load);
    const RunFields run =
        e.Run ? RunFields{"45", LengthUnit::Metres, "240", CircuitKind::ThreePhase, "2"}
              : RunFields{};
    const LoadAnswer answer = SizeForLoad(Opened(e.Link), e.Load, run, Untranslated);
    if (answer.Outcome != LoadOutcome::Found) {
      EXPECT_EQ(row[kSize], "");
      EXPECT_NE(row[kError].find(answer.Message), std::string::npos);
      continue;
    }
    const CalcState& state = answer.Session.State;
    EXPECT_EQ(row[kSize], SizeLabel(answer.Session));
    EXPECT_EQ(row[kCorrected], TypedText(*CarriedNano(state, state.WSIndex), '.'));
    EXPECT_EQ(row[kAmbientFactor], FormatNumber(state.AmbFactor));
    EXPECT_EQ(row[kConductorsFactor], FormatNumber(state.NoOfWFactor));
    EXPECT_EQ(row[kError], "");
    if (e.Run) {
      const auto drop = DropFor(state.MaterCode, state.TempCode, row[kSize],
                                answer.Session.Run->LoadNano, answer.Session.Run->Run);
      EXPECT_EQ(row[kDropPercent], DropText(drop->Percent, '.'));
      EXPECT_EQ(row[kDropVolts], DropText(drop->Volts, '.'));
    } else {
      EXPECT_EQ(row[kGoverns], "");
    }
  }
  EXPECT_EQ(output.Sized + output.Errors, static_cast<int>(expected.size()));
  EXPECT_GT(output.Sized, 1000);
}

// Table 5A's steps at and around their edges, for 75 °C insulation (30, 40, 45 ... 70 °C),
// and the counts of Table 5C and 5B.
TEST(Schedule, AmbientAndCountTakeTheStepThatHoldsThem) {
  struct Case {
    const char* Installation;
    const char* Ambient;
    const char* Conductors;
    // The factors, or the start of the error.
    const char* Expected;
  };
  const Case cases[] = {
      {"raceway", "-10", "3", "1 1"},
      {"raceway", "30", "3", "1 1"},
      {"raceway", "30.5", "3", "0.88 1"},
      {"raceway", "37", "3", "0.88 1"},
      {"raceway", "40", "4", "0.88 0.8"},
      {"raceway", "40.01", "6", "0.82 0.8"},
      {"raceway", "70 °C", "7", "0.35 0.7"},
      {"raceway", "45", "24", "0.82 0.7"},
      {"raceway", "45", "25", "0.82 0.6"},
      {"raceway", "45", "42", "0.82 0.6"},
      {"raceway", "45", "43", "0.82 0.5"},
      {"raceway", "45", "500", "0.82 0.5"},
      {"free air", "30", "1", "1 1"},
      {"free air", "30", "4", "1 0.8"},
      {"raceway", "70.1", "3", "Ambient: above 70 \u00B0C, the last step of Table 5A"},
      {"free air", "30", "5", "Conductors: more than the 4 conductors Table 5B covers"},
      {"raceway", "30", "0", "Conductors: not a whole number"},
      {"raceway", "30", "2.5", "Conductors: not a whole number"},
      {"raceway", "hot", "3", "Ambient: not a temperature"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Installation) + " " + c.Ambient + " " + c.Conductors);
    const std::string text = std::string(kHeader) + "x,Cu," + c.Installation + ",75," + c.Ambient +
                             "," + c.Conductors + ",1,,,,,\n";
    const auto rows = Rows(SizeSchedule(text, '.', Untranslated).Text);
    ASSERT_EQ(rows.size(), 2U);
    const std::string& error = rows[1][kError];
    if (error.empty()) {
      EXPECT_EQ(rows[1][kAmbientFactor] + " " + rows[1][kConductorsFactor], c.Expected);
    } else {
      EXPECT_EQ(error.rfind(c.Expected, 0), 0U) << error;
    }
  }
}

TEST(Schedule, FrenchFilesSemicolonsBomAndQuoting) {
  // A French spreadsheet: semicolons, the decimal comma, French headers in another order,
  // a byte-order mark and CRLF; an unknown column carried through, quoted as it came.
  const std::string text =
      "\xEF\xBB\xBF"
      "Charge;Mat\u00E9riau;Isolant;Installation;Ambiante;Conducteurs;Longueur;Unit\u00E9;"
      "Tension;Type de circuit;Remarque\r\n"
      "62,5;Cu;75 \u00B0C;canalisation ou c\u00E2ble;30;3;30,5;m;240;monophas\u00E9;\"dit "
      "\"\"A\"\"; "
      "cuisine\"\r\n";
  const ScheduleOutput output = SizeSchedule(text, ',', Untranslated);
  ASSERT_EQ(output.Problem, "");
  EXPECT_EQ(output.Text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(output.Text.find("\r\n"), std::string::npos);
  const auto rows = Rows(output.Text.substr(3), ';');
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1][10], "dit \"A\"; cuisine");
  const LookupSession start =
      Opened("?material=0&installation=0&insulation=0&ambient=0&conductors=0&size=0", ',');
  const LoadAnswer answer = SizeForLoad(
      start, "62,5", {"30,5", LengthUnit::Metres, "240", CircuitKind::SinglePhaseOrDc, ""},
      Untranslated);
  EXPECT_EQ(rows[1][11], SizeLabel(answer.Session));
  EXPECT_EQ(rows[1][18], "load");
  EXPECT_NE(rows[1][17].find(','), std::string::npos);  // the drop with the decimal comma
  // Header names in any case and with their units.
  ScheduleColumn column;
  for (const char* name :
       {"LOAD (A)", " load ", "Chute maximale (%)", "UNIT\u00C9", "ambient temperature"}) {
    EXPECT_TRUE(ColumnNamed(name, column)) << name;
  }
  EXPECT_FALSE(ColumnNamed("colour", column));
}

TEST(Schedule, ReadsTheFileInAnyPieces) {
  const std::string text = std::string(kHeader) +
                           "a,Cu,raceway,75,30,3,40,60,m,240,,\n"
                           "\"b\nc\",Al,free air,90,45,2,100,,,,,\n";
  const ScheduleOutput whole = SizeSchedule(text, '.', Untranslated);
  for (std::size_t piece = 1; piece < 8; ++piece) {
    ScheduleStream stream('.', Untranslated);
    std::string out;
    for (std::size_t at = 0; at < text.size(); at += piece)
      out += stream.Feed(text.substr(at, piece));
    out += stream.Finish();
    EXPECT_EQ(out, whole.Text) << piece;
    EXPECT_EQ(stream.Sized(), 2);
  }
}

// What the faces say at the end: the counts grouped as the decimal separator's language groups
// them, so the command line and the page say the same.
TEST(Schedule, TheSummaryGroupsItsCounts) {
  std::string text = kHeader;
  for (int row = 0; row < 1234; ++row) text += "a,Cu,raceway,75,30,3,40,,,,,\n";
  text += "b,Cu,raceway,75,30,3,no load,,,,,\n";
  for (const auto& [decimal, summary] :
       {std::pair{'.', "1,234 circuits sized, 1 with errors"},
        std::pair{',', "1\u00A0234 circuits sized, 1 with errors"}}) {
    ScheduleStream stream(decimal, Untranslated);
    stream.Feed(text);
    stream.Finish();
    EXPECT_EQ(stream.Summary(), summary) << decimal;
  }
}

// A file of one line with no line end is its header, with the separator it uses.
TEST(Schedule, AHeaderWithNoLineEndKeepsItsSeparator) {
  const ScheduleOutput output = SizeSchedule(
      "Circuit;Material;Installation;Insulation;Ambient;Conductors;Load", ',', Untranslated);
  EXPECT_EQ(output.Problem, "");
  EXPECT_EQ(output.Text.rfind(
                "Circuit;Material;Installation;Insulation;Ambient;Conductors;Load;Size;", 0),
            0U)
      << output.Text;
}

TEST(Schedule, BadInputIsNamedWithItsLineAndLosesNothing) {
  struct Case {
    std::string Text;
    // The file's problem, or a row's error.
    const char* Expected;
    int Sized;
  };
  const Case cases[] = {
      {"", "Line 1: the schedule is empty", 0},
      {"\n\n", "Line 1: the schedule is empty", 0},
      {"a,b,c\n1,2,3\n",
       "Line 1: the header names no column for material (mat\u00E9riau), installation, "
       "insulation (isolant), ambient (ambiante), conductors (conducteurs), load (charge).",
       0},
      {"Material,Installation,Insulation,Ambient,Conductors\nCu,raceway,75,30,3\n",
       "Line 1: the header names no column for load (charge).", 0},
      {std::string(kHeader) + "a,Cu,raceway,75,30,3,40,,,,,\n" + std::string("\x00\x01\xff", 3),
       "Line 3: this is not a text file", 1},
      {std::string(kHeader) + "a,Cu,raceway,75,30,3,40,,,,,\n\xC3(\n",
       "Line 3: this is not a text file", 1},
      {std::string(kHeader) + "a,Cu,raceway,75,30,3,40\nb,Cu,raceway,75,30,3,40,,,,,\n",
       "Line 2: 7 fields where the header has 12", 1},
      {std::string(kHeader) + "b,Cu,raceway,75,30,3,40,,,,,\n" + std::string(1001, 'x') +
           ",Cu,raceway,75,30,3,40,,,,,\n",
       "Line 3: a field is longer than 1,000 characters", 1},
      {std::string(kHeader) + "b,Cu,raceway,75,30,3,40,,,,,\n\"c,Cu,raceway,75,30,3,40\n",
       "Line 3: a quote opened on this row never closes", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.substr(0, 60));
    const ScheduleOutput output = SizeSchedule(c.Text, '.', Untranslated);
    EXPECT_EQ(output.Sized, c.Sized);
    if (output.Problem.empty()) {
      EXPECT_NE(output.Text.find(c.Expected), std::string::npos) << output.Text;
      EXPECT_EQ(output.Errors, 1);
    } else {
      EXPECT_EQ(output.Problem.rfind(c.Expected, 0), 0U) << output.Problem;
    }
  }
  // A long field is kept whole in the output.
  const std::string longField(1001, 'x');
  const ScheduleOutput kept = SizeSchedule(
      std::string(kHeader) + longField + ",Cu,raceway,75,30,3,40,,,,,\n", '.', Untranslated);
  EXPECT_NE(kept.Text.find(longField), std::string::npos);
}

TEST(Schedule, NoCellIsRunAsAFormula) {
  const std::string text = std::string(kHeader) +
                           "=1+1,Cu,raceway,75,30,3,40,,,,,\n"
                           "@SUM(A1),Cu,raceway,75,30,3,-5,,,,,\n"
                           "\"\tx\",Cu,raceway,75,30,3,+40,,,,,\n";
  const auto rows = Rows(SizeSchedule(text, '.', Untranslated).Text);
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[1][0], "'=1+1");
  EXPECT_EQ(rows[2][0], "'@SUM(A1)");
  EXPECT_EQ(rows[2][6], "'-5");
  EXPECT_EQ(rows[3][0], "'\tx");
  EXPECT_EQ(rows[3][6], "'+40");
  for (const auto& row : rows) {
    for (const std::string& cell : row) {
      EXPECT_EQ(std::string_view("=+-@\t\r").find(cell.empty() ? 'x' : cell.front()),
                std::string_view::npos)
          << cell;
    }
  }
}

}  // namespace
}  // namespace ampacity
