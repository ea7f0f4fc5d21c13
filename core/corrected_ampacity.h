#pragma once

#include <string>
#include <string_view>

namespace ampacity {

// The whole number at the head of a label after leading blanks; 0 when there is none.
double ParseLeadingNumber(std::string_view label);

// Nearest whole number, exact halves to the even neighbour.
double RoundHalfEven(double value);

// The selected ampacity corrected by both factors: a tenth of an ampere from 100 A up,
// a hundredth below.
double CorrectedAmpacity(std::string_view label, double ambFactor, double noOfWFactor);

// "=12.3 A  (I × 0.82 × 1)"; with a decimal comma, "=12,3 A  (I × 0,82 × 1)".
std::string CorrectedAmpacityText(double corectAmp, double ambFactor, double noOfWFactor,
                                  char decimalSeparator = '.');

// A number as the display writes it: up to 15 significant digits, no exponent, no trailing
// zeros, and the separator given, whatever the C locale says.
std::string FormatNumber(double value, char decimalSeparator = '.');

}  // namespace ampacity
