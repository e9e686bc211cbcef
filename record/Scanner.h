#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "record/Text.h"

namespace record {

// Walks through an 8-bit text. A Take that does not find what it looks for passes nothing but
// spaces.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  std::string_view Rest() const { return rest_; }
  bool AtEnd() const { return rest_.empty(); }

  void Skip(std::size_t count) { rest_.remove_prefix(std::min(count, rest_.size())); }

  // Skips character 32 only, not tabs or other blanks.
  void SkipSpaces() { Skip(rest_.find_first_not_of(' ')); }

  bool Take(char wanted) {
    const bool found = rest_.starts_with(wanted);
    Skip(found ? 1 : 0);
    return found;
  }

  bool TakeAfterSpaces(char wanted) {
    SkipSpaces();
    return Take(wanted);
  }

  // Takes one "+" or "-" if there is one; true for "-".
  bool TakeSign() { return !Take('+') && Take('-'); }

  // The run of digits that begins here, possibly empty.
  std::string_view TakeDigits() {
    const std::string_view digits{rest_.begin(), std::ranges::find_if_not(rest_, IsDigit)};
    Skip(digits.size());
    return digits;
  }

  struct Number {
    int value = 0;
    std::size_t digitCount = 0;
  };

  // Takes digits for as long as their value so far is below `limit`; nothing if there is no digit.
  std::optional<Number> TakeNumber(int limit) {
    Number number;
    while (number.value < limit && !AtEnd() && IsDigit(rest_.front())) {
      number.value = number.value * 10 + (rest_.front() - '0');
      ++number.digitCount;
      Skip(1);
    }
    return number.digitCount > 0 ? std::optional(number) : std::nullopt;
  }

  // One number of a date or a time: spaces, then up to four significant digits.
  std::optional<Number> TakeDateTimeNumber() {
    SkipSpaces();
    return TakeNumber(1000);
  }

  // Whether nothing but spaces is left.
  bool TakeEnd() {
    SkipSpaces();
    return AtEnd();
  }

 private:
  std::string_view rest_;
};

}  // namespace record
