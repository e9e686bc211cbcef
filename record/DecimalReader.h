#pragma once

#include <optional>
#include <string_view>

namespace record {

// The number that fills the whole text, or nothing. Accepts spaces at both ends, a sign, digits
// around one `separator`, and an exponent; no thousands separators, and nothing beyond 1.19E4932.
std::optional<long double> ReadDecimal(std::string_view text, char separator);

}  // namespace record
