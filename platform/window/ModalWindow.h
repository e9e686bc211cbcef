#pragma once

#include <windows.h>

#include <optional>

#include "platform/Owned.h"
#include "platform/window/DisabledWindows.h"
#include "platform/window/ScaledFont.h"
#include "platform/window/WindowClass.h"

namespace platform {

enum class ModalResult { Ok = 1, Cancel = 2 };

// A window as it was designed at 96 pixels per inch.
struct WindowDesign {
  const char16_t* className;
  const char16_t* caption;
  SIZE client;
  FontDesign font;
};

// A fixed dialog frame in the middle of the screen, with a message loop of its own. Unlike in a
// stock dialog, Enter only presses the focused button and Esc does nothing.
class ModalWindow {
 public:
  // `owner` may be null.
  ModalWindow(const WindowDesign& design, HWND owner);
  ModalWindow(const ModalWindow&) = delete;
  ModalWindow& operator=(const ModalWindow&) = delete;
  ~ModalWindow();

  // Shows the window, with the thread's other windows disabled, until EndModal. Closing it in any
  // other way gives Cancel.
  ModalResult ShowModal();
  void EndModal(ModalResult result);

  HWND Handle() const { return window_.get(); }
  const ScaledFont& Font() const { return font_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnActivate(bool active);
  void PumpMessage();
  bool HandleKey(const MSG& message);

  ScaledFont font_;
  WindowClass class_;
  Owned<HWND, DestroyWindow> window_;
  // A member, so that it ends with the window also when the host unwinds ShowModal's frame.
  std::optional<DisabledWindows> otherWindows_;
  std::optional<ModalResult> result_;
  HWND focusWhenActive_ = nullptr;
};

}  // namespace platform
