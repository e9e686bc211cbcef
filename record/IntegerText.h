#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace record {

// The 32-bit integer that fills the whole text, or nothing: leading spaces, one sign, then decimal
// digits, or "$", "x" or "0x" and the hexadecimal digits of a 32-bit pattern.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// The number that the text's digits make when all else is dropped; 0 if none or too large.
std::int32_t DigitsToInt(std::string_view text);

}  // namespace record
