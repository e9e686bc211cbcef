#include "tests/support/FakeLocale.h"
#include "tests/support/Locales.h"

std::unique_ptr<record::Locale> LocaleOf(Language language) {
  auto locale = std::make_unique<FakeLocale>();
  if (language != Language::English) {
    locale->shared = {',', '.', "dd.MM.yyyy"};
    locale->thread = locale->shared;
  }
  return locale;
}
