#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace record {

// The one exception that the library throws: a message for the user, and the I/O code or status
// behind it where there is one.
struct Failure : std::exception {
  explicit Failure(std::u16string text, std::uint32_t cause = 0)
      : message(std::move(text)), code(cause) {}

  std::u16string message;
  std::uint32_t code;
};

}  // namespace record
