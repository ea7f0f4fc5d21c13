#pragma once

// The schedule's own words, in English; each face translates them as it does the core's.

#include <string_view>

#include "core/translatable.h"

namespace ampacity {

// The columns a schedule's results add, after the input's own.
//: Schedule
inline constexpr std::string_view kScheduleSize = AMPACITY_TEXT("Ampacity", "Size");
//: Schedule
inline constexpr std::string_view kScheduleTableAmpacity =
    AMPACITY_TEXT("Ampacity", "Table ampacity (A)");
//: Schedule
inline constexpr std::string_view kScheduleAmbientFactor =
    AMPACITY_TEXT("Ampacity", "Ambient factor");
//: Schedule
inline constexpr std::string_view kScheduleConductorsFactor =
    AMPACITY_TEXT("Ampacity", "Conductors factor");
//: Schedule
inline constexpr std::string_view kScheduleCorrected =
    AMPACITY_TEXT("Ampacity", "Corrected ampacity (A)");
//: Schedule
inline constexpr std::string_view kScheduleDropVolts =
    AMPACITY_TEXT("Ampacity", "Voltage drop (V)");
//: Schedule
inline constexpr std::string_view kScheduleDropPercent =
    AMPACITY_TEXT("Ampacity", "Voltage drop (%)");
//: Schedule
inline constexpr std::string_view kScheduleGoverns = AMPACITY_TEXT("Ampacity", "Governing limit");
//: Schedule
inline constexpr std::string_view kScheduleError = AMPACITY_TEXT("Ampacity", "Error");
// What the governing limit column says.
//: Schedule
inline constexpr std::string_view kScheduleLoadGoverns = AMPACITY_TEXT("Ampacity", "load");
//: Schedule
inline constexpr std::string_view kScheduleDropGovernsWord =
    AMPACITY_TEXT("Ampacity", "voltage drop");

// A row's problems; %1 is the column as the file names it.
//: Schedule
inline constexpr std::string_view kScheduleMissing = AMPACITY_TEXT("Ampacity", "%1: empty");
//: Schedule
inline constexpr std::string_view kScheduleMaterial = AMPACITY_TEXT("Ampacity", "%1: not Cu or Al");
//: Schedule
inline constexpr std::string_view kScheduleInstallation =
    AMPACITY_TEXT("Ampacity", "%1: not raceway or cable, or free air");
//: Schedule
inline constexpr std::string_view kScheduleInsulation =
    AMPACITY_TEXT("Ampacity", "%1: not 60, 75 or 90");
//: Schedule
inline constexpr std::string_view kScheduleAmbientNumber =
    AMPACITY_TEXT("Ampacity", "%1: not a temperature in °C");
// %2 the last step of Table 5A for the insulation.
//: Schedule
inline constexpr std::string_view kScheduleAmbientAbove =
    AMPACITY_TEXT("Ampacity", "%1: above %2 °C, the last step of Table 5A for this insulation");
//: Schedule
inline constexpr std::string_view kScheduleConductorsNumber =
    AMPACITY_TEXT("Ampacity", "%1: not a whole number of conductors");
// %2 the table, %3 the most conductors it covers.
//: Schedule
inline constexpr std::string_view kScheduleConductorsAbove =
    AMPACITY_TEXT("Ampacity", "%1: more than the %3 conductors Table %2 covers");
//: Schedule
inline constexpr std::string_view kScheduleUnit = AMPACITY_TEXT("Ampacity", "%1: not m or ft");
//: Schedule
inline constexpr std::string_view kScheduleCircuitType =
    AMPACITY_TEXT("Ampacity", "%1: not single-phase, DC or three-phase");
// %2 what the lookup says.
//: Schedule
inline constexpr std::string_view kScheduleProblem = AMPACITY_TEXT("Ampacity", "%1: %2");
// A row the file itself breaks: %1 the line it starts on, %2 what is wrong.
//: Schedule
inline constexpr std::string_view kScheduleLine = AMPACITY_TEXT("Ampacity", "Line %1: %2");
// %1 the longest field.
//: Schedule
inline constexpr std::string_view kScheduleFieldTooLong =
    AMPACITY_TEXT("Ampacity", "a field is longer than %1 characters");
// %1 the row's fields, %2 the header's.
//: Schedule
inline constexpr std::string_view kScheduleRagged =
    AMPACITY_TEXT("Ampacity", "%1 fields where the header has %2");
//: Schedule
inline constexpr std::string_view kScheduleUnclosedQuote =
    AMPACITY_TEXT("Ampacity", "a quote opened on this row never closes");

// What stops a whole file; %1 the line.
//: Schedule
inline constexpr std::string_view kScheduleEmpty = AMPACITY_TEXT(
    "Ampacity", "Line %1: the schedule is empty; its first line must name the columns.");
// %2 the columns missing, each with its English and French names.
//: Schedule
inline constexpr std::string_view kScheduleNoColumn =
    AMPACITY_TEXT("Ampacity", "Line %1: the header names no column for %2.");
//: Schedule
inline constexpr std::string_view kScheduleNotText =
    AMPACITY_TEXT("Ampacity", "Line %1: this is not a text file; save the schedule as CSV.");
// %1 how many were sized, %2 how many had errors.
//: Schedule
inline constexpr std::string_view kScheduleSummary =
    AMPACITY_TEXT("Ampacity", "%1 circuits sized, %2 with errors");

}  // namespace ampacity
