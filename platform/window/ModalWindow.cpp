#include "platform/window/ModalWindow.h"

#include <array>

#include "platform/SystemFailure.h"
#include "platform/edge/FailureReport.h"
#include "platform/window/Control.h"

namespace platform {
namespace {

constexpr DWORD FrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;

// The frame around a client area of this size, in the middle of the screen that `owner` is on.
RECT CentredFrame(int clientWidth, int clientHeight, HWND owner) {
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, FrameStyle, FALSE, FrameExStyle);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;
  OffsetRect(&frame, (screen.left + screen.right - frame.left - frame.right) / 2,
             (screen.top + screen.bottom - frame.top - frame.bottom) / 2);
  return frame;
}

void RemoveSizingCommands(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  for (const int command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
  }
}

// Works in fixed buffers, since the failure may be that memory has run out.
void ShowErrorBox(HWND window, const FailureReport& failure) {
  std::array<wchar_t, 1025> text{};  // the most that wsprintfW writes
  std::array<wchar_t, 128> caption{};
  wsprintfW(text.data(), L"%s.", failure.message);
  GetWindowTextW(window, caption.data(), caption.size());
  MessageBoxW(window, text.data(), caption.data(), MB_OK | MB_ICONERROR);
}

}  // namespace

ModalWindow::ModalWindow(const WindowDesign& design, HWND owner)
    : font_(design.font), class_(design.className, Procedure) {
  const RECT frame =
      CentredFrame(font_.Scale(design.client.cx), font_.Scale(design.client.cy), owner);
  window_.reset(CreateWindowExW(FrameExStyle, class_.Name(), AsWide(design.caption), FrameStyle,
                                frame.left, frame.top, frame.right - frame.left,
                                frame.bottom - frame.top, owner, nullptr, ThisModule(), nullptr));
  if (!window_) {
    ThrowLastError();
  }
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  RemoveSizingCommands(Handle());
}

ModalWindow::~ModalWindow() { SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0); }

ModalResult ModalWindow::ShowModal() {
  focusWhenActive_ = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  otherWindows_.emplace();
  ShowWindow(Handle(), SW_SHOW);
  while (!result_) {
    PumpMessage();
  }
  // In this order: with no enabled window to go to, activation would pass to another program.
  otherWindows_.reset();
  ShowWindow(Handle(), SW_HIDE);
  return *result_;
}

void ModalWindow::EndModal(ModalResult result) {
  if (!result_) {
    result_ = result;
  }
  PostMessageW(nullptr, WM_NULL, 0, 0);  // a sent message alone does not wake the loop
}

void ModalWindow::PumpMessage() {
  MSG message{};
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
    EndModal(ModalResult::Cancel);
    PostQuitMessage(static_cast<int>(message.wParam));  // it is meant for the host's own loop
  } else if (!HandleKey(message) && !IsDialogMessageW(Handle(), &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Takes Enter and Esc away from the stock dialog keyboard, which does the rest.
bool ModalWindow::HandleKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || GetAncestor(message.hwnd, GA_ROOT) != Handle()) {
    return false;
  }
  if (message.wParam == VK_RETURN) {
    SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(message.hwnd));
  }
  return message.wParam == VK_RETURN || message.wParam == VK_ESCAPE;
}

LRESULT CALLBACK ModalWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<ModalWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  FailureReport failure{};
  try {
    const bool handled = self != nullptr && self->OnMessage(message, wParam, lParam);
    return handled ? 0 : DefWindowProcW(window, message, wParam, lParam);
  } catch (...) {
    failure = ReportCurrentFailure();  // an exception cannot cross the system's frames
  }
  ShowErrorBox(window, failure);
  return 0;
}

bool ModalWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE); return true;
    case WM_CLOSE:
    case WM_DESTROY: EndModal(ModalResult::Cancel); return true;
    case WM_COMMAND:
      if (Control* control = Control::Find(Handle(), reinterpret_cast<HWND>(lParam))) {
        control->OnCommand(HIWORD(wParam));
      }
      return true;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (const Control* control = Control::Find(Handle(), item.hwndItem)) {
        control->OnDraw(item);
      }
      return true;
    }
    default: return false;
  }
}

void ModalWindow::OnActivate(bool active) {
  if (active) {
    SetFocus(focusWhenActive_);
  } else if (IsChild(Handle(), GetFocus())) {
    focusWhenActive_ = GetFocus();
  }
}

}  // namespace platform
