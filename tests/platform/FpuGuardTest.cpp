// Matters most in the native build: the emulator that may run the Windows one never traps.

#include "platform/edge/FpuGuard.h"
#include "record/FloatText.h"
#include "tests/support/FpuWord.h"
#include "tests/support/Testing.h"

TEST_CASE("guarded arithmetic neither traps nor varies with the host's word") {
  for (const std::uint16_t word : {TrappingWord, CrudeWord}) {
    const ScopedFpuWord host(word);
    {
      platform::FpuGuard guard;
      CHECK(record::NormalizeFloat("1e4999", '.') == "0");  // overflows
      CHECK(guard.WithHostWord([] { return record::NormalizeFloat("2", '.'); }) == "2");
      CHECK(guard.WithHostWord(CurrentFpuWord) == word);
      CHECK(record::NormalizeFloat("123456.789012345", '.') == "123456.789012345");
      CHECK(record::NormalizeFloat("1e4999", '.') == "0");
    }
    CHECK(CurrentFpuWord() == word);
    CHECK(record::NormalizeFloat("2", '.') == "2");  // would trap on a flag left behind
  }
}
