#include "tools/host/StructuredHandler.h"

#include <csetjmp>

namespace host {
namespace {

// A link in the thread's chain of handlers, which begins at fs:[0].
struct HandlerFrame {
  HandlerFrame* next;
  EXCEPTION_DISPOSITION (*handler)(EXCEPTION_RECORD*, HandlerFrame*, CONTEXT*, void*);
  std::optional<Raised>* raised;
  std::jmp_buf resume;
};

HandlerFrame* InnermostFrame() {
  HandlerFrame* frame = nullptr;
  asm volatile("movl %%fs:0, %0" : "=r"(frame));
  return frame;
}

void SetInnermostFrame(HandlerFrame* frame) {
  asm volatile("movl %0, %%fs:0" : : "r"(frame) : "memory");
}

EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* exception, HandlerFrame* frame, CONTEXT*,
                                  void*) {
  if ((exception->ExceptionFlags & EXCEPTION_UNWIND) != 0) {
    return ExceptionContinueSearch;
  }
  *frame->raised = Raised{*exception};
  std::longjmp(frame->resume, 1);  // on Windows this unwinds the handlers in between
}

}  // namespace

std::optional<Raised> CatchStructured(const std::function<void()>& work) {
  std::optional<Raised> raised;
  HandlerFrame frame{InnermostFrame(), OnException, &raised, {}};
  SetInnermostFrame(&frame);
  if (setjmp(frame.resume) == 0) {
    work();
  }
  SetInnermostFrame(frame.next);
  return raised;
}

}  // namespace host
