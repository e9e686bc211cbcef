#pragma once

#include <string>
#include <string_view>

#include "record/Locale.h"

namespace record {

// The fraction of a day that a time such as "2", "1:30:59" or "2 PM" stands for; 0 if it is none.
double ParseTime(std::string_view text, const Locale& locale);

// The whole minutes since midnight, as decimal text.
std::string TimeToMinutes(double dayFraction);

// The minutes of a film's length. A text that is no time counts as a whole number of hours;
// if it is not that either, or the minutes go beyond 32 bits, it gives "0".
std::string NormalizeMinutes(std::string_view text, const Locale& locale);

}  // namespace record
