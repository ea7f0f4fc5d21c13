// Everything the web page can show, from the native core's session, one line per fact, in the
// order the wasm dump (web/tests/parity.test.mjs) drives the same session through the
// bindings. Then random numbers in both forms of the display, which the wasm dump reads back
// and formats.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"
#include "core/load_size.h"
#include "core/lookup_record.h"
#include "core/lookup_session.h"
#include "core/message_text.h"
#include "core/spoken_name.h"
#include "core/window_texts.h"

namespace ampacity {
namespace {

// Prints a tab-separated dump to standard output: first the lookup states, then formatted numbers.
// Each state is reached by replaying button clicks from a fresh session, twice over, so that one
// session with a decimal point and one with a comma stay in step and their texts land side by
// side. Both sessions then go through the list rows, and the rows' views and records are printed,
// followed by answers to typed loads. Sessions are values: a step takes one and hands back the
// next, so nothing is shared between states. The order of loops and columns is part of the output.
LookupSession Reached(char separator, int mater, int cond, int insulationClicks, int ambient,
                      int conductors) {
  LookupSession session = StartSession(separator);
  if (cond == 1) session = Click(std::move(session), Command::Installation);
  for (int i = 0; i < insulationClicks; ++i)
    session = Click(std::move(session), Command::Insulation);
  if (mater == 1) session = Click(std::move(session), Command::Material);
  // These clicks come last because the number of ambient and conductor steps depends on codes that
  // the clicks above settle. DumpStates counts the steps after the same opening clicks.
  for (int i = 0; i < ambient; ++i) session = Click(std::move(session), Command::Ambient);
  for (int i = 0; i < conductors; ++i) session = Click(std::move(session), Command::Conductors);
  return session;
}

// A string_view need not end in a null character, which printf's %s requires, so the text is
// copied. The copy lives until the end of the printf call that uses it.
std::string Text(std::string_view text) {
  return std::string(text);
}

// Gives an empty text for a row outside the list, such as the -1 the row loop starts with. The
// pointer belongs to the labels and must not outlive them.
const char* Row(const std::vector<std::string>& labels, int row) {
  return row >= 0 && row < static_cast<int>(labels.size())
             ? labels[static_cast<std::size_t>(row)].c_str()
             : "";
}

void DumpView(const char* kind, int row, const LookupSession& point, const LookupSession& comma) {
  const LookupView v = View(point);
  // The brackets make blanks at a label's ends, or an empty label, visible in the line. Only the
  // display text is printed for both separators; the other columns come from the point session.
  std::printf("%s\t%d\t%d\t%d\t[%s]\t[%s]\t%s\t%s\t%s\n", kind, row, v.SizeRow, v.AmpacityRow,
              Row(v.SizeLabels, v.SizeRow), Row(v.AmpacityLabels, v.AmpacityRow),
              v.DisplayText.c_str(), View(comma).DisplayText.c_str(), LinkQuery(point).c_str());
}

// The record's lines on one line of the dump.
std::string OneLine(std::string text) {
  // A line feed inside a record would split one fact over several lines.
  for (char& c : text)
    if (c == '\n') c = '|';
  return text;
}

constexpr const char* kPageAddress = "https://example.org/ampacity/";

void DumpRecord(int row, const LookupSession& point, const LookupSession& comma) {
  std::printf("record\t%d\t%s\t%s\n", row,
              OneLine(LookupRecord(point, kPageAddress, Untranslated)).c_str(),
              OneLine(LookupRecord(comma, kPageAddress, Untranslated)).c_str());
}

// Loads around the tables' values, both separators, the limits and what is not a load.
constexpr const char* kLoads[] = {
    "",     "0",     "-1",      "abc",   "1.000", "1,000",       "14.99",   "15",   "15.01",
    "62.5", "62,5",  "65.6",    "65,6",  "100 A", "333.33",      "999.999", "1000", "1 000",
    "3000", "10000", "10000.5", "10001", "1e3",   "0.000000001", " 42A ",
};

// Each load is asked of the same unchanged sessions, so an answer never depends on the load before
// it.
void DumpLoads(const LookupSession& point, const LookupSession& comma) {
  for (const char* typed : kLoads) {
    const LoadAnswer p = SizeForLoad(point, typed, Untranslated);
    const LoadAnswer c = SizeForLoad(comma, typed, Untranslated);
    std::printf("load\t[%s]\t%d\t%d\t%d\t%s\t%d\t%d\t%s\n", typed, static_cast<int>(p.Outcome),
                p.Session.SizeRow, p.Session.AmpacityRow, p.Message.c_str(),
                static_cast<int>(c.Outcome), c.Session.SizeRow, c.Message.c_str());
  }
}

void DumpStates() {
  for (int mater = 0; mater < 2; ++mater) {
    for (int cond = 0; cond < 2; ++cond) {
      for (int clicks = 0; clicks < 3; ++clicks) {
        // Without ambient or conductor clicks, this state serves only to find how many steps of
        // each there are.
        const CalcState base = Reached('.', mater, cond, clicks, 0, 0).State;
        const std::size_t ambientCount = AmbientSteps(base.TempCode).size();
        const std::size_t conductorCount = ConductorSteps(base.CondCode).size();
        std::printf("base\t%d\t%d\t%d\t%zu\t%zu\n", mater, cond, clicks, ambientCount,
                    conductorCount);
        for (std::size_t a = 0; a < ambientCount; ++a) {
          for (std::size_t w = 0; w < conductorCount; ++w) {
            const int ambient = static_cast<int>(a);
            const int conductors = static_cast<int>(w);
            LookupSession point = Reached('.', mater, cond, clicks, ambient, conductors);
            LookupSession comma = Reached(',', mater, cond, clicks, ambient, conductors);
            const LookupView v = View(point);
            std::printf(
                "state\t%zu\t%zu\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%d\t%d,%d,%d\t%zu\t%zu\n",
                a, w, Text(v.WindowCaption).c_str(), Text(v.Frame1Caption).c_str(),
                Text(v.Frame2Caption).c_str(), SpokenName(kMaterialRole, v.MaterCaption).c_str(),
                SpokenName(kInstallationRole, v.CondCaption).c_str(),
                SpokenName(kInsulationRole, v.TempCaption).c_str(),
                SpokenName(kAmbientRole, v.AmbCaption).c_str(),
                SpokenName(kConductorsRole, v.NoOfWCaption).c_str(),
                SpokenName(kExitRole, v.ExitCaption).c_str(),
                SpokenName(kAboutRole, v.AboutCaption).c_str(), v.DisplayShown ? 1 : 0,
                v.TextColour.Red, v.TextColour.Green, v.TextColour.Blue, v.SizeLabels.size(),
                v.AmpacityLabels.size());
            // Starts at -1 to cover a list with no row chosen. The cast keeps the comparison
            // signed; against an unsigned size, -1 would become huge and the loop would never run.
            for (int row = -1; row < static_cast<int>(v.SizeLabels.size()); ++row) {
              point = Tick(std::move(point), LeadingList::Sizes, row);
              comma = Tick(std::move(comma), LeadingList::Sizes, row);
              DumpView("size", row, point, comma);
              DumpRecord(row, point, comma);
              // The other list now leads with the same row number, on the session the size list
              // has just left. The sessions carry on from row to row, so reordering these ticks
              // changes what is tested.
              point = Tick(std::move(point), LeadingList::Ampacities, row);
              comma = Tick(std::move(comma), LeadingList::Ampacities, row);
              DumpView("ampacity", row, point, comma);
            }
            // Runs after the row loop, so the loads start from the sessions as the last row left
            // them.
            DumpLoads(point, comma);
          }
        }
      }
    }
  }
}

// Whole and hundredths of amperes, factors, and doubles of every magnitude from raw bits.
double RandomNumber(std::mt19937_64& random, int kind) {
  switch (kind % 3) {
    case 0:
      // From 0 to 19999.99 in steps of a hundredth.
      return static_cast<double>(random() % 2000000) / 100;
    case 1:
      // Dropping 11 of 64 bits leaves 53, which a double holds exactly; the exponent then scales
      // by a power of two from -150 to 49.
      return std::ldexp(static_cast<double>(random() >> 11),
                        static_cast<int>(random() % 200) - 150);
    default: {
      // Bit patterns that are infinite or not a number are drawn again. Negative and very small
      // values stay in.
      for (;;) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) return value;
      }
    }
  }
}

void DumpNumbers(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  for (int i = 0; i < count; ++i) {
    const double value = RandomNumber(random, i);
    // Seventeen significant digits are enough to read back exactly the same double.
    std::printf("number\t%.17g\t%s\t%s\n", value, FormatNumber(value, '.').c_str(),
                FormatNumber(value, ',').c_str());
  }
}

}  // namespace
}  // namespace ampacity

int main(int argc, char** argv) {
  // An argument that is not a number gives 0, and then no number lines are printed.
  const int count = argc > 1 ? std::atoi(argv[1]) : 200000;
  ampacity::DumpStates();
  ampacity::DumpNumbers(20021, count);
  return 0;
}
