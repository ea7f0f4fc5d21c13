// The core's lookup session for the web page, through embind: each call forwards to the core
// and each answer is a plain JavaScript value. Nothing here decides anything.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/circuit_run.h"
#include "core/corrected_ampacity.h"
#include "core/interface_language.h"
#include "core/load_size.h"
#include "core/lookup_record.h"
#include "core/lookup_session.h"
#include "core/message_text.h"
#include "core/schedule.h"
#include "core/schedule_texts.h"
#include "core/spoken_name.h"
#include "core/window_texts.h"

namespace ampacity {
namespace {

using emscripten::val;

// Builds a real JavaScript array by pushing the texts in order, so the page can use it without a
// registered vector type. An empty vector gives an empty array, not null.
val Strings(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

// Each element is converted as a std::string argument would be, so the page has to pass an array
// of strings.
std::vector<std::string> FromStrings(const val& array) {
  return emscripten::vecFromJSArray<std::string>(array);
}

// One instantiation for every key, whatever its length.
template <typename Value>
void Set(val& object, const char* key, const Value& value) {
  object.set(key, value);
}

// Picked over the template when the argument is a std::string_view, a type embind cannot pass by
// itself; the copy into a std::string makes it one it can. A std::string argument matches the
// template exactly and goes there instead.
void Set(val& object, const char* key, std::string_view text) {
  object.set(key, std::string(text));
}

// The result is a snapshot with no tie to the session, so the page has to ask for a new one after
// a call that changes the lookup. The keys are read by name in JavaScript: renaming one here still
// compiles, but leaves the page reading undefined.
val ViewObject(const LookupView& view) {
  val object = val::object();
  Set(object, "windowCaption", view.WindowCaption);
  Set(object, "frame1Caption", view.Frame1Caption);
  Set(object, "frame2Caption", view.Frame2Caption);
  Set(object, "materCaption", view.MaterCaption);
  Set(object, "condCaption", view.CondCaption);
  Set(object, "tempCaption", view.TempCaption);
  Set(object, "ambCaption", view.AmbCaption);
  Set(object, "noOfWCaption", view.NoOfWCaption);
  Set(object, "exitCaption", view.ExitCaption);
  Set(object, "aboutCaption", view.AboutCaption);
  Set(object, "sizeLabels", Strings(view.SizeLabels));
  Set(object, "ampacityLabels", Strings(view.AmpacityLabels));
  Set(object, "sizeRow", view.SizeRow);
  Set(object, "ampacityRow", view.AmpacityRow);
  Set(object, "displayText", view.DisplayText);
  Set(object, "displayShown", view.DisplayShown);
  // The colour is a nested object, so its three parts are filled in before it is attached under
  // one key.
  val colour = val::object();
  Set(colour, "red", view.TextColour.Red);
  Set(colour, "green", view.TextColour.Green);
  Set(colour, "blue", view.TextColour.Blue);
  Set(object, "textColour", colour);
  return object;
}

// The page's catalogue (the parsed fr.json, or {} for English) as the core looks texts up.
Translate CatalogueTranslate(const val& catalogue) {
  // The catalogue is captured by value, which copies the handle and not the JavaScript object.
  // That keeps the object alive as long as the function, which Schedule needs because it stores
  // the function beyond the call that made it.
  return [catalogue](std::string_view english) {
    std::string key(english);
    // A text the catalogue lacks comes back as undefined, which is not a string, so the English
    // text stands. With {} as the catalogue, "." is answered with "." itself. A translation that
    // is present but empty is still a string and is returned empty.
    const val text = catalogue[key];
    return text.isString() ? text.as<std::string>() : key;
  };
}

// Filled by position in Session::sizeForLoad, so the order of the members matters there; the
// bindings below name them for the page.
struct LoadResult {
  LoadOutcome outcome;
  std::string message;
};

// LoadResult's two members plus the input field the core's answer refers to. It too is filled by
// position, in Session::sizeForRun.
struct SizingResult {
  LoadOutcome outcome;
  std::string message;
  SizingField field;
};

// The texts that refill the load's and the run's fields.
val FieldsObject(const SizingFields& fields) {
  // The keys carry the same names, in the same order, as the text and choice parameters of
  // Session::sizeForRun, so the page can refill its form from them.
  val object = val::object();
  Set(object, "load", fields.Load);
  Set(object, "length", fields.Run.Length);
  Set(object, "unit", fields.Run.Unit);
  Set(object, "voltage", fields.Run.Voltage);
  Set(object, "circuit", fields.Run.Circuit);
  Set(object, "limit", fields.Run.Limit);
  return object;
}

// One session, as a window owns one; the separator is the catalogue's translation of ".".
class Session {
 public:
  // The constructor the page calls. The separator arrives as text and is reduced to the single
  // character the core works with.
  explicit Session(const std::string& decimalSeparator)
      : session_(StartSession(DecimalSeparatorFor(decimalSeparator))) {}
  // Wraps a session that already exists, as OpenLinkSession does; it is not bound for the page.
  explicit Session(LookupSession session) : session_(std::move(session)) {}

  // The core takes a session and returns the next one. The result must be assigned back in the
  // same statement, because session_ has been moved from and no longer holds a usable lookup.
  void click(Command command) { session_ = Click(std::move(session_), command); }
  void chooseSize(int row) { session_ = Tick(std::move(session_), LeadingList::Sizes, row); }
  void chooseAmpacity(int row) {
    session_ = Tick(std::move(session_), LeadingList::Ampacities, row);
  }
  val view() const { return ViewObject(View(session_)); }
  std::string link() const { return LinkQuery(session_); }
  LoadResult sizeForLoad(const std::string& typed, const val& catalogue) {
    LoadAnswer answer = SizeForLoad(session_, typed, CatalogueTranslate(catalogue));
    // The answer's session is taken over whatever the outcome, NoSize and BadInput included, so it
    // is the core that decides what a failed lookup leaves behind.
    session_ = std::move(answer.Session);
    return {answer.Outcome, std::move(answer.Message)};
  }
  SizingResult sizeForRun(const std::string& load, const std::string& length, LengthUnit unit,
                          const std::string& voltage, CircuitKind circuit, const std::string& limit,
                          const val& catalogue) {
    // RunFields is filled by position. Length, voltage and limit are all strings, so swapping two
    // of them would compile and give wrong answers without a warning.
    LoadAnswer answer =
        SizeForLoad(session_, load, RunFields{length, unit, voltage, circuit, limit},
                    CatalogueTranslate(catalogue));
    session_ = std::move(answer.Session);
    return {answer.Outcome, std::move(answer.Message), answer.Field};
  }
  // The fields of the run the session holds, or null for none.
  val sizingFields() const {
    // Run is dereferenced only in the branch where it is known to be present. The numbers are
    // written with the session's own separator, so the refilled fields read as its other texts do.
    return session_.Run ? FieldsObject(FieldsOf(*session_.Run, session_.DecimalSeparator))
                        : val::null();
  }
  std::string record(const std::string& pageAddress, const val& catalogue) const {
    return LookupRecord(session_, pageAddress, CatalogueTranslate(catalogue));
  }

 private:
  LookupSession session_;
};

// Bytes as the core wrote them, copied for the page to keep: text handed out as a string
// would lose a leading byte-order mark to the decoder.
val Bytes(const std::string& bytes) {
  // The memory view only points into the module's heap, and the string behind it may be a
  // temporary. Constructing a new Uint8Array from the view copies the bytes, so the page's array
  // survives both the string's end and a growth of the heap. The cast to unsigned char makes the
  // view one of bytes from 0 to 255.
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(),
                                          reinterpret_cast<const unsigned char*>(bytes.data())));
}

// A schedule read a piece at a time (the file's bytes, split anywhere): each piece's output as
// the core writes it, and the fields of up to as many of its lines as the page shows.
class Schedule {
 public:
  Schedule(const val& catalogue, const std::string& decimalSeparator)
      : tr_(CatalogueTranslate(catalogue)),
        decimal_(DecimalSeparatorFor(decimalSeparator)),
        stream_(decimal_, tr_) {}

