/*
 * Turns Windows error codes and COM statuses into record::Failure exceptions. CheckStatus and
 * ThrowLastError both take their wording from StatusMessage, which asks the system and tidies the
 * answer with TrimMessage.
 */
#include "platform/SystemFailure.h"

#include <array>

#include "platform/Owned.h"
#include "platform/WideText.h"
#include "record/Failure.h"

namespace platform {

std::u16string TrimMessage(std::u16string_view text) {
  // Everything up to U+0020 counts as a blank, so the line break that ends a system message goes
  // too.
  while (!text.empty() && (text.back() <= u' ' || text.back() == u'.')) {
    text.remove_suffix(1);
  }
  return std::u16string(text);
}

std::u16string StatusMessage(HRESULT status) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // The system allocated this buffer, so LocalFree must release it. If the call failed, the length
  // is 0 and the fallback below is used.
  const Owned<wchar_t*, LocalFree> owner(text);
  if (std::u16string message = TrimMessage({AsUtf16(text), length}); !message.empty()) {
    return message;
  }
  std::array<char16_t, 32> fallback{};
  wsprintfW(AsWide(fallback.data()), L"OLE error %.8x", status);
  return fallback.data();
}

void CheckStatus(HRESULT status) {
  if (FAILED(status)) {
    throw record::Failure(StatusMessage(status), static_cast<DWORD>(status));
  }
}

void ThrowLastError() {
  // Read first, because later system calls may overwrite it.
  const DWORD code = GetLastError();
  throw record::Failure(StatusMessage(static_cast<HRESULT>(code)), code);
}

}  // namespace platform
