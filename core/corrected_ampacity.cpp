#include "core/corrected_ampacity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace ampacity {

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
  const double scale = product >= 100 ? 10 : 100;
  return RoundHalfEven(product * scale) / scale;
}

namespace {

std::string WithSeparator(std::string text, char decimalSeparator) {
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

}  // namespace

std::string FormatNumber(double value, char decimalSeparator) {
  std::array<char, 64> buffer{};
  constexpr int kSignificantDigits = 15;
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::general, kSignificantDigits);
  std::string text(buffer.data(), result.ptr);
  if (text.find('e') == std::string::npos) return WithSeparator(std::move(text), decimalSeparator);

  // Far from anything an ampacity produces, but never show an exponent: write it out in
  // fixed form with the same significant digits, then drop the trailing zeros.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
  std::array<char, 512> fixed{};
  result = std::to_chars(fixed.data(), fixed.data() + fixed.size(), value, std::chars_format::fixed,
                         decimals);
  if (result.ec != std::errc()) return WithSeparator(std::move(text), decimalSeparator);
  text.assign(fixed.data(), result.ptr);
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
