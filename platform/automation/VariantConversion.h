// Conversions of automation values under the user's locale. A refusal throws a Failure.
#pragma once

#include <string>

#include "platform/automation/Variant.h"

namespace platform {

// The value itself in place of a reference to it.
Variant Dereference(Variant value);

Variant ChangeType(const VARIANT& value, VARTYPE type);

// Prints numbers itself, floating-point ones with `decimalSeparator`, and leaves all other kinds to
// OLE Automation.
std::u16string ToText(const VARIANT& value, char16_t decimalSeparator);

// The two steps in which OLE Automation turns an object into text. A refusal in either is told as
// the object's.
Variant DefaultValueOf(IDispatch& object);
std::u16string DefaultValueToText(const VARIANT& value);

}  // namespace platform
