// Conversions of automation values under the user's locale. A refusal throws a Failure.
#pragma once

#include <string>

#include "platform/Variant.h"

namespace platform {

// The value itself in place of a reference to it.
Variant Dereference(Variant value);

Variant ChangeType(const VARIANT& value, VARTYPE type);

// Prints numbers itself, floating-point ones with `decimalSeparator`, and leaves all other kinds to
// OLE Automation. An object gives the text of its default value.
std::u16string ToText(const VARIANT& value, char16_t decimalSeparator);

}  // namespace platform
