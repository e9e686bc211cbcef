/*
 * Renders an automation request as text and reports failures in the form that automation callers
 * expect. A put, for example, reads: put Application.AutomationSecurity(value: 3) in locale 1033.
 */
#include "tools/server/Request.h"

#include "platform/automation/Variant.h"
#include "tools/Utf8.h"

namespace server {
namespace {

std::string DescribeKind(WORD flags) {
  switch (flags) {
    case DISPATCH_METHOD: return "call";
    case DISPATCH_PROPERTYGET: return "get";
    case DISPATCH_METHOD | DISPATCH_PROPERTYGET: return "call|get";
    case DISPATCH_PROPERTYPUT: return "put";
    default: return "flags " + std::to_string(flags);
  }
}

std::string DescribeValue(const VARIANT& value) {
  switch (value.vt) {
    case VT_I4: return std::to_string(value.lVal);
    case VT_BSTR: return '"' + tools::ToUtf8(platform::TextOf(value.bstrVal)) + '"';
    case VT_BYREF | VT_VARIANT: return '&' + DescribeValue(*value.pvarVal);
    default: return "type " + std::to_string(value.vt);
  }
}

std::string DescribeArguments(const DISPPARAMS& parameters) {
  std::string text;
  // Arguments are stored last first, so counting down gives the order in which the caller wrote
  // them.
  for (UINT index = parameters.cArgs; index-- > 0;) {
    // Named arguments come first in the array, so an index below their count also finds the name.
    if (index < parameters.cNamedArgs) {
      text += parameters.rgdispidNamedArgs[index] == DISPID_PROPERTYPUT ? "value: " : "named: ";
    }
    text += DescribeValue(parameters.rgvarg[index]) + (index > 0 ? ", " : "");
  }
  return '(' + text + ')';
}

}  // namespace

std::string Describe(const Request& request) {
  const std::string name = tools::ToUtf8(request.object) + '.' + tools::ToUtf8(request.member);
  const std::string locale = " in locale " + std::to_string(request.locale);
  // Must come before the arguments are described, as a lookup has none to point to.
  if (request.IsLookup()) {
    return "find " + name + locale;
  }
  return DescribeKind(request.flags) + ' ' + name + DescribeArguments(*request.parameters) + locale;
}

HRESULT ReportError(const Request& request, const std::u16string& description, SCODE code) {
  if (request.error != nullptr) {
    *request.error = {};
    // The caller owns this string and has to free it, by the rules of automation.
    request.error->bstrDescription = SysAllocString(platform::AsWide(description.c_str()));
    request.error->scode = code;
  }
  return DISP_E_EXCEPTION;
}

}  // namespace server
