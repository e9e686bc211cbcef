#pragma once

#include <algorithm>

#include "record/Locale.h"

// A locale that needs no system: its code page is Latin-1, and only ASCII letters have two cases.
struct FakeLocale final : record::Locale {
  record::LocaleSettings shared;
  record::LocaleSettings thread;
  mutable std::size_t comparisons = 0;

  const record::LocaleSettings& SharedSettings() const override { return shared; }
  record::LocaleSettings ThreadSettings() const override { return thread; }

  bool EqualIgnoringCase(std::string_view left, std::string_view right) const override {
    return UpperCase(left) == UpperCase(right);
  }

  bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) const override {
    ++comparisons;
    return std::ranges::equal(left, right, {}, Upper<char16_t>, Upper<char16_t>);
  }

  std::string UpperCase(std::string_view text) const override {
    return Map<char>(text, Upper<char>);
  }

  std::string ToCodePage(std::u16string_view text) const override {
    return Map<char>(text, [](char16_t unit) { return unit <= 0xFF ? unit : u'?'; });
  }

  std::u16string FromCodePage(std::string_view text) const override {
    return Map<char16_t>(text, [](char unit) { return static_cast<unsigned char>(unit); });
  }

  int CurrentYear() const override { return 2025; }

 private:
  template <class Char>
  static Char Upper(Char unit) {
    return unit >= 'a' && unit <= 'z' ? static_cast<Char>(unit - 'a' + 'A') : unit;
  }

  template <class Char, class Text, class Convert>
  static std::basic_string<Char> Map(Text text, Convert convert) {
    std::basic_string<Char> result;
    for (const auto unit : text) {
      result += static_cast<Char>(convert(unit));
    }
    return result;
  }
};
