#pragma once

#include <string_view>

namespace ampacity {

// The fixed texts of the lookup that no table or step list holds, in English; each front end
// translates them the way it translates the core's captions.

// The message of the About button, in its parts: each is translated on its own, so the line
// feeds between them stay the program's. %1 in the second is the address of the web site.
inline constexpr std::string_view kAboutTitle = "About Kovrel";
inline constexpr std::string_view kAboutBasis =
    "The ampacities and correction factors shown here come from the 2002\u00A0Canadian "
    "Electrical Code, Part I, Tables 1 to 4 and 5A to 5C. Where this program and the Code "
    "differ, the Code prevails.";
inline constexpr std::string_view kAboutWebsite =
    "Visit our web site at %1 to download more software.";
inline constexpr std::string_view kAboutTerms =
    "This is free software under the MIT License, provided \"as is\", without warranty of any "
    "kind.";
inline constexpr std::string_view kAboutMaker = "Kovrel Ampacity is made by Kovrel.";

// Captions the window starts with and keeps.
inline constexpr std::string_view kBaseConditionCaption = "For 30\u00B0C Ambient Temp.";
inline constexpr std::string_view kStartUpCorrectionCaption = "Correction factors";
// Only the start-up caption has the trailing blank.
inline constexpr std::string_view kStartUpAmbientCaption = "Ambient 30\u00B0C ";
inline constexpr std::string_view kExitCaption = "Exit";
inline constexpr std::string_view kAboutCaption = "A b o u t";
// What the display holds until the first tick writes it; it is hidden until then.
inline constexpr std::string_view kStartUpDisplayText = "=15A (I \u00D7 1 \u00D7 1)";
// The one button of the About message.
inline constexpr std::string_view kOkCaption = "OK";

// What a screen reader calls each control; a button's name is its role and its caption.
inline constexpr std::string_view kMaterialRole = "Conductor material";
inline constexpr std::string_view kInstallationRole = "Installation";
inline constexpr std::string_view kInsulationRole = "Insulation rating";
inline constexpr std::string_view kAmbientRole = "Ambient temperature";
inline constexpr std::string_view kConductorsRole = "Number of conductors";
inline constexpr std::string_view kExitRole = "Exit";
inline constexpr std::string_view kAboutRole = "About";
inline constexpr std::string_view kSizeListName = "Conductor size";
inline constexpr std::string_view kAmpacityListName = "Allowable ampacity";
inline constexpr std::string_view kDisplayName = "Corrected ampacity";

// What an installed copy is called on a phone's home screen and in its app list.
inline constexpr std::string_view kAppName = "Kovrel Ampacity";
inline constexpr std::string_view kAppShortName = "Ampacity";

// The smallest size for a load: the desktop's dialog and the page's field.
inline constexpr std::string_view kSizeForLoadAction = "Smallest size for a load\u2026";
inline constexpr std::string_view kSizeForLoadTitle = "Smallest size for a load";
inline constexpr std::string_view kLoadFieldName = "Load (A)";
inline constexpr std::string_view kFindSizeCaption = "Find size";
inline constexpr std::string_view kSizeForLoadStatusName = "Size for the load";
inline constexpr std::string_view kCancelCaption = "Cancel";
// %1 the load, %2 the size, %3 what it carries under the conditions in force.
inline constexpr std::string_view kSizeFound = "Smallest size for %1 A: %2, which carries %3 A";
// %1 the table, %2 the load, %3 the ambient step, %4 the conductor step.
inline constexpr std::string_view kNoSizeCarries =
    "No conductor in Table %1 carries %2 A at %3 with %4";
inline constexpr std::string_view kLoadEmpty = "Type the load in amperes.";
// %1 a number written as the user's language writes it.
inline constexpr std::string_view kLoadNotANumber =
    "That is not a load: type a number of amperes, such as %1.";
inline constexpr std::string_view kLoadAmbiguous =
    "That number can be read two ways: type it without a thousands separator.";
inline constexpr std::string_view kLoadNotPositive = "The load must be more than 0 A.";
// %1 the largest load.
inline constexpr std::string_view kLoadTooLarge = "The load must be at most %1 A.";

// The record of a lookup, and what copies, shares and prints it.
inline constexpr std::string_view kCopyLookupCaption = "Copy lookup";
inline constexpr std::string_view kPrintLookupAction = "Print lookup\u2026";
inline constexpr std::string_view kShareCaption = "Share";
inline constexpr std::string_view kPrintCaption = "Print";
inline constexpr std::string_view kLookupCopied = "Lookup copied";
// Where the browser refuses the clipboard.
inline constexpr std::string_view kLookupNotCopied = "The lookup could not be copied";
// Where the print module is missing or the print failed.
inline constexpr std::string_view kLookupNotPrinted = "The lookup could not be printed.";
inline constexpr std::string_view kRecordStatusName = "Lookup record";

// The record's lines; %1, %2 and %3 are filled in by the core.
inline constexpr std::string_view kRecordCode = "2002 Canadian Electrical Code, Part I";
inline constexpr std::string_view kRecordTable = "Table %1: %2";
inline constexpr std::string_view kRecordCopperRaceway = "copper conductors in raceway or cable";
inline constexpr std::string_view kRecordCopperFreeAir = "copper conductors in free air";
inline constexpr std::string_view kRecordAluminumRaceway =
    "aluminum conductors in raceway or cable";
inline constexpr std::string_view kRecordAluminumFreeAir = "aluminum conductors in free air";
inline constexpr std::string_view kRecordInsulation = "Insulation rated %1";
inline constexpr std::string_view kRecordRated60 = "60\u00B0C";
inline constexpr std::string_view kRecordRated75 = "75\u00B0C";
inline constexpr std::string_view kRecordRated90 = "90\u00B0C";
inline constexpr std::string_view kRecordSize = "Size: %1";
inline constexpr std::string_view kRecordNoSize = "Size: none chosen";
inline constexpr std::string_view kRecordAmpacity = "Allowable ampacity, Table %1: %2 A";
inline constexpr std::string_view kRecordAmbient = "Ambient temperature, Table %1, %2: \u00D7 %3";
inline constexpr std::string_view kRecordAmbientNone =
    "Ambient temperature, Table %1, %2: not applied";
inline constexpr std::string_view kRecordConductors =
    "Number of conductors, Table %1, %2: \u00D7 %3";
inline constexpr std::string_view kRecordConductorsNone =
    "Number of conductors, Table %1, %2: not applied";
inline constexpr std::string_view kRecordCorrected = "Corrected ampacity: %1";
inline constexpr std::string_view kRecordLink = "Open this lookup: %1";

// The page's help, under its own heading.
inline constexpr std::string_view kHelpCaption = "Help";
inline constexpr std::string_view kHelpText =
    "Step through the conditions with the five buttons, and choose a size or an ampacity: the "
    "two lists follow each other. Type a load in Load (A) and press Enter or Find size for the "
    "smallest size that carries it under the conditions in force. Copy lookup copies a record "
    "of the lookup to show the inspector, with its link; Share sends it, and Print prints it "
    "on one page.";

// The web page's own notices. The start-up failure is shown where the core itself could not be
// loaded, so the site's build writes it into the page in both languages.
inline constexpr std::string_view kUpdateNotice = "A new version is ready \u2014 Reload";
inline constexpr std::string_view kUpdateDismissCaption = "\u00D7";
inline constexpr std::string_view kUpdateDismissName = "Dismiss";
inline constexpr std::string_view kStartFailure =
    "Kovrel Ampacity cannot start: its files could not be loaded, from this device or from the "
    "network. Open it once while online; after that it also works offline.";
inline constexpr std::string_view kStartFailureReload = "Reload";
// %1 is the version of the release, the same as the desktop program's.
inline constexpr std::string_view kAboutVersion = "Version %1";

// Every pattern the core itself translates, for checking that each has its translation.
inline constexpr std::string_view kCoreTranslatedTexts[] = {
    kSizeFound,
    kNoSizeCarries,
    kLoadEmpty,
    kLoadNotANumber,
    kLoadAmbiguous,
    kLoadNotPositive,
    kLoadTooLarge,
    kRecordCode,
    kRecordTable,
    kRecordCopperRaceway,
    kRecordCopperFreeAir,
    kRecordAluminumRaceway,
    kRecordAluminumFreeAir,
    kRecordInsulation,
    kRecordRated60,
    kRecordRated75,
    kRecordRated90,
    kRecordSize,
    kRecordNoSize,
    kRecordAmpacity,
    kRecordAmbient,
    kRecordAmbientNone,
    kRecordConductors,
    kRecordConductorsNone,
    kRecordCorrected,
    kRecordLink,
};

}  // namespace ampacity
