/*
 * Converts automation values to other types and to text, and words the refusals. ChangeType and
 * DefaultValueToText share Convert and differ in the type that a refusal names. ToText prints
 * numbers and strings itself and leaves the other kinds to the system. Refused conversions end in
 * ThrowRefusal, which chooses the exception by status.
 */
#include "platform/automation/VariantConversion.h"

#include <algorithm>
#include <array>

#include "platform/SystemFailure.h"
#include "record/Failure.h"
#include "record/FloatText.h"
#include "record/Text.h"

namespace platform {
namespace {

using record::PrintInteger;

struct TypeName {
  VARTYPE type;
  std::u16string_view name;
};

constexpr std::array<TypeName, 20> TypeNames{{
    {VT_EMPTY, u"Empty"},       {VT_NULL, u"Null"},       {VT_I2, u"Smallint"},
    {VT_I4, u"Integer"},        {VT_R4, u"Single"},       {VT_R8, u"Double"},
    {VT_CY, u"Currency"},       {VT_DATE, u"Date"},       {VT_BSTR, u"OleStr"},
    {VT_DISPATCH, u"Dispatch"}, {VT_ERROR, u"Error"},     {VT_BOOL, u"Boolean"},
    {VT_VARIANT, u"Variant"},   {VT_UNKNOWN, u"Unknown"}, {VT_DECIMAL, u"Decimal"},
    {VT_I1, u"ShortInt"},       {VT_UI1, u"Byte"},        {VT_UI2, u"Word"},
    {VT_UI4, u"LongWord"},      {VT_I8, u"Int64"},
}};

std::u16string NameOf(VARTYPE type) {
  // The mask drops the array and reference flags. An array of doubles, 0x2005, gives 5 and is
  // named "Array Double"; an element type that is not in the table appears as its number.
  const auto element = static_cast<VARTYPE>(type & VT_TYPEMASK);
  const auto known = std::ranges::find(TypeNames, element, &TypeName::type);
  std::u16string name = (type & VT_ARRAY) != 0 ? u"Array " : u"";
  return known != TypeNames.end() ? name.append(known->name) : name.append(PrintInteger(element));
}

[[noreturn]] void ThrowRefusal(HRESULT status, VARTYPE from, VARTYPE to) {
  const std::u16string types =
      u"variant of type (" + NameOf(from) + u") into type (" + NameOf(to) + u")";
  switch (status) {
    case DISP_E_TYPEMISMATCH: throw record::Failure(u"Could not convert " + types);
    case DISP_E_OVERFLOW: throw record::Failure(u"Overflow while converting " + types);
    // As bad_alloc it reaches the host as "Out of memory", like any other failed allocation.
    case E_OUTOFMEMORY: throw std::bad_alloc();
    default:
      throw record::Failure(u"Invalid variant operation: " + StatusMessage(status),
                            static_cast<DWORD>(status));
  }
}

void CheckConversion(HRESULT status, VARTYPE from, VARTYPE to) {
  if (FAILED(status)) {
    ThrowRefusal(status, from, to);
  }
}

// A refusal names `toldType` as the value's type.
Variant Convert(const VARIANT& value, VARTYPE toldType, VARTYPE type) {
  // Nothing clears this flat copy, so the string or object inside still belongs to `value`.
  VARIANT source = value;  // the system only reads it, but its declaration does not say so
  Variant result;
  CheckConversion(VariantChangeTypeEx(result.Address(), &source, LOCALE_USER_DEFAULT, 0, type),
                  toldType, type);
  return result;
}

// The text that one of the VarBstrFrom functions makes of a value of this type.
template <class Value, class Print>
std::u16string PrintWith(Print print, Value value, VARTYPE type) {
  BSTR text = nullptr;
  CheckConversion(print(value, LOCALE_USER_DEFAULT, 0, &text), type, VT_BSTR);
  // Frees the system's string once the result has been copied from it.
  const Bstr owner(text);
  return std::u16string(TextOf(text));
}

std::u16string PrintFloat(long double number, char16_t decimalSeparator) {
  std::u16string text = record::FromAscii(record::FloatToStrDot(number));
  // With a comma as separator, "1.5" becomes "1,5".
  std::ranges::replace(text, u'.', decimalSeparator);
  return text;
}

}  // namespace

Variant Dereference(Variant value) {
  const VARTYPE type = value.Raw().vt;
  if ((type & VT_BYREF) == 0) {
    return value;
  }
  Variant target;
  // The copy has its own string or object reference, so it no longer depends on the storage that
  // the reference pointed to.
  CheckConversion(VariantCopyInd(target.Address(), value.Address()), type, VT_VARIANT);
  return target;
}

Variant ChangeType(const VARIANT& value, VARTYPE type) { return Convert(value, value.vt, type); }

std::u16string ToText(const VARIANT& value, char16_t decimalSeparator) {
  switch (value.vt) {
    case VT_EMPTY: return {};
    // This throws, so control does not run on into the next case.
    case VT_NULL: ThrowRefusal(DISP_E_TYPEMISMATCH, VT_NULL, VT_BSTR);
    // Whether a plain char is signed depends on the compiler; the cast makes the byte 0xFF print
    // as -1.
    case VT_I1: return PrintInteger(static_cast<signed char>(value.cVal));
    case VT_UI1: return PrintInteger(value.bVal);
    case VT_I2: return PrintInteger(value.iVal);
    case VT_UI2: return PrintInteger(value.uiVal);
    case VT_I4: return PrintInteger(value.lVal);
    case VT_UI4: return PrintInteger(value.ulVal);
    case VT_I8: return PrintInteger(value.llVal);
    case VT_R4: return PrintFloat(value.fltVal, decimalSeparator);
    case VT_R8: return PrintFloat(value.dblVal, decimalSeparator);
    // Currency, dates and booleans follow the user's locale, not `decimalSeparator`.
    case VT_CY: return PrintWith(VarBstrFromCy, value.cyVal, VT_CY);
    case VT_DATE: return PrintWith(VarBstrFromDate, value.date, VT_DATE);
    case VT_BOOL: return PrintWith(VarBstrFromBool, value.boolVal, VT_BOOL);
    case VT_BSTR: return std::u16string(TextOf(value.bstrVal));
    // Takes what has no case above, such as decimals and arrays. The temporary Variant lives until
    // the end of the statement, so its text is copied before it is freed.
    default: return std::u16string(TextOf(ChangeType(value, VT_BSTR).Raw().bstrVal));
  }
}

Variant DefaultValueOf(IDispatch& object) {
  DISPPARAMS none{};
  Variant value;
  // The server's own status is dropped: any refusal is told as a failed conversion from Dispatch
  // to OleStr.
  if (FAILED(object.Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                           value.Address(), nullptr, nullptr))) {
    ThrowRefusal(DISP_E_TYPEMISMATCH, VT_DISPATCH, VT_BSTR);
  }
  // The server may answer with a reference, which is resolved here so that callers get the value
  // itself.
  return Dereference(std::move(value));
}

std::u16string DefaultValueToText(const VARIANT& value) {
  // The value is no longer the object, but naming VT_DISPATCH makes a refusal speak of the object
  // and not of, say, a Double.
  return std::u16string(TextOf(Convert(value, VT_DISPATCH, VT_BSTR).Raw().bstrVal));
}

}  // namespace platform
