#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>

// Long enough for the slowest machine: only a test that fails ever waits this long.
constexpr DWORD PatienceMs = 60'000;

// Waits for something that another thread or process brings about; throws if it does not come.
inline void WaitUntil(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > PatienceMs) {
      throw std::runtime_error("What the test waited for did not happen.");
    }
    Sleep(2);
  }
}
