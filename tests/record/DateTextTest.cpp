/*
 * Checks NormalizeDate, which turns a date typed in the user's order into year-month-day form. The
 * locale settings give the order and the separator, and the last argument gives the current year,
 * used for a missing or short year. A text that is refused gives the zero date and no error.
 */
#include "record/DateText.h"
#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

namespace {

// Day 0 of Automation dates, expected for each text that is not a valid date.
constexpr const char* DayZero = "1899-12-30";

// Fixes the current year at 2025, so the results do not depend on the clock.
void CheckDates(const record::LocaleSettings& settings, Table<std::string, std::string> table) {
  CAPTURE(settings.shortDateFormat);
  CheckTable([&](const std::string& text) { return NormalizeDate(text, settings, 2025); }, table);
}

}  // namespace

TEST_CASE("a date is read in the locale's order") {
  // A first number of 31 is refused as a month; day and month are not swapped to make it fit.
  CheckDates(LocaleOf(Language::English)->SharedSettings(),
             {{"12/31/2007", "2007-12-31"}, {"1/2", "2025-01-02"}, {"31/12/2007", DayZero}});
  for (const Language language : {Language::German, Language::Russian}) {
    CheckDates(LocaleOf(language)->SharedSettings(), {{"31.12.2007", "2007-12-31"},
                                                      {" 1 . 2 . 2007 . ", "2007-02-01"},
                                                      {"1.2", "2025-02-01"},
                                                      {"1.2.", "2025-02-01"},
                                                      {"2007-12-31", DayZero}});
  }
  // Only the order of the letters matters, not their case or number.
  for (const char* format : {"yyyy-MM-dd", "E-M-D"}) {
    CheckDates({.dateSeparator = '-', .shortDateFormat = format},
               {{"07-12-31", "2007-12-31"}, {"1-2", "2025-01-02"}});
  }
  // A format without any known letter falls back to month, day, year.
  CheckDates({.shortDateFormat = "?"}, {{"1/2/2003", "2003-01-02"}});
}

TEST_CASE("a short year lies within fifty years of now") {
  // From 2025 the window starts exactly fifty years back: 75 gives 1975, while 74 gives 2074.
  // Three or more digits are taken as the year itself, so 007 is the year 7.
  CheckDates({}, {{"1/1/75", "1975-01-01"},
                  {"1/1/74", "2074-01-01"},
                  {"1/1/7", "2007-01-01"},
                  {"1/1/007", "0007-01-01"},
                  {"1/1/0002007", "2007-01-01"}});
  // 2049 would lie 51 years back, so 49 moves on to 2149.
  CHECK(record::NormalizeDate("1/1/49", {}, 2100) == "2149-01-01");
}

TEST_CASE("a date must exist and fill its text") {
  // 257 is tried because it would turn into 1 if it were cut to eight bits. 1900 is no leap year,
  // but 2000 is.
  CheckDates({}, {{"2/29/2008", "2008-02-29"},
                  {"2/29/2000", "2000-02-29"},
                  {"2/29/1900", DayZero},
                  {"2/29/2007", DayZero},
                  {"4/31/2007", DayZero},
                  {"0/1/2007", DayZero},
                  {"1/0/2007", DayZero},
                  {"1/1/0000", DayZero},
                  {"257/1/2007", DayZero},
                  {"1/257/2007", DayZero},
                  {"1/1/12345", DayZero},
                  {"12/31/2007 10:00", DayZero},
                  {"1//2", DayZero},
                  {"1/2//", DayZero},
                  {"/1/2", DayZero},
                  {"2007", DayZero}});
}
