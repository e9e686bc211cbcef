/*
 * Turns a written size into whole megabytes. ParseSizeMB finds the unit and cuts it out,
 * ToMegabytes scales the number that is left, and DecimalSeparatorOf settles how its mark is read.
 * Where no unit or no positive amount is found, the digits alone decide.
 */
#include "record/SizeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "record/DecimalReader.h"
#include "record/IntegerText.h"
#include "record/Scanner.h"
#include "record/Text.h"

namespace record {
namespace {

struct SizeUnit {
  std::string_view word;
  long double megabytes;
};

constexpr std::array<SizeUnit, 3> SizeUnits{{{"GB", 1024}, {"MB", 1}, {"KB", 1.0L / 1024}}};

// One or two digits behind "." or "," cannot be a thousands group, so that mark is the decimal
// separator whatever the locale says.
char DecimalSeparatorOf(std::string_view number, char localSeparator) {
  // With "1,40" the pass for "." stops at the comma, and the pass for "," finds two decimals and
  // wins. "1,400" has three, so the locale's separator stands.
  for (const char mark : {'.', ','}) {
    Scanner scanner(number);
    if (!scanner.TakeDigits().empty() && scanner.Take(mark)) {
      const std::size_t decimals = scanner.TakeDigits().size();
      if (scanner.AtEnd() && (decimals == 1 || decimals == 2)) {
        return mark;
      }
    }
  }
  return localSeparator;
}

std::int32_t ToMegabytes(std::string_view number, const SizeUnit& unit, char localSeparator) {
  const long double amount =
      ReadDecimal(number, DecimalSeparatorOf(number, localSeparator)).value_or(0);
  if (amount <= 0) {
    return DigitsToInt(number);
  }
  // 1.4 GB is 1433.6 and gives 1434; 1 KB gives 1.
  const long double megabytes = std::max(std::ceil(amount * unit.megabytes), 1.0L);
  // The range is tested before the cast, because converting a floating-point value that does not
  // fit is undefined.
  return megabytes > std::numeric_limits<std::int32_t>::max()
             ? 0
             : static_cast<std::int32_t>(megabytes);
}

}  // namespace

std::int32_t ParseSizeMB(std::string_view text, const Locale& locale) {
  std::string size = locale.UpperCase(Trim(text));
  for (const SizeUnit& unit : SizeUnits) {
    const std::size_t position = size.find(unit.word);
    // A unit at the very start has no number before it, so "MB 700" goes on to the digits and
    // gives 700.
    if (position != std::string::npos && position > 0) {
      size.erase(position, unit.word.size());
      // The template argument is spelled out because it cannot be deduced from a std::string.
      return ToMegabytes(Trim<char>(size), unit, locale.SharedSettings().decimalSeparator);
    }
  }
  return DigitsToInt(size);
}

}  // namespace record
