#pragma once

#include <string_view>

#include "core/translatable.h"

namespace ampacity {

// The fixed texts of the lookup that no table or step list holds, in English; each front end
// translates them the way it translates the core's captions.

// The message of the About button, in its parts: each is translated on its own, so the line
// feeds between them stay the program's. %1 in the second is the address of the web site.
//: Title of the About message
inline constexpr std::string_view kAboutTitle = AMPACITY_TEXT("Ampacity", "About Kovrel");
//: First paragraph of the About message
inline constexpr std::string_view kAboutBasis = AMPACITY_TEXT(
    "Ampacity",
    "The ampacities and correction factors shown here come from the 2002\u00A0"
    "Canadian Electrical Code, Part I, Tables 1 to 4 and 5A to 5C. Where this program and the "
    "Code differ, the Code prevails.");
//: %1 is the address of the web site
inline constexpr std::string_view kAboutWebsite =
    AMPACITY_TEXT("Ampacity", "Visit our web site at %1 to download more software.");
//: Straight quotes, as in the English
inline constexpr std::string_view kAboutTerms = AMPACITY_TEXT(
    "Ampacity",
    "This is free software under the MIT License, provided \"as is\", without warranty of any "
    "kind.");
inline constexpr std::string_view kAboutMaker =
    AMPACITY_TEXT("Ampacity", "Kovrel Ampacity is made by Kovrel.");

// Captions the window starts with and keeps.
//: Left group box; the table values hold for this ambient
inline constexpr std::string_view kBaseConditionCaption =
    AMPACITY_TEXT("Ampacity", "For 30°C Ambient Temp.");
//: Right group box at start-up
inline constexpr std::string_view kStartUpCorrectionCaption =
    AMPACITY_TEXT("Ampacity", "Correction factors");
// Only the start-up caption has the trailing blank.
//: Ambient button at start-up, with its trailing blank
inline constexpr std::string_view kStartUpAmbientCaption =
    AMPACITY_TEXT("Ampacity", "Ambient 30°C ");
//: Exit button, 32 px at most; also its accessible name
inline constexpr std::string_view kExitCaption = AMPACITY_TEXT("Ampacity", "Exit");
//: About button, letter-spaced; two blanks between the words
inline constexpr std::string_view kAboutCaption = AMPACITY_TEXT("Ampacity", "A b o u t");
// What the display holds until the first tick writes it, hidden until then: never translated.
inline constexpr std::string_view kStartUpDisplayText = "=15A (I \u00D7 1 \u00D7 1)";
// The one button of the About message.
//: The one button of the About message in the browser
inline constexpr std::string_view kOkCaption = AMPACITY_TEXT("Ampacity", "OK");

// What a screen reader calls each control; a button's name is its role and its caption.
//: Accessible name
inline constexpr std::string_view kMaterialRole = AMPACITY_TEXT("Ampacity", "Conductor material");
//: Accessible name
inline constexpr std::string_view kInstallationRole = AMPACITY_TEXT("Ampacity", "Installation");
//: Accessible name
inline constexpr std::string_view kInsulationRole = AMPACITY_TEXT("Ampacity", "Insulation rating");
//: Accessible name
inline constexpr std::string_view kAmbientRole = AMPACITY_TEXT("Ampacity", "Ambient temperature");
//: Accessible name
inline constexpr std::string_view kConductorsRole =
    AMPACITY_TEXT("Ampacity", "Number of conductors");
// The caption itself, so the catalogue has the one entry for both.
inline constexpr std::string_view kExitRole = kExitCaption;
//: Accessible name
inline constexpr std::string_view kAboutRole = AMPACITY_TEXT("Ampacity", "About");
//: Accessible name
inline constexpr std::string_view kSizeListName = AMPACITY_TEXT("Ampacity", "Conductor size");
//: Accessible name
inline constexpr std::string_view kAmpacityListName =
    AMPACITY_TEXT("Ampacity", "Allowable ampacity");
//: Accessible name
inline constexpr std::string_view kDisplayName = AMPACITY_TEXT("Ampacity", "Corrected ampacity");

// What an installed copy is called on a phone's home screen and in its app list.
//: Name of the installed web app
inline constexpr std::string_view kAppName = AMPACITY_TEXT("Ampacity", "Kovrel Ampacity");
//: Short name of the installed web app, under its icon
inline constexpr std::string_view kAppShortName = AMPACITY_TEXT("Ampacity", "Ampacity");

// The smallest size for a load: the desktop's dialog and the page's field.
//: Context menu entry that opens the load dialog
inline constexpr std::string_view kSizeForLoadAction =
    AMPACITY_TEXT("Ampacity", "Smallest size for a load\u2026");
//: Title of the load dialog
inline constexpr std::string_view kSizeForLoadTitle =
    AMPACITY_TEXT("Ampacity", "Smallest size for a load");
//: Label of the load field, in amperes
inline constexpr std::string_view kLoadFieldName = AMPACITY_TEXT("Ampacity", "Load (A)");
//: Button beside the load field on the page
inline constexpr std::string_view kFindSizeCaption = AMPACITY_TEXT("Ampacity", "Find size");
//: Name of the status that gives the size found
inline constexpr std::string_view kSizeForLoadStatusName =
    AMPACITY_TEXT("Ampacity", "Size for the load");
//: Button of the load dialog
inline constexpr std::string_view kCancelCaption = AMPACITY_TEXT("Ampacity", "Cancel");
// %1 the load, %2 the size, %3 what it carries under the conditions in force.
//: %1 the load, %2 the size, %3 its corrected ampacity
inline constexpr std::string_view kSizeFound =
    AMPACITY_TEXT("Ampacity", "Smallest size for %1 A: %2, which carries %3 A");
// %1 the table, %2 the load, %3 the ambient step, %4 the conductor step.
//: %1 the table number, %2 the load, %3 the ambient step, %4 the conductor step
inline constexpr std::string_view kNoSizeCarries =
    AMPACITY_TEXT("Ampacity", "No conductor in Table %1 carries %2 A at %3 with %4");
//: The load field was empty
inline constexpr std::string_view kLoadEmpty =
    AMPACITY_TEXT("Ampacity", "Type the load in amperes.");
// %1 a number written as the user's language writes it.
//: %1 an example number
inline constexpr std::string_view kLoadNotANumber =
    AMPACITY_TEXT("Ampacity", "That is not a load: type a number of amperes, such as %1.");
//: 1,500 or 1.500
inline constexpr std::string_view kLoadAmbiguous = AMPACITY_TEXT(
    "Ampacity", "That number can be read two ways: type it without a thousands separator.");
inline constexpr std::string_view kLoadNotPositive =
    AMPACITY_TEXT("Ampacity", "The load must be more than 0 A.");
// %1 the largest load.
//: %1 the largest load
inline constexpr std::string_view kLoadTooLarge =
    AMPACITY_TEXT("Ampacity", "The load must be at most %1 A.");
// %1 the most characters a field takes.
//: %1 the most characters a field takes
inline constexpr std::string_view kLoadTooLong =
    AMPACITY_TEXT("Ampacity", "The load is too long: type at most %1 characters.");

// The run the load is carried over, in the same dialog and form.
//: Label of the run's one-way length
inline constexpr std::string_view kRunLengthFieldName =
    AMPACITY_TEXT("Ampacity", "Length of the run");
//: Label of the length's unit choice
inline constexpr std::string_view kRunUnitFieldName = AMPACITY_TEXT("Ampacity", "Length unit");
//: Unit: metres
inline constexpr std::string_view kMetresCaption = AMPACITY_TEXT("Ampacity", "m");
//: Unit: feet
inline constexpr std::string_view kFeetCaption = AMPACITY_TEXT("Ampacity", "ft");
//: Label of the circuit's nominal voltage field, in volts
inline constexpr std::string_view kVoltageFieldName = AMPACITY_TEXT("Ampacity", "Voltage (V)");
//: Label of the circuit choice
inline constexpr std::string_view kCircuitFieldName = AMPACITY_TEXT("Ampacity", "Circuit");
//: Circuit: two conductors carry the current
inline constexpr std::string_view kSinglePhaseCaption =
    AMPACITY_TEXT("Ampacity", "Single-phase or DC");
//: Circuit: three conductors share the current
inline constexpr std::string_view kThreePhaseCaption = AMPACITY_TEXT("Ampacity", "Three-phase");
//: Label of the voltage drop limit, in percent
inline constexpr std::string_view kDropLimitFieldName = AMPACITY_TEXT("Ampacity", "Drop limit (%)");
// %1 the load, %2 and %3 the length and its unit, %4 the voltage, %5 the size, %6 what it
// carries, %7 and %8 the drop in volts and percent, %9 the conductor's temperature.
//: %1 the load, %2 %3 the length and unit, %4 the voltage, %5 the size, %6 what it carries, %7 %8
//: the drop in V and %, %9 the conductor's temperature
inline constexpr std::string_view kRunLoadGoverns = AMPACITY_TEXT(
    "Ampacity",
    "For %1 A, %2 %3 away at %4 V: %5, which carries %6 A. The load governs: the drop is %7 V "
    "(%8 %), from the DC resistance at %9 °C.");
// %1 to %5 as above, %6 and %7 the drop in volts and percent, %8 the temperature, %9 the size
// the load alone would take.
//: %1 the load, %2 %3 the length and unit, %4 the voltage, %5 the size, %6 %7 the drop in V and %,
//: %8 the conductor's temperature, %9 the size for the load alone
inline constexpr std::string_view kRunDropGoverns = AMPACITY_TEXT(
    "Ampacity",
    "For %1 A, %2 %3 away at %4 V: %5, because of the voltage drop: %6 V (%7 %), from the DC "
    "resistance at %8 °C. The load alone would take %9.");
// %1 the table, %2 the load, %3 and %4 the length and its unit, %5 the voltage, %6 the limit,
// %7 the largest size, %8 its drop in percent, %9 how far that is over the limit.
//: %1 the table, %2 the load, %3 %4 the length and unit, %5 the voltage, %6 the limit, %7 the
//: largest size, %8 its drop in %, %9 how far over the limit
inline constexpr std::string_view kRunNoSizeWithinLimit = AMPACITY_TEXT(
    "Ampacity",
    "No conductor in Table %1 keeps the drop for %2 A, %3 %4 away at %5 V within %6 %: at %7 "
    "it is %8 %, %9 % over the limit.");
//: Note after a drop for a size above 4/0 AWG
inline constexpr std::string_view kReactanceNote = AMPACITY_TEXT(
    "Ampacity",
    "On an AC circuit, the conductors' reactance makes the real drop larger than this figure.");
// %1 an example written as the user's language writes numbers.
//: %1 an example length
inline constexpr std::string_view kLengthNotANumber =
    AMPACITY_TEXT("Ampacity", "That is not a length: type the run's one-way length, such as %1.");
inline constexpr std::string_view kLengthAmbiguous = AMPACITY_TEXT(
    "Ampacity", "The length can be read two ways: type it without a thousands separator.");
// %1 the unit chosen.
//: %1 the unit chosen
inline constexpr std::string_view kLengthNotPositive =
    AMPACITY_TEXT("Ampacity", "The length must be more than 0 %1.");
// %1 the longest length, %2 its unit.
//: %1 the longest length, %2 its unit
inline constexpr std::string_view kLengthTooLarge =
    AMPACITY_TEXT("Ampacity", "The length must be at most %1 %2.");
// %1 the unit typed, %2 the unit chosen.
//: %1 the unit typed, %2 the unit chosen
inline constexpr std::string_view kLengthOtherUnit = AMPACITY_TEXT(
    "Ampacity",
    "The length is typed in %1, but the unit chosen is %2: choose %1, or type the length "
    "without its unit.");
// %1 the most characters a field takes.
//: %1 the most characters a field takes
inline constexpr std::string_view kLengthTooLong =
    AMPACITY_TEXT("Ampacity", "The length is too long: type at most %1 characters.");
//: %1 the most characters a field takes
inline constexpr std::string_view kVoltageTooLong =
    AMPACITY_TEXT("Ampacity", "The voltage is too long: type at most %1 characters.");
//: %1 the most characters a field takes
inline constexpr std::string_view kLimitTooLong =
    AMPACITY_TEXT("Ampacity", "The drop limit is too long: type at most %1 characters.");
inline constexpr std::string_view kVoltageEmpty =
    AMPACITY_TEXT("Ampacity", "Type the circuit's voltage in volts.");
//: %1 an example voltage
inline constexpr std::string_view kVoltageNotANumber =
    AMPACITY_TEXT("Ampacity", "That is not a voltage: type a number of volts, such as %1.");
inline constexpr std::string_view kVoltageAmbiguous = AMPACITY_TEXT(
    "Ampacity", "The voltage can be read two ways: type it without a thousands separator.");
// %1 the largest voltage.
//: %1 the largest voltage
inline constexpr std::string_view kVoltageOutOfRange =
    AMPACITY_TEXT("Ampacity", "The voltage must be from 1 to %1 V.");
//: %1 an example limit
inline constexpr std::string_view kLimitNotANumber =
    AMPACITY_TEXT("Ampacity", "That is not a drop limit: type a percentage, such as %1.");
inline constexpr std::string_view kLimitAmbiguous = AMPACITY_TEXT(
    "Ampacity", "The drop limit can be read two ways: type it without a thousands separator.");
// %1 the largest limit.
//: %1 the largest limit
inline constexpr std::string_view kLimitOutOfRange =
    AMPACITY_TEXT("Ampacity", "The drop limit must be more than 0 % and at most %1 %.");

// The record of a lookup, and what copies, shares and prints it.
//: Context menu entry and page button: copies the record of the lookup
inline constexpr std::string_view kCopyLookupCaption = AMPACITY_TEXT("Ampacity", "Copy lookup");
//: Context menu entry: prints the record of the lookup
inline constexpr std::string_view kPrintLookupAction =
    AMPACITY_TEXT("Ampacity", "Print lookup\u2026");
//: Page button: shares the record of the lookup
inline constexpr std::string_view kShareCaption = AMPACITY_TEXT("Ampacity", "Share");
//: Page button: prints the record of the lookup
inline constexpr std::string_view kPrintCaption = AMPACITY_TEXT("Ampacity", "Print");
//: Status after the record was copied
inline constexpr std::string_view kLookupCopied = AMPACITY_TEXT("Ampacity", "Lookup copied");
// Where the browser refuses the clipboard.
//: Status when the browser refused the clipboard
inline constexpr std::string_view kLookupNotCopied =
    AMPACITY_TEXT("Ampacity", "The lookup could not be copied");
// Where the print module is missing or the print failed.
//: Message box when printing failed
inline constexpr std::string_view kLookupNotPrinted =
    AMPACITY_TEXT("Ampacity", "The lookup could not be printed.");
//: Name of the status about the record
inline constexpr std::string_view kRecordStatusName = AMPACITY_TEXT("Ampacity", "Lookup record");

// The record's lines; %1, %2 and %3 are filled in by the core.
//: Record: the code edition
inline constexpr std::string_view kRecordCode =
    AMPACITY_TEXT("Ampacity", "2002 Canadian Electrical Code, Part I");
//: Record: %1 the table number, %2 what it covers
inline constexpr std::string_view kRecordTable = AMPACITY_TEXT("Ampacity", "Table %1: %2");
//: Record: what Table 2 covers
inline constexpr std::string_view kRecordCopperRaceway =
    AMPACITY_TEXT("Ampacity", "copper conductors in raceway or cable");
//: Record: what Table 1 covers
inline constexpr std::string_view kRecordCopperFreeAir =
    AMPACITY_TEXT("Ampacity", "copper conductors in free air");
//: Record: what Table 4 covers
inline constexpr std::string_view kRecordAluminumRaceway =
    AMPACITY_TEXT("Ampacity", "aluminum conductors in raceway or cable");
//: Record: what Table 3 covers
inline constexpr std::string_view kRecordAluminumFreeAir =
    AMPACITY_TEXT("Ampacity", "aluminum conductors in free air");
//: Record: %1 the insulation rating
inline constexpr std::string_view kRecordInsulation =
    AMPACITY_TEXT("Ampacity", "Insulation rated %1");
//: Record: insulation rating
inline constexpr std::string_view kRecordRated60 = AMPACITY_TEXT("Ampacity", "60°C");
//: Record: insulation rating
inline constexpr std::string_view kRecordRated75 = AMPACITY_TEXT("Ampacity", "75°C");
//: Record: insulation rating
inline constexpr std::string_view kRecordRated90 = AMPACITY_TEXT("Ampacity", "90°C");
//: Record: the size
inline constexpr std::string_view kRecordSize = AMPACITY_TEXT("Ampacity", "Size: %1");
//: Record: no size chosen
inline constexpr std::string_view kRecordNoSize = AMPACITY_TEXT("Ampacity", "Size: none chosen");
//: Record: %1 the table number, %2 the ampacity
inline constexpr std::string_view kRecordAmpacity =
    AMPACITY_TEXT("Ampacity", "Allowable ampacity, Table %1: %2 A");
//: Record: %1 the table, %2 the step, %3 the factor
inline constexpr std::string_view kRecordAmbient =
    AMPACITY_TEXT("Ampacity", "Ambient temperature, Table %1, %2: \u00D7 %3");
//: Record: %1 the table, %2 the step
inline constexpr std::string_view kRecordAmbientNone =
    AMPACITY_TEXT("Ampacity", "Ambient temperature, Table %1, %2: not applied");
//: Record: %1 the table, %2 the step, %3 the factor
inline constexpr std::string_view kRecordConductors =
    AMPACITY_TEXT("Ampacity", "Number of conductors, Table %1, %2: \u00D7 %3");
//: Record: %1 the table, %2 the step
inline constexpr std::string_view kRecordConductorsNone =
    AMPACITY_TEXT("Ampacity", "Number of conductors, Table %1, %2: not applied");
//: Record: %1 as the display writes it
inline constexpr std::string_view kRecordCorrected =
    AMPACITY_TEXT("Ampacity", "Corrected ampacity: %1");
//: Record: %1 the link to the page
inline constexpr std::string_view kRecordLink = AMPACITY_TEXT("Ampacity", "Open this lookup: %1");

// The record's lines for a run, when one was given.
// %1 and %2 the length and its unit, %3 the voltage, %4 the circuit, %5 the limit.
//: Record: %1 %2 the length and unit, %3 the voltage, %4 the circuit, %5 the limit
inline constexpr std::string_view kRecordRun =
    AMPACITY_TEXT("Ampacity", "Run: %1 %2 one way, %3 V, %4, drop limit %5 %");
//: Record: %1 the load
inline constexpr std::string_view kRecordLoad = AMPACITY_TEXT("Ampacity", "Load: %1 A");
// %1 the temperature, %2 the resistance, %3 its unit.
//: Record: %1 the temperature, %2 the resistance, %3 its unit
inline constexpr std::string_view kRecordResistance =
    AMPACITY_TEXT("Ampacity", "DC resistance at %1 °C: %2 %3");
//: Ohms per kilometre
inline constexpr std::string_view kOhmsPerKilometre = AMPACITY_TEXT("Ampacity", "\u03A9/km");
//: Ohms per thousand feet
inline constexpr std::string_view kOhmsPerThousandFeet =
    AMPACITY_TEXT("Ampacity", "\u03A9/1000 ft");
// %1 and %2 the drop in volts and percent.
//: Record: %1 %2 the drop in V and %
inline constexpr std::string_view kRecordDrop =
    AMPACITY_TEXT("Ampacity", "Voltage drop: %1 V (%2 %)");
// %1 the limit, %2 and %3 the length and its unit.
//: Record: %1 the limit, %2 %3 the length and unit
inline constexpr std::string_view kRecordLongestRun =
    AMPACITY_TEXT("Ampacity", "Longest run within %1 %: %2 %3");
// %1 the size.
//: Record: %1 the size
inline constexpr std::string_view kRecordLoadGoverns =
    AMPACITY_TEXT("Ampacity", "Smallest size for the load and the run: %1; the load governs");
// %1 the size, %2 the size the load alone would take.
//: Record: %1 the size, %2 the size for the load alone
inline constexpr std::string_view kRecordDropGoverns = AMPACITY_TEXT(
    "Ampacity",
    "Smallest size for the load and the run: %1, because of the voltage drop; the load alone "
    "would take %2");
//: Record
inline constexpr std::string_view kRecordNoSizeForRun =
    AMPACITY_TEXT("Ampacity", "Smallest size for the load and the run: none in this table");

// The page's help, under its own heading.
//: Heading of the page's help
inline constexpr std::string_view kHelpCaption = AMPACITY_TEXT("Ampacity", "Help");
//: The page's help
inline constexpr std::string_view kHelpText = AMPACITY_TEXT(
    "Ampacity",
    "Step through the conditions with the five buttons, and choose a size or an ampacity: the "
    "two lists follow each other. Type a load in Load (A) and press Enter or Find size for the "
    "smallest size that carries it under the conditions in force. For a run, give its one-way "
    "length, the voltage and the circuit as well: the size found then also keeps the voltage "
    "drop within the limit, figured from the conductors' DC resistance at the insulation's "
    "rating, and the answer says which limit governs. 3 % is the usual limit for one circuit; "
    "you choose the limit. Copy lookup copies a record "
    "of the lookup to show the inspector, with its link; Share sends it, and Print prints it "
    "on one page.");

// The web page's own notices. The start-up failure is shown where the core itself could not be
// loaded, so the site's build writes it into the page in both languages.
//: The web page's notice of a new version, on its button
inline constexpr std::string_view kUpdateNotice =
    AMPACITY_TEXT("Ampacity", "A new version is ready \u2014 Reload");
//: The button that closes the notice of a new version
inline constexpr std::string_view kUpdateDismissCaption = AMPACITY_TEXT("Ampacity", "\u00D7");
//: What a screen reader calls the button that closes the notice of a new version
inline constexpr std::string_view kUpdateDismissName = AMPACITY_TEXT("Ampacity", "Dismiss");
//: The web page, when it cannot start
inline constexpr std::string_view kStartFailure = AMPACITY_TEXT(
    "Ampacity",
    "Kovrel Ampacity cannot start: its files could not be loaded, from this device or from the "
    "network. Open it once while online; after that it also works offline.");
//: The web page's button that tries to start it again
inline constexpr std::string_view kStartFailureReload = AMPACITY_TEXT("Ampacity", "Reload");
// %1 is the version of the release, the same as the desktop program's.
//: Beside the About message; %1 is the version number
inline constexpr std::string_view kAboutVersion = AMPACITY_TEXT("Ampacity", "Version %1");
// A link the page opens short of what it names; said until the lookup first changes.
//: Page status: the link opened could not be read, so the lookup shown is the start
inline constexpr std::string_view kLinkNotOpened =
    AMPACITY_TEXT("Ampacity", "This link names no lookup this tool can open; the start is shown");
//: Page status: the link's lookup opened, but not its run
inline constexpr std::string_view kLinkRunNotOpened = AMPACITY_TEXT(
    "Ampacity", "This link names a run this tool cannot read; the lookup is shown without it");
// What a page printed before the core is there prints instead of the record; the site's build
// writes it into the page in both languages.
//: What the page prints when it is printed before it has loaded
inline constexpr std::string_view kRecordLoading =
    AMPACITY_TEXT("Ampacity", "The lookup is still loading.");

// The page's schedule: a spreadsheet's circuits sized at once, read on the device.
//: Heading of the page's schedule section
inline constexpr std::string_view kScheduleCaption = AMPACITY_TEXT("Ampacity", "Schedule");
//: The page's schedule section: what it does with a file
inline constexpr std::string_view kScheduleHint = AMPACITY_TEXT(
    "Ampacity",
    "Open a CSV file of circuits with a header row, or drop one here: each row is sized as the "
    "lookup sizes one load. The file is read on this device and sent nowhere.");
//: Page button: chooses a CSV file of circuits
inline constexpr std::string_view kOpenScheduleCaption =
    AMPACITY_TEXT("Ampacity", "Open a schedule");
//: Page button: saves the schedule's results as CSV
inline constexpr std::string_view kDownloadResultsCaption =
    AMPACITY_TEXT("Ampacity", "Download results");
//: Name of the status that sums up the schedule
inline constexpr std::string_view kScheduleStatusName =
    AMPACITY_TEXT("Ampacity", "Schedule summary");
//: Name of the status that says why a file cannot be read as a schedule
inline constexpr std::string_view kScheduleProblemName =
    AMPACITY_TEXT("Ampacity", "Schedule problem");
// %1 the file's name.
//: Caption of the schedule's table; %1 the file's name
inline constexpr std::string_view kScheduleTableCaption =
    AMPACITY_TEXT("Ampacity", "Results for %1");
// The name of the file of results; %1 the name of the file opened, without its extension.
//: Name of the file of results; %1 the name of the file opened. Letters without accents: a browser
//: on a system without a UTF-8 locale renames a file whose name has others
inline constexpr std::string_view kScheduleDownloadName = AMPACITY_TEXT("Ampacity", "%1-sized.csv");
// Where the browser could not read the file at all.
//: The page's schedule: the browser could not read the file chosen
inline constexpr std::string_view kScheduleNotRead =
    AMPACITY_TEXT("Ampacity", "The file could not be read.");
// The table shows this many rows at most; the file of results has them all.
inline constexpr int kScheduleRowsShown = 500;
// %1 the rows shown, %2 all the rows.
//: Under the schedule's table when it shows only some rows
inline constexpr std::string_view kScheduleRowsNote =
    AMPACITY_TEXT("Ampacity", "The first %1 of %2 rows are shown; Download results has them all.");

}  // namespace ampacity
