/*
 * Turns a size label and two correction factors into the ampere value and the line of text that
 * shows it. CorrectedAmpacity reads the number at the head of the label, multiplies and rounds;
 * CorrectedAmpacityText then puts the result and both factors through FormatNumber. The
 * number-to-text step has two builds, one on to_chars and one on snprintf, and both hand back a
 * point as decimal mark, so the caller's separator goes in last. No state is kept between calls.
 */
#include "core/corrected_ampacity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

namespace ampacity {

// Reads digits only and stops at the first other character, so "  14 AWG" gives 14, and a sign or
// a decimal point ends the number.
double ParseLeadingNumber(std::string_view label) {
  std::size_t i = 0;
  while (i < label.size() && (label[i] == ' ' || label[i] == '\t' || label[i] == '\n')) ++i;
  double number = 0;
  for (; i < label.size() && label[i] >= '0' && label[i] <= '9'; ++i) {
    number = number * 10 + (label[i] - '0');
  }
  return number;
}

double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

double CorrectedAmpacity(std::string_view label, double ambFactor, double noOfWFactor) {
  const double ampacity = RoundHalfEven(ParseLeadingNumber(label));
  // The ambient factor first: the order decides which products land on an exact half.
  const double product = (ampacity * ambFactor) * noOfWFactor;
  // The unrounded product picks the precision. A label of 195 with 0.88 and 0.8 gives 137.28, so
  // the scale is 10 and the result 137.3; 30 with 0.82 and 1 stays at 24.6 on a scale of 100.
  const double scale = product >= 100 ? 10 : 100;
  return RoundHalfEven(product * scale) / scale;
}

namespace {

std::string WithSeparator(std::string text, char decimalSeparator) {
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

#if defined(__cpp_lib_to_chars)

std::string GeneralForm(double value, int significantDigits) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, significantDigits);
  return std::string(buffer.data(), result.ptr);
}

std::optional<std::string> FixedForm(double value, int decimals) {
  std::array<char, 512> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  // Fails when the digits do not fit the buffer; FormatNumber then falls back to the exponent
  // form.
  if (result.ec != std::errc()) return std::nullopt;
  return std::string(buffer.data(), result.ptr);
}

#else

// Standard libraries without floating-point to_chars (emscripten's libc++) get the same
// text from printf, whose forms to_chars is defined by; only the C locale's point may differ.
std::string Printed(const char* format, int precision, double value) {
  std::array<char, 512> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
  // snprintf returns the length it needed, without the closing null, so a length equal to the
  // buffer size already means cut-off text.
  if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::string();
  std::string text(buffer.data(), static_cast<std::size_t>(length));
  const char localePoint = *std::localeconv()->decimal_point;
  if (localePoint != '.') std::replace(text.begin(), text.end(), localePoint, '.');
  return text;
}

std::string GeneralForm(double value, int significantDigits) {
  return Printed("%.*g", significantDigits, value);
}

std::optional<std::string> FixedForm(double value, int decimals) {
  std::string text = Printed("%.*f", decimals, value);
  if (text.empty()) return std::nullopt;
  return text;
}

#endif

}  // namespace

std::string FormatNumber(double value, char decimalSeparator) {
  constexpr int kSignificantDigits = 15;
  std::string text = GeneralForm(value, kSignificantDigits);
  // General form turns to an exponent below 0.0001 or from 15 whole digits up. Zero prints as "0"
  // and leaves here, so the logarithm below does not see it.
  if (text.find('e') == std::string::npos) return WithSeparator(std::move(text), decimalSeparator);

  // Far from anything an ampacity produces, but never show an exponent: write it out in
  // fixed form with the same significant digits, then drop the trailing zeros.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // For 0.000025 the exponent is -5, which gives 19 decimals and so 15 significant digits; from
  // 1e15 up the count is held at 0.
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
  std::optional<std::string> fixed = FixedForm(value, decimals);
  if (!fixed) return WithSeparator(std::move(text), decimalSeparator);
  text = std::move(*fixed);
  // Without this test a whole number such as 1000000000000000 would lose zeros that count.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return WithSeparator(std::move(text), decimalSeparator);
}

std::string CorrectedAmpacityText(double corectAmp, double ambFactor, double noOfWFactor,
                                  char decimalSeparator) {
  return "=" + FormatNumber(corectAmp, decimalSeparator) + " A  (I \u00D7 " +
         FormatNumber(ambFactor, decimalSeparator) + " \u00D7 " +
         FormatNumber(noOfWFactor, decimalSeparator) + ")";
}

}  // namespace ampacity
