#pragma once

#include <windows.h>

#include "platform/Owned.h"

namespace platform {

class ModalWindow;

// A place in the parent's client area, as designed at 96 pixels per inch.
struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

// A child of a ModalWindow, in its font. Tab visits the controls in the order of their creation.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // The control whose window is `child`; null if that is none of `parent`'s.
  static Control* Find(HWND parent, HWND child);

  // The notifications that the parent passes back to the control.
  virtual void OnCommand(WORD /*notification*/) {}
  virtual void OnDraw(const DRAWITEMSTRUCT& /*item*/) const {}

 protected:
  struct Kind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle = 0;
  };

  Control(const ModalWindow& parent, const Kind& kind, const Bounds& bounds,
          const char16_t* caption = u"");

  HWND Handle() const { return window_.get(); }
  LRESULT Send(UINT message, int wParam = 0, LPARAM lParam = 0) const;

 private:
  Owned<HWND, DestroyWindow> window_;
};

}  // namespace platform
