#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace record {

using TWideArray = std::vector<std::u16string>;
using TIntArray = std::vector<std::int32_t>;

}  // namespace record
