#pragma once

#include <string_view>

namespace bench {

// The least that any importer must do: the library's automation calls and the conversion of each
// value to text, with no record made. Stops after `rowLimit` data rows of the first sheet.
void RunBareLoop(std::u16string_view fileName, int rowLimit);

}  // namespace bench
