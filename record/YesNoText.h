#pragma once

#include <string>
#include <string_view>

#include "record/Locale.h"

namespace record {

// "-1" for a number other than zero, "True" or "Yes"; "0" for zero, "False" or "No".
// Any other text throws a Failure.
std::string NormalizeYesNo(std::string_view text, const Locale& locale);

}  // namespace record
