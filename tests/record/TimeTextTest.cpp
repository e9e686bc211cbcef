#include <cmath>

#include "record/TimeText.h"
#include "tests/support/FakeLocale.h"
#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

namespace {

constexpr long Minute = 60'000;
constexpr long Hour = 60 * Minute;

void CheckMilliseconds(const record::Locale& locale, Table<std::string, long> table) {
  CheckTable(
      [&](const std::string& text) { return std::lround(ParseTime(text, locale) * 24 * Hour); },
      table);
}

}  // namespace

TEST_CASE("a time is read on either clock") {
  CheckMilliseconds(*LocaleOf(Language::English), {{"2", 2 * Hour},
                                                   {" 01 : 30 : 00 ", 90 * Minute},
                                                   {"10:00:00.5", 10 * Hour + 5},
                                                   {"23:59:59.999", 24 * Hour - 1},
                                                   {"2 pm", 14 * Hour},
                                                   {"12 PM", 12 * Hour},
                                                   {"12:01 AM", Minute},
                                                   {"AM10", 10 * Hour},
                                                   {"PM 1:30", 13 * Hour + 30 * Minute}});
  CheckMilliseconds(*LocaleOf(Language::German), {{"0:00:00,5", 5}, {"0:00:00.5", 0}});
}

TEST_CASE("a text that is no time gives 0") {
  const auto locale = LocaleOf(Language::English);
  for (const std::string text :
       {"24:00", "1:60", "1:00:60", "1:00:00.1000", "1:", "1:30.5", "1h30", "0:30 AM", "13 PM",
        "10 AMX", "10 A", "AM 1 PM", "PM", "1:2:3:4"}) {
    CAPTURE(text);
    CHECK(ParseTime(text, *locale) == 0);
  }
}

TEST_CASE("a time is tried with the thread's words and a colon, then with the shared settings") {
  FakeLocale locale;
  locale.thread = {.timeSeparator = '-', .amWord = "", .pmWord = "nachm."};
  locale.shared = {.timeSeparator = '.', .amWord = "ap.", .pmWord = "ip."};
  CheckMilliseconds(locale, {{"1:00 NACHM.", 13 * Hour},
                             {"1.00 ip.", 13 * Hour},
                             {"1:00 am", Hour},
                             {"12.30 ap.", 30 * Minute},
                             {"1:00 ip.", 0},
                             {"1-00", 0}});
}

TEST_CASE("a length is the minutes of a time, or else sixty times an integer") {
  for (const Language language : {Language::English, Language::German, Language::Russian}) {
    const auto locale = LocaleOf(language);
    CheckTable<std::string, std::string>(
        [&](const std::string& text) { return NormalizeMinutes(text, *locale); },
        {{"1:30", "90"},
         {"1:30:59", "90"},
         {"23:59:59", "1439"},
         {"0:00:59", "0"},
         {"2", "120"},
         {"90", "5400"},
         {"0:00", "0"},
         {"abc", "0"},
         {"$10", "960"},
         {"-2", "-120"},
         {"35791394", "2147483640"},
         {"35791395", "0"},
         {"-35791395", "0"}});
  }
}

TEST_CASE("no minute of the day is lost to rounding") {
  const FakeLocale locale;
  int wrong = 0;
  for (int minutes = 0; minutes < 24 * 60; ++minutes) {
    const std::string text = std::to_string(minutes / 60) + ':' + std::to_string(minutes % 60);
    wrong += NormalizeMinutes(text, locale) == std::to_string(minutes) ? 0 : 1;
  }
  CHECK(wrong == 0);
}
