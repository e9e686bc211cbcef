/*
 * Converts UTF-16 to UTF-8 in one call by allocating for the worst case first.
 */
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/WideText.h"

namespace tools {

inline std::string ToUtf8(std::u16string_view text) {
  // One unit takes at most three bytes, a surrogate pair four.
  std::string bytes(3 * text.size(), '\0');
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, platform::AsWide(text.data()), std::ssize(text), bytes.data(),
                          std::ssize(bytes), nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

}  // namespace tools
