#pragma once

#include <windows.h>

#include <vector>

namespace platform {

// Keeps the calling thread's visible, enabled top-level windows disabled while it lives. Then it
// enables exactly those again, and activates the window that was active.
class DisabledWindows {
 public:
  DisabledWindows();
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;
  ~DisabledWindows();

 private:
  HWND active_;
  std::vector<HWND> windows_;
};

}  // namespace platform
