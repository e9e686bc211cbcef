#pragma once

#include <functional>
#include <string>

#include "tests/support/Testing.h"
#include "tools/Utf8.h"
#include "tools/host/StructuredHandler.h"

// How a call into the library ended: in a return, which leaves this empty, or in an exception.
struct Outcome {
  std::string message;
  DWORD code = 0;

  bool operator==(const Outcome&) const = default;
};

inline const Outcome Returned{};

inline doctest::String toString(const Outcome& outcome) {
  return ('"' + outcome.message + "\", code " + std::to_string(outcome.code)).c_str();
}

constexpr DWORD HostExceptionCode = 0xE0001234;
inline const Outcome HostException{"the host's own exception, parameter 77", HostExceptionCode};

inline void RaiseHostException() {
  const ULONG_PTR parameter = 77;
  RaiseException(HostExceptionCode, EXCEPTION_NONCONTINUABLE, 1, &parameter);
}

inline Outcome OutcomeOf(const std::function<void()>& call) {
  const auto raised = host::CatchStructured(call);
  if (!raised) {
    return Returned;
  }
  const EXCEPTION_RECORD& exception = raised->record;
  if (raised->IsPluginFailure() && exception.ExceptionFlags == EXCEPTION_NONCONTINUABLE) {
    return {tools::ToUtf8(raised->Message()), raised->FailureCode()};
  }
  return {
      "the host's own exception, parameter " + std::to_string(exception.ExceptionInformation[0]),
      exception.ExceptionCode};
}
