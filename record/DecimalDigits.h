#pragma once

#include <string>

namespace record {

// The number 0.`digits` × 10^`pointPosition`. The first digit is not zero.
struct DecimalDigits {
  std::string digits;
  int pointPosition = 0;
};

// Every digit of a finite, positive value.
DecimalDigits ExactDigits(long double magnitude);

// At most `count` digits, rounded half up and without trailing zeros.
DecimalDigits RoundDigits(DecimalDigits number, std::size_t count);

}  // namespace record
