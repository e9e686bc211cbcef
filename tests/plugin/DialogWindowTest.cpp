#include "tests/support/DialogBed.h"
#include "tests/support/ImportPatch.h"
#include "tests/support/WaitUntil.h"

TEST_SUITE_BEGIN("window");

namespace {

// A list box that is out of space.
LRESULT WINAPI RefuseEntries(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == LB_ADDSTRING || message == LB_INSERTSTRING
             ? LB_ERRSPACE
             : SendMessageW(window, message, wParam, lParam);
}

}  // namespace

TEST_CASE_FIXTURE(DialogBed, "Tab goes round the controls, and Space or Enter presses a button") {
  DialogSession session = Configure();
  for (const Component component :
       {CatList, SelList, AddBtn, DelBtn, UpBtn, DownBtn, OkBtn, CancelBtn}) {
    CAPTURE(component);
    CHECK(session.Focus() == session.Window(component));
    session.Key(VK_ESCAPE);
    if (component == CatList || component == SelList) {
      session.Key(VK_RETURN);
    }
    session.Key(VK_TAB);
  }
  session.Select(CatList, 47);
  session.Key(VK_DOWN);
  session.Key(VK_TAB);
  session.Key(VK_TAB);
  session.Key(VK_SPACE);
  session.Key(VK_RETURN);
  CHECK(session.Entries(SelList) == Texts{u"Actors", u"Actors"});

  for (int step = AddBtn; step < OkBtn; ++step) {
    session.Key(VK_TAB);
  }
  session.Key(VK_RETURN);
  CHECK(session.Finish() == -1);
}

TEST_CASE_FIXTURE(DialogBed, "Alt+O confirms and Alt+C cancels") {
  CheckTable<char, int>(
      [&](char letter) {
        constexpr LPARAM AltIsDown = 1 << 29;
        DialogSession session = Configure();
        PostMessageW(session.Focus(), WM_SYSKEYDOWN, static_cast<WPARAM>(letter), AltIsDown);
        PostMessageW(session.Focus(), WM_SYSCHAR, static_cast<WPARAM>(letter), AltIsDown);
        return session.Finish();
      },
      {{'o', -1}, {'c', 0}});
}

TEST_CASE_FIXTURE(DialogBed, "the thread's usable windows are disabled, whoever owns the dialog") {
  for (const bool owned : {true, false}) {
    DialogSession session(
        [&](HWND main) { return plugin.Configure(owned ? main : nullptr, nullptr); });
    const auto& host = session.Host();
    CHECK(GetWindow(session.Dialog(), GW_OWNER) == (owned ? host.main : nullptr));
    CHECK_FALSE(IsWindowEnabled(host.main));
    CHECK_FALSE(IsWindowEnabled(host.palette));
    CHECK(IsWindowEnabled(host.hidden));
    session.FinishWith(CancelBtn);
  }
}

TEST_CASE_FIXTURE(DialogBed, "WM_QUIT cancels the dialog and is left for the host") {
  MSG left{};
  DialogSession session([&](HWND owner) {
    const int result = plugin.Configure(owner, nullptr);
    while (left.message != WM_QUIT && PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
    }
    return result;
  });
  PostThreadMessageW(GetWindowThreadProcessId(session.Dialog(), nullptr), WM_QUIT, 42, 0);
  CHECK(session.Finish() == 0);
  CHECK(left.message == WM_QUIT);
  CHECK(left.wParam == 42);
}

TEST_CASE_FIXTURE(DialogBed,
                  "an exception from one of the host's windows ends the dialog cleanly") {
  DialogSession session = Configure();
  PostMessageW(session.Host().hidden, DialogSession::RaiseMessage, 0, 0);
  session.Finish(HostException);
}

TEST_CASE_FIXTURE(DialogBed, "a full list shows the error box, and the dialog stays as it was") {
  WriteBytes(MappingFile(), "1\r\n4\r\n");
  DialogSession session = Configure();
  session.Select(CatList, 9);
  session.Select(SelList, 1);
  const ImportPatch patch(plugin.Module(), "SendMessageW", RefuseEntries);
  for (const Component button : {AddBtn, UpBtn}) {
    session.Click(button);
    HWND box = nullptr;  // it may handle messages before it is shown
    WaitUntil([&] { return (box = session.Find(L"#32770")) != nullptr; });
    CHECK(CaptionOf(GetDlgItem(box, 0xFFFF)) == std::u16string(u"Unable to insert a line."));
    PostMessageW(box, WM_CLOSE, 0, 0);
    WaitUntil([&] { return !IsWindow(box); });
    session.Settle();
    CHECK(session.Focus() == session.Window(button));
    CHECK(session.Entries(SelList) == Texts{u"Title", u"Year"});
  }
  CHECK(session.FinishWith(OkBtn) == -1);

  CHECK(OutcomeOf([&] { plugin.Configure(nullptr, nullptr); }) ==
        Outcome{"Unable to insert a line"});
  CHECK(FindWindowW(L"TexcelConfigForm", nullptr) == nullptr);
}

TEST_SUITE_END();
