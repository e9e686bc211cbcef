/*
 * Answers questions about the user's locale through Windows: separators and formats, comparison
 * without regard to case, upper case, code page conversion and the current year. The constructor
 * keeps one set of settings and the code page, while ThreadSettings reads the calling thread's
 * locale afresh. Comparisons go by the user's default locale, whatever locale the thread has.
 */
#include "platform/WindowsLocale.h"

#include <windows.h>

#include <array>

#include "platform/SystemFailure.h"
#include "platform/WideText.h"

namespace platform {
namespace {

// Both readers leave the setting as it is when the locale has no fitting value.

void ReadSetting(LCID locale, LCTYPE type, std::string& setting) {
  std::array<char, 256> text;
  // The length counts the closing null, so 1 means an empty value and 0 a failure.
  if (GetLocaleInfoA(locale, type, text.data(), text.size()) > 1) {
    setting = text.data();
  }
}

void ReadSetting(LCID locale, LCTYPE type, char& separator) {
  std::string text;
  ReadSetting(locale, type, text);
  // A separator of several characters does not fit into one char, so the setting stays as it was.
  if (text.size() == 1) {
    separator = text.front();
  }
}

record::LocaleSettings ReadThreadSettings() {
  const LCID locale = GetThreadLocale();
  record::LocaleSettings settings;
  ReadSetting(locale, LOCALE_SDECIMAL, settings.decimalSeparator);
  ReadSetting(locale, LOCALE_SDATE, settings.dateSeparator);
  ReadSetting(locale, LOCALE_SSHORTDATE, settings.shortDateFormat);
  ReadSetting(locale, LOCALE_STIME, settings.timeSeparator);
  ReadSetting(locale, LOCALE_S1159, settings.amWord);
  ReadSetting(locale, LOCALE_S2359, settings.pmWord);
  return settings;
}

}  // namespace

WindowsLocale::WindowsLocale() : sharedSettings_(ReadThreadSettings()), codePage_(GetACP()) {}

record::LocaleSettings WindowsLocale::ThreadSettings() const { return ReadThreadSettings(); }

// A failed comparison gives 0, which is not CSTR_EQUAL and so counts as unequal. The UTF-16
// overload throws instead.
bool WindowsLocale::EqualIgnoringCase(std::string_view left, std::string_view right) const {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(), std::ssize(left),
                        right.data(), std::ssize(right)) == CSTR_EQUAL;
}

bool WindowsLocale::EqualIgnoringCase(std::u16string_view left, std::u16string_view right) const {
  const int order = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, AsWide(left.data()),
                                   std::ssize(left), AsWide(right.data()), std::ssize(right));
  // The order is 1, 2 or 3 for less, equal or greater, so 0 can only mean failure.
  if (order == 0) {
    ThrowLastError();
  }
  return order == CSTR_EQUAL;
}

std::string WindowsLocale::UpperCase(std::string_view text) const {
  std::string upper(text);
  CharUpperBuffA(upper.data(), upper.size());
  return upper;
}

std::string WindowsLocale::ToCodePage(std::u16string_view text) const {
  // Three bytes for a unit is the most that any system code page takes (UTF-8).
  std::string bytes(3 * text.size(), '\0');
  // With the length given, no closing null is written, and a null inside the text is converted
  // like any other character. An empty text makes the call return 0, which gives an empty result.
  const int length = WideCharToMultiByte(codePage_, 0, AsWide(text.data()), std::ssize(text),
                                         bytes.data(), std::ssize(bytes), nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

std::u16string WindowsLocale::FromCodePage(std::string_view text) const {
  // One unit for each byte is enough: a double-byte character gives one unit, a four-byte UTF-8
  // character two.
  std::u16string units(text.size(), u'\0');
  const int length = MultiByteToWideChar(codePage_, 0, text.data(), std::ssize(text),
                                         AsWide(units.data()), std::ssize(units));
  units.resize(static_cast<std::size_t>(length));
  return units;
}

int WindowsLocale::CurrentYear() const {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wYear;
}

}  // namespace platform
