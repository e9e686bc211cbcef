#include "tests/support/DialogSession.h"

#include <shlwapi.h>

#include <array>
#include <atomic>

#include "platform/WideText.h"
#include "tests/support/WaitUntil.h"

namespace {

constexpr const wchar_t* DialogClass = L"TexcelConfigForm";
constexpr UINT EchoMessage = DialogSession::RaiseMessage + 1;

std::atomic<int> echoes = 0;

// The tests' display has no window manager. Unless told so before the first window, Wine waits two
// seconds for one whenever a window is hidden.
const auto unmanagedWindows =
    SHSetValueW(HKEY_CURRENT_USER, LR"(Software\Wine\AppDefaults\plugin_tests.exe\X11 Driver)",
                L"Managed", REG_SZ, L"N", sizeof(L"N"));

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DialogSession::RaiseMessage) {
    RaiseHostException();
  } else if (message == EchoMessage) {
    ++echoes;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateHostWindow(DWORD style) {
  WNDCLASSW description{};
  description.lpfnWndProc = HostProcedure;
  description.lpszClassName = L"TestHost";
  RegisterClassW(&description);
  return CreateWindowExW(0, description.lpszClassName, L"Host", WS_OVERLAPPEDWINDOW | style, 0, 0,
                         200, 100, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

std::u16string CaptionOf(HWND window) {
  std::array<char16_t, 100> text{};
  GetWindowTextW(window, platform::AsWide(text.data()), text.size());
  return text.data();
}

DialogSession::DialogSession(std::function<int(HWND)> call) : call_(std::move(call)) {
  const auto run = [](void* self) WINAPI -> DWORD {
    static_cast<DialogSession*>(self)->RunHost();
    return 0;
  };
  thread_.reset(CreateThread(nullptr, 0, run, this, 0, &threadId_));
  WaitUntil([this] { return (dialog_ = Find(DialogClass)) != nullptr || Ended(); });
  REQUIRE_MESSAGE(dialog_ != nullptr, "no dialog: ", outcome_);
  Settle();
}

DialogSession::~DialogSession() {
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);  // in case a failed test has left the dialog open
  WaitForSingleObject(thread_.get(), PatienceMs);
}

void DialogSession::RunHost() {
  host_.hidden = CreateHostWindow(0);
  host_.disabled = CreateHostWindow(WS_VISIBLE | WS_DISABLED);
  host_.main = CreateHostWindow(WS_VISIBLE);
  host_.palette = CreateHostWindow(WS_VISIBLE);
  SetForegroundWindow(host_.palette);

  outcome_ = OutcomeOf([this] { result_ = call_(host_.main); });

  hostRestored_ = IsWindowEnabled(host_.main) && IsWindowEnabled(host_.palette) &&
                  !IsWindowEnabled(host_.disabled) && GetActiveWindow() == host_.palette;
  dialogGone_ = FindWindowW(DialogClass, nullptr) == nullptr;
  for (const HWND window : {host_.main, host_.palette, host_.disabled, host_.hidden}) {
    DestroyWindow(window);
  }
}

bool DialogSession::Ended() const { return WaitForSingleObject(thread_.get(), 0) == WAIT_OBJECT_0; }

HWND DialogSession::Window(Component component) const {
  HWND window = GetWindow(dialog_, GW_CHILD);
  for (int skipped = 0; skipped < component; ++skipped) {
    window = GetWindow(window, GW_HWNDNEXT);
  }
  return window;
}

HWND DialogSession::Focus() const {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  GetGUIThreadInfo(threadId_, &thread);
  return thread.hwndFocus;
}

HWND DialogSession::Find(const wchar_t* className) const {
  const HWND window = FindWindowW(className, nullptr);
  return IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == threadId_
             ? window
             : nullptr;
}

Texts DialogSession::Entries(Component list) const {
  const HWND window = Window(list);
  Texts entries(static_cast<std::size_t>(SendMessageW(window, LB_GETCOUNT, 0, 0)));
  for (std::size_t index = 0; index < entries.size(); ++index) {
    entries[index].resize(static_cast<std::size_t>(SendMessageW(window, LB_GETTEXTLEN, index, 0)));
    SendMessageW(window, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entries[index].data()));
  }
  return entries;
}

int DialogSession::Selected(Component list) const {
  return SendMessageW(Window(list), LB_GETCURSEL, 0, 0);
}

void DialogSession::Select(Component list, int index) const {
  SendMessageW(Window(list), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DialogSession::Click(Component button, UINT press) const {
  const HWND window = Window(button);
  PostMessageW(window, press, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  Settle();
}

void DialogSession::Add(int field) const {
  Select(CatList, field);
  Click(AddBtn);
}

void DialogSession::Key(UINT key) const {
  PostMessageW(Focus(), WM_KEYDOWN, key, 0);
  Settle();
  PostMessageW(Focus(), WM_KEYUP, key, 0);
  Settle();
}

// Posted messages are handled in order, so an echo tells that all before it are done.
void DialogSession::Settle() const {
  const int before = echoes;
  PostMessageW(host_.hidden, EchoMessage, 0, 0);
  WaitUntil([&] { return echoes != before || Ended(); });
}

int DialogSession::Finish(const Outcome& expected) {
  WaitUntil([this] { return Ended(); });
  CHECK(outcome_ == expected);
  CHECK(hostRestored_);
  CHECK(dialogGone_);
  return result_;
}

int DialogSession::FinishWith(Component button, const Outcome& expected) {
  Click(button);
  return Finish(expected);
}
