/*
 * Checks the Windows side of Locale against the system itself: its settings, clock and code page.
 * The tests switch the thread's locale after creating the object, which separates what was read at
 * creation from what is read on each call.
 */
#include <windows.h>

#include <ctime>

#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

TEST_CASE("the shared settings stay while the thread's follow its locale") {
  const auto locale = LocaleOf(Language::German);
  SetThreadLocale(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  CHECK(locale->SharedSettings().decimalSeparator == ',');
  CHECK(locale->ThreadSettings().decimalSeparator == '.');
  CHECK(locale->ThreadSettings().pmWord == "PM");
}

TEST_CASE("a separator of more than one character leaves the default") {
  const auto locale = LocaleOf(Language::English);
  SetThreadLocale(MAKELANGID(LANG_SLOVAK, SUBLANG_DEFAULT));
  // Makes sure that the system really has a two-character separator here, or the check below would
  // prove nothing. Both sizes count the terminating zero.
  REQUIRE(GetLocaleInfoA(GetThreadLocale(), LOCALE_SDATE, nullptr, 0) == sizeof(". "));
  CHECK(locale->ThreadSettings().dateSeparator == '/');
}

TEST_CASE("the current year is the local clock's") {
  const auto yearNow = [] {
    const std::time_t now = std::time(nullptr);
    return 1900 + std::localtime(&now)->tm_year;
  };
  const int before = yearNow();
  const int year = LocaleOf(Language::English)->CurrentYear();
  // The clock is read before and after the call, so a year that turns in between does not fail the
  // test.
  CHECK((year == before || year == yearNow()));
}

TEST_CASE("8-bit text is in the system code page, with its own letter cases") {
  const auto locale = LocaleOf(Language::English);
  // The bytes E4 E0 are "да" in code page 1251 and "äà" in 1252, and C4 C0 are their capitals in
  // both, so the same byte strings serve either system.
  const bool cyrillic = GetACP() == 1251;
  const std::u16string lower = cyrillic ? u"да" : u"äà";
  // The third character is in neither of these code pages and is expected to come out as "?".
  CHECK(locale->ToCodePage(lower + u"雨") == "\xE4\xE0?");
  CHECK(locale->FromCodePage("\xE4\xE0") == lower);
  CHECK(locale->UpperCase("\xE4\xE0") == "\xC4\xC0");
  CHECK(locale->EqualIgnoringCase("\xE4\xE0", "\xC4\xC0"));
}
