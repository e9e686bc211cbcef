#include "platform/window/ListBox.h"

#include <algorithm>

#include "platform/window/ModalWindow.h"
#include "record/Failure.h"

namespace platform {
namespace {

// Without LBS_NOINTEGRALHEIGHT the list would shrink to a whole number of rows.
constexpr DWORD ListStyle = WS_VSCROLL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

void ResumeRedrawing(HWND window) {
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

Owned<HWND, ResumeRedrawing> SuspendRedrawing(HWND window) {
  SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  return Owned<HWND, ResumeRedrawing>(window);
}

}  // namespace

ListBox::ListBox(const ModalWindow& parent, const Bounds& bounds, int rowHeight)
    : Control(parent, {L"LISTBOX", ListStyle, WS_EX_CLIENTEDGE}, bounds) {
  Send(LB_SETITEMHEIGHT, 0, parent.Font().Scale(rowHeight));
}

int ListBox::Count() const { return Send(LB_GETCOUNT); }

std::u16string ListBox::Text(int index) const {
  std::u16string text(static_cast<std::size_t>(std::max(Send(LB_GETTEXTLEN, index), 0L)), u'\0');
  Send(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text;
}

std::int32_t ListBox::Data(int index) const { return Send(LB_GETITEMDATA, index); }

int ListBox::Find(const std::u16string& text) const {
  return Send(LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text.c_str()));
}

int ListBox::SelectedIndex() const { return Send(LB_GETCURSEL); }

void ListBox::Select(int index) { Send(LB_SETCURSEL, index); }

void ListBox::Append(const std::u16string& text, std::int32_t data) {
  Add(LB_ADDSTRING, 0, text, data);
}

void ListBox::Remove(int index) { Send(LB_DELETESTRING, index); }

void ListBox::Move(int from, int to) {
  if (from == to) {
    return;
  }
  const auto suspension = SuspendRedrawing(Handle());
  // The copy goes in before the original goes out, so that a full list cannot lose the entry.
  const bool upwards = to < from;
  Add(LB_INSERTSTRING, upwards ? to : to + 1, Text(from), Data(from));
  Remove(upwards ? from + 1 : from);
}

void ListBox::Clear() { Send(LB_RESETCONTENT); }

void ListBox::Add(UINT message, int index, const std::u16string& text, std::int32_t data) {
  const int added = Send(message, index, reinterpret_cast<LPARAM>(text.c_str()));
  if (added < 0) {
    throw record::Failure(u"Unable to insert a line");
  }
  Send(LB_SETITEMDATA, added, data);
}

}  // namespace platform
