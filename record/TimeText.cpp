/*
 * Reads a time of day to the millisecond and gives it as a fraction of a day or as whole minutes.
 * ReadTime leads one Scanner through an optional half-day word, the clock and, if no word came
 * first, a word behind it. ParseTime tries that under two sets of settings, and NormalizeMinutes
 * falls back to a count of hours when ParseTime gives 0.
 */
#include "record/TimeText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "record/IntegerText.h"
#include "record/Scanner.h"

namespace record {
namespace {

constexpr int MillisecondsPerMinute = 60'000;
constexpr int MillisecondsPerDay = 24 * 60 * MillisecondsPerMinute;

// Takes an AM or PM word and gives the hour at which its half of the day begins.
std::optional<int> TakeHalfDay(Scanner& scanner, const LocaleSettings& settings,
                               const Locale& locale) {
  const std::array<std::pair<std::string_view, int>, 4> words{
      {{settings.amWord, 0}, {"AM", 0}, {settings.pmWord, 12}, {"PM", 12}}};
  scanner.SkipSpaces();
  for (const auto& [word, baseHour] : words) {
    // An empty word, which a locale without half-days may have, would match any text and make
    // every time an AM or PM one.
    if (!word.empty() && word.size() <= scanner.Rest().size() &&
        locale.EqualIgnoringCase(word, scanner.Rest().substr(0, word.size()))) {
      scanner.Skip(word.size());
      return baseHour;
    }
  }
  return std::nullopt;
}

// Hours, minutes, seconds and milliseconds; those left off at the end are 0.
std::optional<std::array<int, 4>> TakeClock(Scanner& scanner, const LocaleSettings& settings) {
  const std::array separators{settings.timeSeparator, settings.timeSeparator,
                              settings.decimalSeparator};
  std::array<int, 4> clock{};
  for (std::size_t place = 0;; ++place) {
    const auto number = scanner.TakeDateTimeNumber();
    if (!number) {
      return std::nullopt;
    }
    clock[place] = number->value;
    // The test of `place` comes first, as it keeps the index inside `separators` after the fourth
    // number. A separator that is taken demands another number, so "1:30:" is no time.
    if (place == separators.size() || !scanner.TakeAfterSpaces(separators[place])) {
      return clock;
    }
  }
}

// The milliseconds since midnight of the time that fills the whole text.
std::optional<int> ReadTime(std::string_view text, const LocaleSettings& settings,
                            const Locale& locale) {
  Scanner scanner(text);
  std::optional<int> baseHour = TakeHalfDay(scanner, settings, locale);
  const auto clock = TakeClock(scanner, settings);
  // The word may stand on either side, but only once: in "AM 2 PM" the "PM" is left over and
  // TakeEnd refuses the text.
  if (!baseHour) {
    baseHour = TakeHalfDay(scanner, settings, locale);
  }
  if (!clock || !scanner.TakeEnd()) {
    return std::nullopt;
  }

  const auto [writtenHour, minute, second, millisecond] = *clock;
  const bool hourExists = baseHour ? writtenHour >= 1 && writtenHour <= 12 : writtenHour < 24;
  if (!hourExists || minute >= 60 || second >= 60 || millisecond >= 1000) {
    return std::nullopt;
  }
  // The remainder turns 12 into 0, so 12 AM is hour 0, 12 PM is hour 12 and 2 PM is hour 14.
  const int hour = baseHour ? *baseHour + writtenHour % 12 : writtenHour;
  return ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
}

}  // namespace

double ParseTime(std::string_view text, const Locale& locale) {
  LocaleSettings settings = locale.ThreadSettings();
  // ":" is tried first whatever the thread's locale uses; the shared settings then get their turn
  // with their own separator.
  settings.timeSeparator = ':';
  std::optional<int> milliseconds = ReadTime(text, settings, locale);
  if (!milliseconds) {
    milliseconds = ReadTime(text, locale.SharedSettings(), locale);
  }
  return milliseconds.value_or(0) / double{MillisecondsPerDay};
}

std::string TimeToMinutes(double dayFraction) {
  // Rounding to milliseconds first removes the error of the binary fraction, which could otherwise
  // cost a minute: 14.5 / 24 gives 52,200,000 ms and so 870. The remainder below drops whole days.
  const long long milliseconds = std::llround(dayFraction * MillisecondsPerDay);
  return std::to_string(milliseconds % MillisecondsPerDay / MillisecondsPerMinute);
}

std::string NormalizeMinutes(std::string_view text, const Locale& locale) {
  // A plain "2" is already a time, 2:00, and gives 120. "90" is no hour of the day and goes on to
  // the count of hours, giving 5400. Midnight also goes on, and "0:00" ends as "0" because it is
  // no integer.
  if (const double time = ParseTime(text, locale); time != 0) {
    return TimeToMinutes(time);
  }
  // The product is formed in 64 bits so that it can be tested against 32 bits instead of
  // overflowing.
  const std::int64_t minutes = std::int64_t{ReadInteger(text).value_or(0)} * 60;
  return std::to_string(std::in_range<std::int32_t>(minutes) ? minutes : 0);
}

}  // namespace record
