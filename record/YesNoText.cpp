/*
 * Reduces a yes/no text to "-1" or "0". ReadYesNo tries the text as a number, then against the two
 * word lists, and throws if neither fits.
 */
#include "record/YesNoText.h"

#include <algorithm>
#include <array>

#include "record/DecimalReader.h"
#include "record/Failure.h"

namespace record {
namespace {

constexpr std::array TrueWords{"True", "-1", "1", "Yes"};
constexpr std::array FalseWords{"False", "0", "No"};

bool ReadYesNo(std::string_view text, const Locale& locale) {
  if (const auto number = ReadDecimal(text, locale.SharedSettings().decimalSeparator)) {
    // Any number but zero means yes, so "2" gives "-1" as "1" does.
    return *number != 0;
  }
  // The whole text has to equal the word; case does not matter, but extra characters do.
  const auto isText = [&](std::string_view word) { return locale.EqualIgnoringCase(text, word); };
  if (std::ranges::any_of(TrueWords, isText)) {
    return true;
  }
  if (std::ranges::any_of(FalseWords, isText)) {
    return false;
  }
  throw Failure(u"'" + locale.FromCodePage(text) + u"' is not a valid boolean value");
}

}  // namespace

std::string NormalizeYesNo(std::string_view text, const Locale& locale) {
  return ReadYesNo(text, locale) ? "-1" : "0";
}

}  // namespace record
