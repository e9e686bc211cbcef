#pragma once

#include <string_view>

#include "record/Arrays.h"
#include "record/Locale.h"

namespace record {

// The first position of `wanted` in `text` at or after `start`, ignoring case; 0 if there is none.
// Positions count from 1.
int PosFromText(std::u16string_view wanted, std::u16string_view text, int start,
                const Locale& locale);

// Cuts the text at each character of `separators`, in either case, and replaces `parts` by the
// trimmed pieces that are not empty. Gives their number.
int SplitList(std::u16string_view text, TWideArray& parts, std::u16string_view separators,
              const Locale& locale);

}  // namespace record
