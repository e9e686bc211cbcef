#pragma once

#include <windows.h>

#include <objbase.h>

namespace tools {

// Keeps the calling thread initialised for COM, as a desktop program's main thread is.
class ComApartment {
 public:
  ComApartment() { CoInitialize(nullptr); }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() { CoUninitialize(); }
};

}  // namespace tools
