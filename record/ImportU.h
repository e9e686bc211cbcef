// The face that record conversion shows to the plug-in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record/Arrays.h"
#include "record/FieldTable.h"
#include "record/Locale.h"
#include "record/TypedValue.h"

namespace record {

// The XML text of one row: the frame's opening, the row's fragments, the frame's closing.
using MovieRecord = std::u16string;

std::u16string FrameOpening();
std::u16string FrameClosing();

// The fragment of a cell under a standard field. An empty text, or an index that names no standard
// field, gives none. Throws a Failure for a yes/no text that is neither.
std::u16string ConvertField(CategoryIndex index, std::u16string_view text, const Locale& locale);

// The fragment of a cell that already is what its standard field wants: a date under a date field,
// or a fraction of a day under Length. Nothing for any other cell, which is to be read as text.
std::optional<std::u16string> ConvertTypedField(CategoryIndex index, TypedValue value);

// The fragment of a cell under the custom field with this id. An empty text gives none.
std::u16string CustomFieldElement(std::int32_t id, std::u16string_view text);

// The host's custom fields: zero-terminated strings, a name and an id in turn, up to a string that
// is U+0008 alone. Null for none.
using CustomFieldList = const char16_t*;

// Replaces `names` and `ids` by the list's and gives their number. A bad or missing id is 0.
int ParseCustomFields(CustomFieldList list, TWideArray& names, TIntArray& ids,
                      const Locale& locale);

}  // namespace record
