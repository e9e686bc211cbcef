/*
 * Turns a floating-point value into its exact decimal digits, and shortens such digits by
 * rounding. The value is split into an integer and a power of two, and the multiplication runs in
 * whole numbers, so no digit is lost on the way. Rounding then works on the digit text alone and
 * can be repeated.
 */
#include "record/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace record {
namespace {

// A positive integer of any size, in groups of nine decimal digits, lowest group first.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t value) { AppendGroups(value); }

  // Gathers factors while they fit one group, to save passes over the number: 5 is applied as 5^12
  // = 244140625 at a time.
  void MultiplyByPower(std::uint32_t base, int exponent) {
    while (exponent > 0) {
      std::uint32_t factor = 1;
      for (; exponent > 0 && factor <= GroupBase / base; --exponent) {
        factor *= base;
      }
      MultiplyBy(factor);
    }
  }

  std::string Digits() const {
    std::string digits;
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
      // A group of 42 becomes 1000000042, and dropping the first character leaves 000000042.
      digits.append(std::to_string(GroupBase + *group), 1);  // the added 1 keeps the zeros
    }
    return digits.erase(0, digits.find_first_not_of('0'));
  }

 private:
  static constexpr std::uint32_t GroupBase = 1'000'000'000;

  void MultiplyBy(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& group : groups_) {
      // Stays below about 10^18, as neither the group nor the factor exceeds 10^9, so 64 bits
      // suffice.
      carry += group * factor;
      group = static_cast<std::uint32_t>(carry % GroupBase);
      carry /= GroupBase;
    }
    AppendGroups(carry);
  }

  void AppendGroups(std::uint64_t value) {
    for (; value > 0; value /= GroupBase) {
      groups_.push_back(static_cast<std::uint32_t>(value % GroupBase));
    }
  }

  std::vector<std::uint32_t> groups_;
};

}  // namespace

// For 0.75 the integer is 0.75 × 2^64 and the exponent -64. Times 5^64 that gives 75 and 62 zeros,
// 64 digits in all, so the point position is 64 - 64 = 0.
DecimalDigits ExactDigits(long double magnitude) {
  constexpr int SignificandBits = std::numeric_limits<long double>::digits;
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);
  BigInteger number(static_cast<std::uint64_t>(std::ldexp(fraction, SignificandBits)));
  exponent -= SignificandBits;

  // Dividing by 2^n is multiplying by 5^n and moving the point n places.
  number.MultiplyByPower(exponent < 0 ? 5 : 2, std::abs(exponent));
  std::string digits = number.Digits();
  const int pointPosition = static_cast<int>(digits.size()) + std::min(exponent, 0);
  return {std::move(digits), pointPosition};
}

DecimalDigits RoundDigits(DecimalDigits number, std::size_t count) {
  std::string& digits = number.digits;
  const bool roundUp = digits.size() > count && digits[count] >= '5';
  digits.resize(std::min(digits.size(), count));
  // Rounding up turns trailing nines into trailing zeros.
  digits.erase(digits.find_last_not_of(roundUp ? '9' : '0') + 1);
  // Only nines were left: 9996 at point position 2, cut to three digits, becomes 1 at position 3,
  // which is 100.
  if (digits.empty()) {
    return {"1", number.pointPosition + 1};
  }
  if (roundUp) {
    // Cannot go past 9, because trailing nines are already gone.
    ++digits.back();
  }
  return number;
}

}  // namespace record
