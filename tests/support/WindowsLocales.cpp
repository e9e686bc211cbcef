/*
 * Makes locale objects for tests by first switching the calling thread's locale, which stays
 * switched afterwards.
 */
#include <windows.h>

#include <array>

#include "platform/WindowsLocale.h"
#include "tests/support/Locales.h"

std::unique_ptr<record::Locale> LocaleOf(Language language) {
  constexpr std::array<LCID, 3> Ids{1033, 1031, 1049};
  SetThreadLocale(Ids.at(static_cast<std::size_t>(language)));
  return std::make_unique<platform::WindowsLocale>();
}
