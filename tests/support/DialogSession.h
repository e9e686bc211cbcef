#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/Owned.h"
#include "tests/support/Outcome.h"

// The dialog's controls, in tab order.
enum Component { CatList, SelList, AddBtn, DelBtn, UpBtn, DownBtn, OkBtn, CancelBtn };

std::u16string CaptionOf(HWND window);

// A host's thread with four windows of its own, inside a call that opens the dialog. The test's
// thread plays the user.
class DialogSession {
 public:
  struct HostWindows {
    HWND main;
    HWND palette;  // the active one
    HWND disabled;
    HWND hidden;
  };

  // The host's windows raise the host's exception when they get this message.
  static constexpr UINT RaiseMessage = WM_APP;

  // `call` runs on the host's thread and gets the main window. Returns once the dialog is up.
  explicit DialogSession(std::function<int(HWND)> call);
  DialogSession(const DialogSession&) = delete;
  DialogSession& operator=(const DialogSession&) = delete;
  ~DialogSession();

  const HostWindows& Host() const { return host_; }
  HWND Dialog() const { return dialog_; }
  HWND Window(Component component) const;
  HWND Focus() const;
  // The thread's visible window of this class, or null.
  HWND Find(const wchar_t* className) const;

  Texts Entries(Component list) const;
  int Selected(Component list) const;

  // Each of these returns when the dialog has dealt with it.
  void Select(Component list, int index) const;
  void Click(Component button, UINT press = WM_LBUTTONDOWN) const;
  void Add(int field) const;
  void Key(UINT key) const;
  void Settle() const;

  // Waits for the call to end and gives its result. Checks that it ended as expected, with the
  // dialog gone and the host's windows as they were.
  int Finish(const Outcome& expected = Returned);
  int FinishWith(Component button, const Outcome& expected = Returned);

 private:
  void RunHost();
  bool Ended() const;

  std::function<int(HWND)> call_;
  HostWindows host_{};
  HWND dialog_ = nullptr;
  DWORD threadId_ = 0;
  platform::Owned<HANDLE, CloseHandle> thread_;

  int result_ = 0;
  Outcome outcome_;
  bool hostRestored_ = false;
  bool dialogGone_ = false;
};
