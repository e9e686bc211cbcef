#pragma once

#include "record/Locale.h"

namespace platform {

// The user's locale as Windows knows it. The shared settings and the code page are those of the
// moment of construction.
class WindowsLocale final : public record::Locale {
 public:
  WindowsLocale();

  const record::LocaleSettings& SharedSettings() const override { return sharedSettings_; }
  record::LocaleSettings ThreadSettings() const override;

  bool EqualIgnoringCase(std::string_view left, std::string_view right) const override;
  bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) const override;
  std::string UpperCase(std::string_view text) const override;

  std::string ToCodePage(std::u16string_view text) const override;
  std::u16string FromCodePage(std::string_view text) const override;

  int CurrentYear() const override;

 private:
  record::LocaleSettings sharedSettings_;
  unsigned codePage_;
};

}  // namespace platform
