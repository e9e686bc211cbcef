#include "platform/window/Control.h"

#include "platform/SystemFailure.h"
#include "platform/window/ModalWindow.h"

namespace platform {
namespace {

// The stock dialog keyboard tells controls apart by their ids, and gives the low ones meanings.
constexpr INT_PTR FirstControlId = 100;

HMENU UnusedId(HWND parent) {
  INT_PTR id = FirstControlId;
  while (GetDlgItem(parent, id) != nullptr) {
    ++id;
  }
  return reinterpret_cast<HMENU>(id);
}

}  // namespace

Control::Control(const ModalWindow& parent, const Kind& kind, const Bounds& bounds,
                 const char16_t* caption) {
  const ScaledFont& font = parent.Font();
  window_.reset(CreateWindowExW(kind.exStyle, kind.className, AsWide(caption),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind.style,
                                font.Scale(bounds.left), font.Scale(bounds.top),
                                font.Scale(bounds.width), font.Scale(bounds.height),
                                parent.Handle(), UnusedId(parent.Handle()), ThisModule(), nullptr));
  if (!window_) {
    ThrowLastError();
  }
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), FALSE);
}

Control::~Control() { SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0); }

Control* Control::Find(HWND parent, HWND child) {
  return IsChild(parent, child)
             ? reinterpret_cast<Control*>(GetWindowLongPtrW(child, GWLP_USERDATA))
             : nullptr;
}

LRESULT Control::Send(UINT message, int wParam, LPARAM lParam) const {
  return SendMessageW(Handle(), message, static_cast<WPARAM>(wParam), lParam);
}

}  // namespace platform