  // Pieces must come in file order, followed by finish(). A piece may end inside a multi-byte
  // character, so it should be passed as a byte array, which embind copies unchanged into the
  // string. No count of lines is kept between calls: the page passes how many it still wants each
  // time.
  val feed(const std::string& piece, int linesWanted) {
    return Piece(stream_.Feed(piece), linesWanted);
  }
  // Ending the stream can yield output as well, so it is packed the same way as a fed piece and
  // has to be added to the download.
  val finish(int linesWanted) { return Piece(stream_.Finish(), linesWanted); }
  int sized() const { return stream_.Sized(); }
  int errors() const { return stream_.Errors(); }
  std::string problem() const { return stream_.Problem(); }
  std::string summary() const { return stream_.Summary(); }
  // What the page says under a table that shows only the first rows.
  std::string rowsNote() const {
    // The pattern is translated before it is filled, since the catalogue knows it only with its
    // placeholders. The total counts failed rows too: 120 sized and 5 errors give 125.
    return Fill(tr_(kScheduleRowsNote),
                {GroupedNumber(kScheduleRowsShown, decimal_),
                 GroupedNumber(stream_.Sized() + stream_.Errors(), decimal_)});
  }

 private:
  // The output is whole lines, the header's first, in the separator the header line uses.
  val Piece(const std::string& output, int linesWanted) {
    val piece = val::object();
    piece.set("output", Bytes(output));
    val lines = val::array();
    // Once the page has enough rows, it passes 0 and the output is not parsed again; "lines" is
    // then an empty array, not a missing key.
    if (linesWanted > 0 && !output.empty()) {
      // A new reader for each piece is enough because no line is split between outputs. The
      // separator is asked for here, after the stream has taken the piece, and Finish hands over a
      // last record still held by the reader.
      CsvReader reader(stream_.Separator());
      std::vector<CsvRecord> records;
      reader.Feed(output, records);
      reader.Finish(records);
      // The check above keeps linesWanted positive; a negative value would turn into a huge one in
      // this cast. With 200 records and 50 wanted, 50 are passed on; with 3 records, all 3. The
      // header line counts as one of them.
      const std::size_t count = std::min(records.size(), static_cast<std::size_t>(linesWanted));
      for (std::size_t i = 0; i < count; ++i) lines.call<void>("push", Strings(records[i].Fields));
    }
    piece.set("lines", lines);
    return piece;
  }

