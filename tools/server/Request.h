#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <string_view>

namespace server {

// One call that reached an object of the server: the lookup of a member's name, or its invocation.
struct Request {
  std::u16string_view object;
  std::u16string_view member;
  LCID locale;
  // The rest is set for an invocation only.
  WORD flags = 0;
  const DISPPARAMS* parameters = nullptr;
  VARIANT* result = nullptr;
  EXCEPINFO* error = nullptr;

  bool IsLookup() const { return parameters == nullptr; }
};

// One line that tells all of the request, such as "get Cells.Item(2, 1) in locale 0".
std::string Describe(const Request& request);

// Fails an invocation with an error in the server's own words, and gives the status to return.
HRESULT ReportError(const Request& request, const std::u16string& description, SCODE code);

}  // namespace server
