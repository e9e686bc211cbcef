#pragma once

#include <string>
#include <string_view>

namespace record {

inline bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The text without the blanks (U+0000 to U+0020) at its ends.
template <class Char>
std::basic_string_view<Char> Trim(std::basic_string_view<Char> text) {
  const auto isBlank = [](Char unit) { return std::char_traits<Char>::to_int_type(unit) <= ' '; };
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// UTF-16 from text that is known to be ASCII, and so the same in every code page.
inline std::u16string FromAscii(std::string_view text) { return {text.begin(), text.end()}; }

// The decimal digits, after "-" for a negative number; the same under every locale.
inline std::u16string PrintInteger(long long number) { return FromAscii(std::to_string(number)); }

}  // namespace record