  // Members are initialised in the order declared here, and stream_ is built from the other two,
  // so it has to stay last.
  Translate tr_;
  char decimal_;
  ScheduleStream stream_;
};

// The session a link names, or null for a link that names none.
val OpenLinkSession(const std::string& query, const std::string& decimalSeparator) {
  auto session = OpenLink(query, DecimalSeparatorFor(decimalSeparator));
  // The session is moved into an object owned by JavaScript, which the page has to release with
  // delete() as it does one it constructed itself.
  return session ? val(Session(std::move(*session))) : val::null();
}

val Language(const val& preferred) {
  const InterfaceLanguage language = LanguageFor(FromStrings(preferred));
  val object = val::object();
  object.set("code", std::string(LanguageCode(language)));
  object.set("tag", std::string(LanguageTag(language)));
  return object;
}

std::string SpokenNameOf(const std::string& role, const std::string& caption) {
  return SpokenName(role, caption);
}

// Uses the same reduction of the separator as Session and Schedule, so numbers the page formats
// itself match those in the core's texts.
std::string FormatNumberWith(double value, const std::string& decimalSeparator) {
  return FormatNumber(value, DecimalSeparatorFor(decimalSeparator));
}

// A pattern of the page's with its one argument, as the core fills its own.
std::string FillText(const std::string& pattern, const std::string& argument) {
  return Fill(pattern, {argument});
}

// The fixed English texts, by the names the page asks for them.
val WindowTexts() {
  struct Entry {
    const char* name;
    std::string_view text;
  };
  // The order has no meaning, since each entry becomes a property, but a name used twice would
  // keep only the later text.
  static constexpr Entry kEntries[] = {
      {"aboutTitle", kAboutTitle},
      {"aboutBasis", kAboutBasis},
      {"aboutWebsite", kAboutWebsite},
      {"aboutTerms", kAboutTerms},
      {"aboutMaker", kAboutMaker},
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
      {"loadFieldName", kLoadFieldName},
      {"findSizeCaption", kFindSizeCaption},
      {"sizeForLoadStatusName", kSizeForLoadStatusName},
      {"runLengthFieldName", kRunLengthFieldName},
      {"runUnitFieldName", kRunUnitFieldName},
      {"metresCaption", kMetresCaption},
      {"feetCaption", kFeetCaption},
      {"voltageFieldName", kVoltageFieldName},
      {"circuitFieldName", kCircuitFieldName},
      {"singlePhaseCaption", kSinglePhaseCaption},
      {"threePhaseCaption", kThreePhaseCaption},
      {"dropLimitFieldName", kDropLimitFieldName},
      {"copyLookupCaption", kCopyLookupCaption},
      {"shareCaption", kShareCaption},
      {"printCaption", kPrintCaption},
      {"lookupCopied", kLookupCopied},
      {"lookupNotCopied", kLookupNotCopied},
      {"recordStatusName", kRecordStatusName},
      {"helpCaption", kHelpCaption},
      {"helpText", kHelpText},
      {"linkNotOpened", kLinkNotOpened},
      {"linkRunNotOpened", kLinkRunNotOpened},
      {"recordLoading", kRecordLoading},
      {"scheduleCaption", kScheduleCaption},
      {"scheduleHint", kScheduleHint},
      {"openScheduleCaption", kOpenScheduleCaption},
      {"downloadResultsCaption", kDownloadResultsCaption},
      {"scheduleStatusName", kScheduleStatusName},
      {"scheduleProblemName", kScheduleProblemName},
      {"scheduleTableCaption", kScheduleTableCaption},
      {"scheduleDownloadName", kScheduleDownloadName},
      {"scheduleNotRead", kScheduleNotRead},
  };
  val texts = val::object();
  for (const Entry& entry : kEntries) Set(texts, entry.name, entry.text);
  // The explicit string_view selects the overload that copies into a std::string; a bare literal
  // would match the template as a character array.
  Set(texts, "website", std::string_view(AMPACITY_WEBSITE));
  Set(texts, "version", std::string_view(AMPACITY_VERSION));
  // What the limit's field holds at the start.
  Set(texts, "usualDropLimit", std::to_string(kUsualDropLimit));
  return texts;
}

}  // namespace
}  // namespace ampacity

