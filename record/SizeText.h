#pragma once

#include <cstdint>
#include <string_view>

#include "record/Locale.h"

namespace record {

// Whole megabytes, rounded up, from a number with "GB", "MB" or "KB". Any other text gives the
// number that its digits make; a size beyond 32 bits gives 0.
std::int32_t ParseSizeMB(std::string_view text, const Locale& locale);

}  // namespace record
