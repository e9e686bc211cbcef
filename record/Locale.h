#pragma once

#include <string>
#include <string_view>

namespace record {

// How a locale writes numbers, dates and times. The defaults stand where it gives no value.
struct LocaleSettings {
  char decimalSeparator = '.';
  char dateSeparator = '/';
  std::string shortDateFormat = "m/d/yy";
  char timeSeparator = ':';
  std::string amWord = "am";
  std::string pmWord = "pm";
};

// All that the conversions need of the machine. 8-bit text is in the system code page.
class Locale {
 public:
  virtual ~Locale() = default;

  // The settings as they were when the library was loaded.
  virtual const LocaleSettings& SharedSettings() const = 0;
  // The settings of the calling thread, read now.
  virtual LocaleSettings ThreadSettings() const = 0;

  virtual bool EqualIgnoringCase(std::string_view left, std::string_view right) const = 0;
  virtual bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) const = 0;
  virtual std::string UpperCase(std::string_view text) const = 0;

  virtual std::string ToCodePage(std::u16string_view text) const = 0;
  virtual std::u16string FromCodePage(std::string_view text) const = 0;

  virtual int CurrentYear() const = 0;
};

}  // namespace record
