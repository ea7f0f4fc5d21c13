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

}  // namespace ampacity
