#include "platform/window/DisabledWindows.h"

#include <new>

namespace platform {
namespace {

struct Search {
  std::vector<HWND> found;
  bool outOfMemory = false;
};

BOOL CALLBACK CollectIfUsable(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  try {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
      search.found.push_back(window);
    }
  } catch (const std::bad_alloc&) {
    search.outOfMemory = true;  // an exception cannot cross the system's frames
  }
  return !search.outOfMemory;
}

std::vector<HWND> UsableThreadWindows() {
  Search search;
  EnumThreadWindows(GetCurrentThreadId(), CollectIfUsable, reinterpret_cast<LPARAM>(&search));
  if (search.outOfMemory) {
    throw std::bad_alloc();
  }
  return std::move(search.found);
}

}  // namespace

DisabledWindows::DisabledWindows() : active_(GetActiveWindow()), windows_(UsableThreadWindows()) {
  for (const HWND window : windows_) {
    EnableWindow(window, FALSE);
  }
}

DisabledWindows::~DisabledWindows() {
  for (const HWND window : windows_) {
    EnableWindow(window, TRUE);
  }
  if (active_ != nullptr) {
    SetActiveWindow(active_);
  }
}

}  // namespace platform
