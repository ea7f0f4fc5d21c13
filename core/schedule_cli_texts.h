#pragma once

// The command line's own words, in English; it translates them from the window's catalogue.

#include <string_view>

#include "core/translatable.h"

namespace ampacity {

// The command's name, in its messages and its help; never translated.
inline constexpr std::string_view kScheduleCommand = "kovrel-ampacity-schedule";

// %1 the command's name.
//: The command line's usage; %1 the command's name
inline constexpr std::string_view kScheduleUsage =
    AMPACITY_TEXT("Ampacity", "Usage: %1 [--output FILE] FILE|-");
//: The command line's help, after its usage line; lines of at most 80 characters
inline constexpr std::string_view kScheduleHelp = AMPACITY_TEXT(
    "Ampacity",
    "Sizes every circuit of a schedule, a CSV file with a header row, as the lookup\n"
    "sizes one load, and writes the schedule again with the results after its own\n"
    "columns: to standard output, or to the file --output names. A FILE of -\n"
    "reads standard input.\n"
    "\n"
    "Columns, named in English or French, in any order: circuit, material (Cu or\n"
    "Al), installation (raceway or cable, or free air), insulation (60, 75 or 90),\n"
    "ambient (°C), conductors (how many carry current) and load (A); for a run,\n"
    "length, unit (m or ft), voltage, circuit type (single-phase, DC or three-phase)\n"
    "and drop limit (%). Other columns are carried through as they are.\n"
    "\n"
    "Options:\n"
    "  --output FILE  write the results to FILE, which must not be the input\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Exit status: 0 when every row was sized; 1 when at least one row has an error\n"
    "(every row is still written); 2 when the input cannot be read as a schedule,\n"
    "or the command line is wrong.\n");
// %1 the command's name.
//: The command line, after a usage error; %1 the command's name
inline constexpr std::string_view kScheduleTryHelp =
    AMPACITY_TEXT("Ampacity", "Try '%1 --help' for more information.");

// What is wrong with the command line; %1 what was typed.
//: The command line: an option it does not know; %1 as typed
inline constexpr std::string_view kScheduleUnknownOption =
    AMPACITY_TEXT("Ampacity", "unknown option %1");
//: The command line: an option given without its file; %1 the option
inline constexpr std::string_view kScheduleOptionNeedsFile =
    AMPACITY_TEXT("Ampacity", "%1 needs the name of a file");
//: The command line: no input named
inline constexpr std::string_view kScheduleNoInput =
    AMPACITY_TEXT("Ampacity", "no input: name a file, or - for standard input");
//: The command line: a second input named; %1 as typed
inline constexpr std::string_view kScheduleExtraInput =
    AMPACITY_TEXT("Ampacity", "one input at a time: %1 is one too many");

// What stops the command before it reads; %1 the file as it was named.
//: The command line: %1 the file named
inline constexpr std::string_view kScheduleNoSuchFile =
    AMPACITY_TEXT("Ampacity", "%1: no such file");
//: The command line: %1 the folder named
inline constexpr std::string_view kScheduleFolder =
    AMPACITY_TEXT("Ampacity", "%1: a folder, not a file");
// %2 the system's reason.
//: The command line: %1 the file, %2 the system's reason
inline constexpr std::string_view kScheduleNotReadable =
    AMPACITY_TEXT("Ampacity", "%1: cannot be read (%2)");
//: The command line: %1 the file, %2 the system's reason
inline constexpr std::string_view kScheduleNotWritable =
    AMPACITY_TEXT("Ampacity", "%1: cannot be written (%2)");
//: The command line: %1 the output named, which is the input
inline constexpr std::string_view kScheduleSameFile =
    AMPACITY_TEXT("Ampacity", "%1: this is the input; write the results to another file");
// Where a message names the input read from standard input.
//: The command line: the input, when it is read from standard input
inline constexpr std::string_view kScheduleStandardInput =
    AMPACITY_TEXT("Ampacity", "standard input");
//: The command line: where the results go without --output
inline constexpr std::string_view kScheduleStandardOutput =
    AMPACITY_TEXT("Ampacity", "standard output");

}  // namespace ampacity
