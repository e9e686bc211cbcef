// When the host raises a structured exception through our frames, this compiler runs no
// destructors and no catch blocks. TryFinally gets its clean-up run all the same.
#pragma once

#include <windows.h>

#include <utility>

#include "platform/edge/HostEdge.h"

namespace platform {

// While it lives, runs `cleanUp` if a structured exception unwinds the stack past it.
template <class CleanUp>
class UnwindHook {
 public:
  explicit UnwindHook(CleanUp& cleanUp) : cleanUp_(&cleanUp) {
    link_.Handler = OnException;
    link_.Next = std::exchange(HandlerChain(), &link_);
  }
  UnwindHook(const UnwindHook&) = delete;
  UnwindHook& operator=(const UnwindHook&) = delete;
  ~UnwindHook() { HandlerChain() = link_.Next; }

 private:
  // fs:[0], reached through the thread block's pointer to itself.
  static EXCEPTION_REGISTRATION_RECORD*& HandlerChain() {
    NT_TIB* threadBlock = nullptr;
    asm volatile("movl %%fs:0x18, %0" : "=r"(threadBlock));
    return threadBlock->ExceptionList;
  }

  static EXCEPTION_DISPOSITION NTAPI OnException(EXCEPTION_RECORD* exception, void* link, CONTEXT*,
                                                 void*) {
    auto* hook = static_cast<UnwindHook*>(link);
    if ((exception->ExceptionFlags & EXCEPTION_UNWIND) != 0 && hook->cleanUp_ != nullptr) {
      // Once only: a failing clean-up starts a second unwinding, which comes past here too.
      AtHostEdge(*std::exchange(hook->cleanUp_, nullptr));
    }
    return ExceptionContinueSearch;
  }

  EXCEPTION_REGISTRATION_RECORD link_{};  // first, so that its address is the hook's
  CleanUp* cleanUp_;
};

// Runs `work`, then `cleanUp`, however `work` ends. A failure of `cleanUp` replaces that of `work`.
// Since destructors may be skipped, `cleanUp` must itself release all that the caller owns.
template <class Work, class CleanUp>
void TryFinally(Work work, CleanUp cleanUp) {
  try {
    UnwindHook hook(cleanUp);
    work();
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
}

}  // namespace platform
