#pragma once

#include <climits>
#include <cstdlib>

#include "tests/support/ImportPatch.h"

// Counts the library's blocks of memory while it lives, and refuses all after the first `allowed`.
class WatchedHeap {
 public:
  explicit WatchedHeap(HMODULE module, int allowed = INT_MAX)
      : malloc_(module, "malloc", Allocate), free_(module, "free", Free) {
    allowed_ = allowed;
    balance_ = 0;
  }

  // Blocks taken less blocks given back.
  static int Balance() { return balance_; }

 private:
  static void* Allocate(std::size_t size) {
    if (allowed_-- <= 0) {
      return nullptr;
    }
    ++balance_;
    return std::malloc(size);
  }

  static void Free(void* block) {
    balance_ -= block != nullptr ? 1 : 0;
    std::free(block);
  }

  static inline int allowed_ = 0;
  static inline int balance_ = 0;
  ImportPatch malloc_;
  ImportPatch free_;
};
