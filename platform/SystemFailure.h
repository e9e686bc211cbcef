#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// The text without the blanks and full stops at its end.
std::u16string TrimMessage(std::u16string_view text);

// The system's message for a status, or "OLE error" and its number where the system has none.
std::u16string StatusMessage(HRESULT status);

// Throws a Failure with the status and its message if the status is one of failure.
void CheckStatus(HRESULT status);

// Throws a Failure with the calling thread's last error and its message.
[[noreturn]] void ThrowLastError();

}  // namespace platform
