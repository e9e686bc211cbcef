#pragma once

#include <string>
#include <string_view>

namespace record {

// The value in at most 15 significant digits: "7.5", "0.0001", "1E-5", "1E15", "INF", "NAN".
std::string FloatToStrDot(long double value);

// The text's number, read with the user's separator or else with ".", and printed with ".".
// An unreadable text gives "0".
std::string NormalizeFloat(std::string_view text, char separator);

}  // namespace record
