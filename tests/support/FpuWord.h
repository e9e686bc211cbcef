#pragma once

#include <cstdint>

// Traps unmasked, as many hosts run.
constexpr std::uint16_t TrappingWord = 0x1372;
// Traps unmasked, a 24-bit significand, and rounding towards zero.
constexpr std::uint16_t CrudeWord = 0x1C72;

inline std::uint16_t CurrentFpuWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void LoadFpuWord(std::uint16_t word) { asm volatile("fnclex; fldcw %0" : : "m"(word)); }

// Keeps an x87 control word in force while it lives.
class ScopedFpuWord {
 public:
  explicit ScopedFpuWord(std::uint16_t word) { LoadFpuWord(word); }
  ScopedFpuWord(const ScopedFpuWord&) = delete;
  ScopedFpuWord& operator=(const ScopedFpuWord&) = delete;
  ~ScopedFpuWord() { LoadFpuWord(before_); }

 private:
  std::uint16_t before_ = CurrentFpuWord();
};
