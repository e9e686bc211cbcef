#pragma once

#include <cstdint>

namespace platform {

struct FailureReport {
  const char16_t* message;  // valid until the next failure is reported
  std::uint32_t code;
};

// Inside a catch block: what to tell of the exception being handled. Needs no memory.
FailureReport ReportCurrentFailure() noexcept;

}  // namespace platform
