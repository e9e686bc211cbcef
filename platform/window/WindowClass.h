#pragma once

#include <windows.h>

#include "platform/WideText.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's

namespace platform {

// This library, as opposed to the host's executable.
inline HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

// Keeps a class of dialog-coloured windows registered while it lives. Windows would let the class
// outlast the library, with its procedure pointing into unloaded code.
class WindowClass {
 public:
  WindowClass(const char16_t* name, WNDPROC procedure) : name_(AsWide(name)) {
    WNDCLASSW description{};
    description.lpfnWndProc = procedure;
    description.hInstance = ThisModule();
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    description.lpszClassName = name_;
    // Unchecked: a second window shares the first one's class, and any real failure shows when
    // the window is created.
    RegisterClassW(&description);
  }
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;
  ~WindowClass() { UnregisterClassW(name_, ThisModule()); }

  const wchar_t* Name() const { return name_; }

 private:
  const wchar_t* name_;
};

}  // namespace platform
