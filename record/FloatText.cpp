/*
 * Prints a floating-point number as short decimal text, and normalizes number text by reading and
 * reprinting it. Special values, sign and near-zero values are settled first, because the digit
 * code takes only finite, positive magnitudes.
 */
#include "record/FloatText.h"

#include <cmath>
#include <limits>

#include "record/DecimalDigits.h"
#include "record/DecimalReader.h"

namespace record {
namespace {

constexpr int PrintedDigits = 15;
// Rounding here first lets a tie that binary cannot hold exactly still round up.
constexpr int ReliableDigits = 18;
constexpr int LowestFixedPoint = -3;

// The digits with the point behind the first `wholeCount` of them, filled up with zeros.
std::string PlacePoint(std::string digits, int wholeCount) {
  if (wholeCount <= 0) {
    // Digits 75 with a count of -1 get two zeros in front and become 0.075.
    digits.insert(0, static_cast<std::size_t>(1 - wholeCount), '0');
    wholeCount = 1;
  }
  const auto position = static_cast<std::size_t>(wholeCount);
  if (position < digits.size()) {
    digits.insert(position, 1, '.');
  } else {
    digits.resize(position, '0');
  }
  return digits;
}

std::string MagnitudeToStr(long double magnitude) {
  const auto [digits, pointPosition] =
      RoundDigits(RoundDigits(ExactDigits(magnitude), ReliableDigits), PrintedDigits);
  // 0.0001 has point position -3 and stays fixed, while 0.00001 has -4 and becomes 1E-5.
  if (pointPosition >= LowestFixedPoint && pointPosition <= PrintedDigits) {
    return PlacePoint(digits, pointPosition);
  }
  return PlacePoint(digits, 1) + 'E' + std::to_string(pointPosition - 1);
}

}  // namespace

std::string FloatToStrDot(long double value) {
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-INF" : "INF";
  }
  const long double magnitude = std::fabs(value);
  // Catches zero and anything below the smallest normal number, before the sign is added, so -0
  // prints as 0.
  if (magnitude < std::numeric_limits<long double>::min()) {
    return "0";
  }
  return std::string(value < 0 ? "-" : "").append(MagnitudeToStr(magnitude));
}

std::string NormalizeFloat(std::string_view text, char separator) {
  std::optional<long double> value = ReadDecimal(text, separator);
  // With a comma as separator, 7.5 fails the first reading and succeeds here.
  if (!value) {
    value = ReadDecimal(text, '.');
  }
  return FloatToStrDot(value.value_or(0));
}

}  // namespace record
