#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/Locale.h"

namespace record {

// "YYYY-MM-DD" from two or three numbers in the order and with the separator of `settings`.
// Anything else, a date with a time too, gives the host's day zero, "1899-12-30".
std::string NormalizeDate(std::string_view text, const LocaleSettings& settings, int currentYear);

// "YYYY-MM-DD" from a count of days since day zero, whose fraction, the time of day, is dropped.
// Nothing if that is no day of the years 100 to 9999.
std::optional<std::string> DaysToDate(double days);

}  // namespace record
