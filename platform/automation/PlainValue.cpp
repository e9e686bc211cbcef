/*
 * Settles an automation value once, then gives it as a typed value or as text. The constructor
 * replaces an object by its default value, and isFromObject_ records that for ToText.
 */
#include "platform/automation/PlainValue.h"

#include "platform/automation/VariantConversion.h"

namespace platform {

// isFromObject_ must stay declared before value_, whose initialiser reads it. A null object is
// kept as it is.
PlainValue::PlainValue(Variant value)
    : isFromObject_(value.Raw().vt == VT_DISPATCH && value.Raw().pdispVal != nullptr),
      value_(isFromObject_ ? DefaultValueOf(*value.Raw().pdispVal) : std::move(value)) {}

record::TypedValue PlainValue::Typed() const {
  using Kind = record::TypedValue::Kind;
  switch (const VARIANT& value = value_.Raw(); value.vt) {
    case VT_R8: return {Kind::Number, value.dblVal};
    case VT_DATE: return {Kind::Date, value.date};
    default: return {};
  }
}

std::u16string PlainValue::ToText(char16_t decimalSeparator) const {
  // An object's value is printed by OLE Automation whatever its kind, so `decimalSeparator` does
  // not affect it.
  return isFromObject_ ? DefaultValueToText(value_.Raw())
                       : platform::ToText(value_.Raw(), decimalSeparator);
}

}  // namespace platform
