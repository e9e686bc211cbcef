/*
 * Reads 32-bit integers out of 8-bit text. ReadInteger lets a Scanner take spaces, sign and
 * hexadecimal prefix, then has the rest read as an unsigned magnitude that must use up the text.
 * DigitsToInt filters its input first and then takes the same path.
 */
#include "record/IntegerText.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "record/Scanner.h"
#include "record/Text.h"

namespace record {
namespace {

bool TakeHexPrefix(Scanner& scanner) {
  for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
    if (scanner.Rest().starts_with(prefix)) {
      scanner.Skip(prefix.size());
      return true;
    }
  }
  return false;
}

// from_chars takes no sign, blank or "0x" for an unsigned value and fails on an empty range, so
// "+-5", "5 " and a lone "$" all give nothing.
std::optional<std::uint32_t> ReadMagnitude(std::string_view digits, int base) {
  std::uint32_t magnitude = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, base);
  return error == std::errc{} && stop == end ? std::optional(magnitude) : std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipSpaces();
  const bool negative = scanner.TakeSign();
  const bool hexadecimal = TakeHexPrefix(scanner);
  const auto magnitude = ReadMagnitude(scanner.Rest(), hexadecimal ? 16 : 10);

  const std::uint32_t decimalLimit =
      std::numeric_limits<std::int32_t>::max() + (negative ? 1U : 0U);
  if (!magnitude || (!hexadecimal && *magnitude > decimalLimit)) {
    return std::nullopt;
  }
  // Unsigned subtraction wraps, so "-2147483648" becomes the smallest integer without signed
  // overflow. A hexadecimal pattern may set the top bit: "$FFFFFFFF" gives -1.
  return static_cast<std::int32_t>(negative ? 0U - *magnitude : *magnitude);
}

std::int32_t DigitsToInt(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), IsDigit);
  return ReadInteger(digits).value_or(0);
}

}  // namespace record
