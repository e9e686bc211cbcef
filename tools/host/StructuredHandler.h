#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace host {

constexpr DWORD PluginFailureCode = 0xE0746162;

// A structured exception as the host's handler saw it.
struct Raised {
  EXCEPTION_RECORD record;

  bool IsPluginFailure() const {
    return record.ExceptionCode == PluginFailureCode && record.NumberParameters == 2;
  }
  // Of a plug-in failure, and only until the next call into the plug-in.
  std::u16string Message() const {
    return reinterpret_cast<const char16_t*>(record.ExceptionInformation[0]);
  }
  DWORD FailureCode() const { return record.ExceptionInformation[1]; }
};

// The host's try/except: runs `work` and gives the structured exception that ended it, if any.
// No destructor runs inside `work` when it is ended that way.
std::optional<Raised> CatchStructured(const std::function<void()>& work);

}  // namespace host
