#include "record/DecimalReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "record/Scanner.h"

namespace record {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "numbers are 80-bit x87 values");

// Digits behind these cannot move a 64-bit significand, but thousands of them would overflow it.
constexpr std::size_t DigitsThatMatter = 24;

// Entry i is 10 to the power 2^i.
constexpr std::array PowersOfTen{1e1L,  1e2L,   1e4L,   1e8L,   1e16L,   1e32L,
                                 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L};
constexpr std::int64_t LargestStep = (1 << PowersOfTen.size()) - 1;

long double PowerOfTen(std::int64_t exponent) {
  long double power = 1;
  for (std::size_t bit = 0; bit < PowersOfTen.size(); ++bit) {
    if ((exponent >> bit & 1) != 0) {
      power *= PowersOfTen[bit];
    }
  }
  return power;
}

// Divides for a negative exponent: small powers of ten are exact, their reciprocals are not.
long double ScaleByPowerOfTen(long double value, std::int64_t exponent) {
  for (std::int64_t left = std::abs(exponent); left > 0; left -= LargestStep) {
    const long double power = PowerOfTen(std::min(left, LargestStep));
    value = exponent < 0 ? value / power : value * power;
  }
  return value;
}

// The value of `digits` × 10^`exponent`.
long double ToValue(std::string_view digits, std::int64_t exponent) {
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  // Trailing zeros go into the exponent, where they cannot cause rounding.
  std::string_view kept = digits.substr(0, DigitsThatMatter);
  kept = kept.substr(0, kept.find_last_not_of('0') + 1);

  long double value = 0;
  for (const char digit : kept) {
    value = value * 10 + (digit - '0');
  }
  return ScaleByPowerOfTen(value, exponent + std::ssize(digits) - std::ssize(kept));
}

int TakeExponent(Scanner& scanner) {
  if (!scanner.Take('E') && !scanner.Take('e')) {
    return 0;
  }
  const bool negative = scanner.TakeSign();
  const int exponent = scanner.TakeNumber(500).value_or(Scanner::Number{}).value;
  return negative ? -exponent : exponent;
}

}  // namespace

std::optional<long double> ReadDecimal(std::string_view text, char separator) {
  Scanner scanner(text);
  scanner.SkipSpaces();
  const bool negative = scanner.TakeSign();
  const std::string_view whole = scanner.TakeDigits();
  const bool hasSeparator = scanner.Take(separator);
  const std::string_view fraction = scanner.TakeDigits();
  const std::int64_t exponent = TakeExponent(scanner);
  if ((whole.empty() && !hasSeparator) || !scanner.TakeEnd()) {
    return std::nullopt;
  }

  const long double magnitude =
      ToValue(std::string(whole).append(fraction), exponent - std::ssize(fraction));
  if (magnitude > std::numeric_limits<long double>::max()) {
    return std::nullopt;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace record
