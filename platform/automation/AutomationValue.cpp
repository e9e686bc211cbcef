/*
 * Drives automation objects through IDispatch, with members called by name. Create starts a server
 * from its ProgID; Get and Call look the name up with RequireMember and pass it to Invoke, which
 * turns a failed call into an exception. Results come back as new AutomationValues, so calls can
 * be chained, and the constructor has by then replaced a reference by the value behind it. A chain
 * may end in ToInt, or in ToPlain, which gives the value away.
 */
#include "platform/automation/AutomationValue.h"

#include <array>

#include "platform/SystemFailure.h"
#include "platform/automation/VariantConversion.h"
#include "record/Failure.h"

namespace platform {
namespace {

// Throws the error that a server has reported in its own words, and frees the report's strings.
[[noreturn]] void ThrowServerError(EXCEPINFO& error) {
  // A server may put off filling in its report until it is asked, so this must come before the
  // strings are read.
  if (error.pfnDeferredFillIn != nullptr) {
    error.pfnDeferredFillIn(&error);
  }
  // The caller of Invoke has to free all three strings. The source and the help file are held only
  // for that.
  const Bstr source(error.bstrSource);
  const Bstr description(error.bstrDescription);
  const Bstr helpFile(error.bstrHelpFile);

  // A server may leave the code at 0, whose message would tell of success.
  const HRESULT status = error.scode != 0 ? error.scode : DISP_E_EXCEPTION;
  const std::u16string message = TrimMessage(TextOf(description.get()));
  throw record::Failure(message.empty() ? StatusMessage(status) : message,
                        static_cast<DWORD>(status));
}

}  // namespace

AutomationValue::AutomationValue(Variant value) : value_(Dereference(std::move(value))) {}

AutomationValue AutomationValue::Create(const char16_t* progId) {
  CLSID classId{};
  IDispatch* object = nullptr;
  HRESULT status = CLSIDFromProgID(AsWide(progId), &classId);
  // A failed lookup skips the creation and keeps its status, so that one check below names the
  // ProgID for both failures.
  if (SUCCEEDED(status)) {
    status = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                              IID_IDispatch, reinterpret_cast<void**>(&object));
  }
  if (FAILED(status)) {
    throw record::Failure(StatusMessage(status) + u", ProgID: \"" + progId + u"\"");
  }
  // The reference that CoCreateInstance hands over passes to the Variant, which releases it.
  return AutomationValue(Variant(object));
}

AutomationValue AutomationValue::Get(const char16_t* member) const {
  // Both flags together let the server treat the name as a property or as a method.
  return Ask(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {});
}

AutomationValue AutomationValue::Get(const char16_t* member, int index) const {
  // The raw value is copied from a Variant that dies at the end of this line. That works for an
  // integer, which owns nothing; a string or an object would already be released.
  std::array arguments{Variant(index).Raw()};
  return Ask(member, DISPATCH_PROPERTYGET, arguments);
}

AutomationValue AutomationValue::Get(const char16_t* member, int first, int second) const {
  // Indexes 2 and 5 are passed as 5, 2.
  std::array arguments{Variant(second).Raw(), Variant(first).Raw()};
  return Ask(member, DISPATCH_PROPERTYGET, arguments);
}

AutomationValue AutomationValue::Call(const char16_t* member, std::u16string_view text) const {
  Variant argument(text);
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_VARIANT;
  // The reference points into `argument`, which must therefore outlive the call.
  reference.pvarVal = argument.Address();
  return Ask(member, DISPATCH_METHOD, {&reference, 1});
}

void AutomationValue::Call(const char16_t* member) const {
  Invoke(RequireMember(member), DISPATCH_METHOD, {}, nullptr);
}

void AutomationValue::PutIfPresent(const char16_t* member, int value) const {
  if (const std::optional<DISPID> id = FindMember(member)) {
    Variant argument(value);
    // A property put has to name its new value with this identifier. The parameters below are the
    // arguments, their names, and the count of each.
    DISPID argumentName = DISPID_PROPERTYPUT;
    Invoke(*id, DISPATCH_PROPERTYPUT, {argument.Address(), &argumentName, 1, 1}, nullptr);
  }
}

AutomationValue AutomationValue::Minus(int number) const {
  // Subtracting as a double keeps fractions: 10.5 minus 10 gives 0.5.
  return AutomationValue(Variant(ChangeType(value_.Raw(), VT_R8).Raw().dblVal - number));
}

// A fraction is rounded, and a number that does not fit into 32 bits throws.
int AutomationValue::ToInt() const { return ChangeType(value_.Raw(), VT_I4).Raw().lVal; }

PlainValue AutomationValue::ToPlain() && { return PlainValue(std::move(value_)); }

IDispatch& AutomationValue::Object() const {
  const VARIANT& value = value_.Raw();
  if (value.vt != VT_DISPATCH || value.pdispVal == nullptr) {
    throw record::Failure(u"Variant does not reference an automation object");
  }
  return *value.pdispVal;
}

std::optional<DISPID> AutomationValue::FindMember(const char16_t* member) const {
  auto* name = const_cast<wchar_t*>(AsWide(member));
  DISPID id = DISPID_UNKNOWN;
  const HRESULT status = Object().GetIDsOfNames(IID_NULL, &name, 1, GetThreadLocale(), &id);
  // Only an unknown name counts as absent. Other failures throw, even for PutIfPresent.
  if (status == DISP_E_UNKNOWNNAME) {
    return std::nullopt;
  }
  CheckStatus(status);
  return id;
}

DISPID AutomationValue::RequireMember(const char16_t* member) const {
  if (const std::optional<DISPID> id = FindMember(member)) {
    return *id;
  }
  throw record::Failure(u"Method '" + std::u16string(member) +
                        u"' not supported by automation object");
}

AutomationValue AutomationValue::Ask(const char16_t* member, WORD kind,
                                     std::span<VARIANT> arguments) const {
  Variant result;
  Invoke(RequireMember(member), kind, {arguments.data(), nullptr, arguments.size(), 0},
         result.Address());
  return AutomationValue(std::move(result));
}

void AutomationValue::Invoke(DISPID member, WORD kind, DISPPARAMS parameters,
                             VARIANT* result) const {
  EXCEPINFO error{};
  const HRESULT status =
      Object().Invoke(member, IID_NULL, 0, kind, &parameters, result, &error, nullptr);
  // Only with this status does the server fill in `error`; for other failures the status is all
  // there is to tell.
  if (status == DISP_E_EXCEPTION) {
    ThrowServerError(error);
  }
  CheckStatus(status);
}

}  // namespace platform