// Runs while the module starts up. The quoted names are the page's interface, and a type used in a
// bound signature must be registered here too, or the call fails at run time, not at compile time.
EMSCRIPTEN_BINDINGS(ampacity) {
  using ampacity::CircuitKind;
  using ampacity::Command;
  using ampacity::LengthUnit;
  using ampacity::LoadOutcome;
  using ampacity::LoadResult;
  using ampacity::Schedule;
  using ampacity::Session;
  using ampacity::SizingField;
  using ampacity::SizingResult;
  emscripten::enum_<Command>("Command")
      .value("Material", Command::Material)
      .value("Installation", Command::Installation)
      .value("Insulation", Command::Insulation)
      .value("Ambient", Command::Ambient)
      .value("Conductors", Command::Conductors);
  // An enumerator added in the core needs a line here as well, or the page has no name to compare
  // it with.
  emscripten::enum_<LoadOutcome>("LoadOutcome")
      .value("Found", LoadOutcome::Found)
      .value("NoSize", LoadOutcome::NoSize)
      .value("BadInput", LoadOutcome::BadInput);
  // A value object crosses as a plain JavaScript object with copied fields, so unlike a Session it
  // needs no delete().
  emscripten::value_object<LoadResult>("LoadResult")
      .field("outcome", &LoadResult::outcome)
      .field("message", &LoadResult::message);
  emscripten::enum_<SizingField>("SizingField")
      .value("None", SizingField::None)
      .value("Load", SizingField::Load)
      .value("Length", SizingField::Length)
      .value("Voltage", SizingField::Voltage)
      .value("Limit", SizingField::Limit);
  emscripten::enum_<LengthUnit>("LengthUnit")
      .value("Metres", LengthUnit::Metres)
      .value("Feet", LengthUnit::Feet);
  emscripten::enum_<CircuitKind>("CircuitKind")
      .value("SinglePhaseOrDc", CircuitKind::SinglePhaseOrDc)
      .value("ThreePhase", CircuitKind::ThreePhase);
  emscripten::value_object<SizingResult>("SizingResult")
      .field("outcome", &SizingResult::outcome)
      .field("message", &SizingResult::message)
      .field("field", &SizingResult::field);
  // Instances live in the module's heap until the page calls delete(); JavaScript's garbage
  // collection alone is not to be relied on for them.
  emscripten::class_<Session>("Session")
      .constructor<const std::string&>()
      .function("click", &Session::click)
      .function("chooseSize", &Session::chooseSize)
      .function("chooseAmpacity", &Session::chooseAmpacity)
      .function("view", &Session::view)
      .function("link", &Session::link)
      .function("sizeForLoad", &Session::sizeForLoad)
      .function("sizeForRun", &Session::sizeForRun)
      .function("sizingFields", &Session::sizingFields)
      .function("record", &Session::record);
  emscripten::class_<Schedule>("Schedule")
      .constructor<const emscripten::val&, const std::string&>()
      .function("feed", &Schedule::feed)
      .function("finish", &Schedule::finish)
      .function("sized", &Schedule::sized)
      .function("errors", &Schedule::errors)
      .function("problem", &Schedule::problem)
      .function("summary", &Schedule::summary)
      .function("rowsNote", &Schedule::rowsNote);
  emscripten::function("openLink", &ampacity::OpenLinkSession);
  emscripten::function("fillText", &ampacity::FillText);
  // The same constant goes into Schedule::rowsNote, so the page's row limit and the note under the
  // table cannot disagree.
  emscripten::constant("scheduleRowsShown", ampacity::kScheduleRowsShown);
  emscripten::function("languageFor", &ampacity::Language);
  emscripten::function("spokenName", &ampacity::SpokenNameOf);
  emscripten::function("formatNumber", &ampacity::FormatNumberWith);
  emscripten::function("windowTexts", &ampacity::WindowTexts);
}
