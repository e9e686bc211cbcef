#pragma once

#include <string>
#include <string_view>

#include "record/Locale.h"

namespace record {

// "YYYY-MM-DD" from two or three numbers in the order and with the separator of `settings`.
// Anything else, a date with a time too, gives the host's day zero, "1899-12-30".
std::string NormalizeDate(std::string_view text, const LocaleSettings& settings, int currentYear);

}  // namespace record
