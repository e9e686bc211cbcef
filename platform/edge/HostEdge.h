// The host is no C++ program: a C++ exception that reached it would end its process. What it
// understands is a Windows structured exception.
#pragma once

#include <windows.h>

#include <array>

#include "platform/edge/FailureReport.h"

namespace platform {

// Non-continuable, with two parameters: the address of the UTF-16 message, and the failure's code.
constexpr DWORD FailureExceptionCode = 0xE0746162;

// Gives the result of `work`, or raises its failure to the host once it has cleaned up.
template <class Work>
auto AtHostEdge(Work work) {
  FailureReport failure{};
  try {
    return work();
  } catch (...) {
    failure = ReportCurrentFailure();
  }
  // Outside the catch block, which would otherwise never end and never free its exception.
  const std::array<ULONG_PTR, 2> parameters{reinterpret_cast<ULONG_PTR>(failure.message),
                                            failure.code};
  RaiseException(FailureExceptionCode, EXCEPTION_NONCONTINUABLE, parameters.size(),
                 parameters.data());
  __builtin_unreachable();
}

}  // namespace platform
