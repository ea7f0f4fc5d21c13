// The core as the web page sees it: one lookup that owns its state, as the window does, and
// answers in plain JavaScript values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/ampacity_tables.h"
#include "core/calc_state.h"
#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"
#include "core/window_texts.h"

namespace ampacity {
namespace {

using emscripten::val;

// Appends in order to a new array, so an index in JavaScript is the same row as in the vector.
val Strings(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

// Where a factor stands in its list: the list is how a link names it.
int StepIndex(StepList steps, double factor) {
  // The comparison is exact, which works for a factor copied from the list, as the step methods
  // do; one worked out by arithmetic could miss by a rounding error. A factor equal to the third
  // entry gives 2, and of two equal entries the earlier wins.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].Factor == factor) return static_cast<int>(i);
  }
  // A factor that matches no entry gives the same index as the first one.
  return 0;
}

// All methods work on the one state_, and nothing is pushed to the page: after a change the page
// has to ask again for the captions, lists and text it shows.
class Lookup {
 public:
  Lookup() : state_(StartUp()) {}

  // The codes leave as plain numbers through CodeNumber, so the page needs no registered enums.
  int materCode() const { return CodeNumber(state_.MaterCode); }
  int condCode() const { return CodeNumber(state_.CondCode); }
  int tempCode() const { return CodeNumber(state_.TempCode); }
  double ambFactor() const { return state_.AmbFactor; }
  double noOfWFactor() const { return state_.NoOfWFactor; }
  int wsIndex() const { return state_.WSIndex; }
  // The list depends on the insulation code, so the index has meaning only beside the current
  // tempCode and must be read again after cycleInsulation.
  int ambientStep() const { return StepIndex(AmbientSteps(state_.TempCode), state_.AmbFactor); }
  int conductorStep() const {
    return StepIndex(ConductorSteps(state_.CondCode), state_.NoOfWFactor);
  }
  int ambientStepCount() const { return static_cast<int>(AmbientSteps(state_.TempCode).size()); }
  // This count follows the installation code, as ambientStepCount follows the insulation code.
  int conductorStepCount() const {
    return static_cast<int>(ConductorSteps(state_.CondCode).size());
  }

  // A row outside the list selects nothing, as a list does.
  void selectSize(int row) {
    // With 16 labels, rows 0 to 15 are stored as given, while 16 and -5 both become -1. The cast
    // keeps the comparison between signed numbers.
    state_.WSIndex = row >= 0 && row < static_cast<int>(state_.SizeLabels.size()) ? row : -1;
  }

  // The state is moved into the core and replaced by what comes back, so any further fields the
  // core adjusts along with the material arrive in the same step.
  void toggleMaterial() { state_ = ToggleMaterial(std::move(state_)); }
  void toggleInstallation() { state_ = ToggleInstallation(std::move(state_)); }
  void cycleInsulation() { state_ = CycleInsulation(std::move(state_)); }
  // Stores the new factor but only returns the caption. No method gives the current step's caption
  // later, so the page has to keep the returned text.
  std::string nextAmbStep() {
    const AmbStep step = NextAmbStep(state_.TempCode, state_.AmbFactor);
    state_.AmbFactor = step.Factor;
    return std::string(step.Caption);
  }
  std::string nextNoOfWStep() {
    // The current factor tells the core where in the list to go on from, so it must be read before
    // the next line overwrites it.
    const NoOfWStep step = NextNoOfWStep(state_.CondCode, state_.NoOfWFactor);
    state_.NoOfWFactor = step.Factor;
    return std::string(step.Caption);
  }

  std::string materialCaption() const { return std::string(MaterialCaption(state_.MaterCode)); }
  std::string installationCaption() const {
    return std::string(InstallationCaption(state_.CondCode));
  }
  std::string insulationCaption() const { return std::string(InsulationCaption(state_.TempCode)); }
  std::string firstAmbientCaption() const {
    // front() needs a list with at least one entry.
    return std::string(AmbientSteps(state_.TempCode).front().Caption);
  }
  std::string firstConductorCaption() const {
    return std::string(ConductorSteps(state_.CondCode).front().Caption);
  }
  // Empty when the group box keeps the caption it has.
  std::string appliedTablesCaption() const {
    const auto caption =
        AppliedTablesCaption(state_.CondCode, state_.AmbFactor, state_.NoOfWFactor);
    // The caption is optional, and an empty string stands for its absence because the page
    // receives a plain string.
    return caption ? std::string(*caption) : std::string();
  }
  bool showsCorrectedAmpacity() const {
    return ShowsCorrectedAmpacity(state_.AmbFactor, state_.NoOfWFactor);
  }

  val sizeLabels() const { return Strings(state_.SizeLabels); }
  // Every state the lookup reaches has a column; an empty list and caption otherwise.
  val ampacityLabels() const {
    const auto column = LookupColumn(state_.MaterCode, state_.CondCode, state_.TempCode);
    // The empty vector is spelled out so that both branches have the same type and the page gets
    // an array either way.
    return Strings(column ? AmpacityLabels(*column) : std::vector<std::string>());
  }
  std::string windowCaption() const {
    const auto column = LookupColumn(state_.MaterCode, state_.CondCode, state_.TempCode);
    return column ? std::string(WindowCaption(*column)) : std::string();
  }

