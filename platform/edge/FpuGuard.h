#pragma once

#include <cstdint>
#include <utility>

namespace platform {

// Hosts run with their own x87 control word, often with traps unmasked or reduced precision.
// While a guard lives, our word is in force; the host's comes back when it ends.
class FpuGuard {
 public:
  FpuGuard() { TakeOver(); }
  FpuGuard(const FpuGuard&) = delete;
  FpuGuard& operator=(const FpuGuard&) = delete;
  ~FpuGuard() { Load(hostWord_); }

  // Calls into the host under its own word, and keeps any change that it makes to that word.
  template <class Call>
  auto WithHostWord(Call call) {
    Load(hostWord_);
    hostInCharge_ = true;
    auto result = call();
    TakeOver();
    return result;
  }

  // Puts our word in force. Needed only after a call into the host that never returned.
  void TakeOver() {
    if (std::exchange(hostInCharge_, false)) {
      asm volatile("fnstcw %0" : "=m"(hostWord_));
    }
    Load(OwnWord);
  }

 private:
  // Every trap masked, a 64-bit significand, rounding to nearest.
  static constexpr std::uint16_t OwnWord = 0x037F;

  // Clears the exception flags first: one left set would trap as soon as it is unmasked.
  static void Load(std::uint16_t word) {
    asm volatile("fnclex; fldcw %0" : : "m"(word) : "memory");
  }

  std::uint16_t hostWord_ = 0;
  bool hostInCharge_ = true;
};

}  // namespace platform