  // The display's text for the selected size, kept in the state as the window keeps it.
  std::string correctedText(const std::string& decimalSeparator) {
    const auto column = LookupColumn(state_.MaterCode, state_.CondCode, state_.TempCode);
    std::string label;
    // The row is checked against the column in force now, since the column may have changed after
    // the row was chosen. With a Count of 20, row 19 reads the last label, while -1 or 20 leaves
    // the label empty.
    if (column && state_.WSIndex >= 0 && state_.WSIndex < column->Count) {
      label = AmpacityLabels(*column)[static_cast<std::size_t>(state_.WSIndex)];
    }
    // This must come before the text is made, which reads CorectAmp back from the state. With no
    // usable row the core gets an empty label.
    state_.CorectAmp = CorrectedAmpacity(label, state_.AmbFactor, state_.NoOfWFactor);
    return CorrectedAmpacityText(state_.CorectAmp, state_.AmbFactor, state_.NoOfWFactor,
                                 Separator(decimalSeparator));
  }

 private:
  // Only a text of exactly one comma gives a comma; an empty or longer text gives the point.
  static char Separator(const std::string& text) { return text == "," ? ',' : '.'; }

  // The whole of the lookup's state, held by value, so two Lookup objects never affect each other.
  CalcState state_;
};

std::string FormatNumberWith(double value, const std::string& decimalSeparator) {
  // Follows the same rule as Lookup's private Separator, so a change to one belongs in the other
  // as well.
  return FormatNumber(value, decimalSeparator == "," ? ',' : '.');
}

// The fixed English texts, by the names the page asks for them.
val WindowTexts() {
  struct Entry {
    const char* name;
    std::string_view text;
  };
  // The names are the properties the page reads; the order is free, but a repeated name would let
  // the later text replace the earlier.
  static constexpr Entry kEntries[] = {
      {"aboutTitle", kAboutTitle},
      {"aboutBasis", kAboutBasis},
      {"aboutWebsite", kAboutWebsite},
      {"aboutTerms", kAboutTerms},
      {"aboutMaker", kAboutMaker},
      {"baseConditionCaption", kBaseConditionCaption},
      {"startUpCorrectionCaption", kStartUpCorrectionCaption},
      {"startUpAmbientCaption", kStartUpAmbientCaption},
      {"exitCaption", kExitCaption},
      {"aboutCaption", kAboutCaption},
      {"okCaption", kOkCaption},
      {"materialRole", kMaterialRole},
      {"installationRole", kInstallationRole},
      {"insulationRole", kInsulationRole},
      {"ambientRole", kAmbientRole},
      {"conductorsRole", kConductorsRole},
      {"exitRole", kExitRole},
      {"aboutRole", kAboutRole},
      {"sizeListName", kSizeListName},
      {"ampacityListName", kAmpacityListName},
      {"displayName", kDisplayName},
      {"appName", kAppName},
      {"appShortName", kAppShortName},
      {"updateNotice", kUpdateNotice},
      {"updateDismissCaption", kUpdateDismissCaption},
      {"updateDismissName", kUpdateDismissName},
      {"startFailure", kStartFailure},
      {"startFailureReload", kStartFailureReload},
      {"aboutVersion", kAboutVersion},
  };
  val texts = val::object();
  // Each string_view is copied into a std::string, a type embind can turn into a JavaScript
  // string.
  for (const Entry& entry : kEntries) texts.set(entry.name, std::string(entry.text));
  texts.set("website", std::string(AMPACITY_WEBSITE));
  texts.set("version", std::string(AMPACITY_VERSION));
  return texts;
}

}  // namespace
}  // namespace ampacity

EMSCRIPTEN_BINDINGS(ampacity) {
  using ampacity::Lookup;
  // The page makes a Lookup with new and must call delete() on it, as JavaScript does not reliably
  // free the C++ object. A method left out of this list can't be called from the page.
  emscripten::class_<Lookup>("Lookup")
      .constructor<>()
      .function("materCode", &Lookup::materCode)
      .function("condCode", &Lookup::condCode)
      .function("tempCode", &Lookup::tempCode)
      .function("ambFactor", &Lookup::ambFactor)
      .function("noOfWFactor", &Lookup::noOfWFactor)
      .function("wsIndex", &Lookup::wsIndex)
      .function("ambientStep", &Lookup::ambientStep)
      .function("conductorStep", &Lookup::conductorStep)
      .function("ambientStepCount", &Lookup::ambientStepCount)
      .function("conductorStepCount", &Lookup::conductorStepCount)
      .function("selectSize", &Lookup::selectSize)
      .function("toggleMaterial", &Lookup::toggleMaterial)
      .function("toggleInstallation", &Lookup::toggleInstallation)
      .function("cycleInsulation", &Lookup::cycleInsulation)
      .function("nextAmbStep", &Lookup::nextAmbStep)
      .function("nextNoOfWStep", &Lookup::nextNoOfWStep)
      .function("materialCaption", &Lookup::materialCaption)
      .function("installationCaption", &Lookup::installationCaption)
      .function("insulationCaption", &Lookup::insulationCaption)
      .function("firstAmbientCaption", &Lookup::firstAmbientCaption)
      .function("firstConductorCaption", &Lookup::firstConductorCaption)
      .function("appliedTablesCaption", &Lookup::appliedTablesCaption)
      .function("showsCorrectedAmpacity", &Lookup::showsCorrectedAmpacity)
      .function("sizeLabels", &Lookup::sizeLabels)
      .function("ampacityLabels", &Lookup::ampacityLabels)
      .function("windowCaption", &Lookup::windowCaption)
      .function("correctedText", &Lookup::correctedText);
  // These two need no Lookup, so the page can call them before it has made one.
  emscripten::function("formatNumber", &ampacity::FormatNumberWith);
  emscripten::function("windowTexts", &ampacity::WindowTexts);
}
