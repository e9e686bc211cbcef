#pragma once

#include <windows.h>

#include <oleauto.h>

#include <new>
#include <string_view>
#include <utility>

#include "platform/Owned.h"
#include "platform/WideText.h"

namespace platform {

using Bstr = Owned<BSTR, SysFreeString>;

// All of an automation string, which may hold U+0000 and is null when empty.
inline std::u16string_view TextOf(BSTR text) { return {AsUtf16(text), SysStringLen(text)}; }

// Owns an automation value, and with it the string or object inside.
class Variant {
 public:
  Variant() = default;

  explicit Variant(int number) {
    value_.vt = VT_I4;
    value_.lVal = number;
  }

  explicit Variant(double number) {
    value_.vt = VT_R8;
    value_.dblVal = number;
  }

  explicit Variant(std::u16string_view text) {
    value_.vt = VT_BSTR;
    value_.bstrVal = SysAllocStringLen(AsWide(text.data()), text.size());
    if (value_.bstrVal == nullptr) {
      throw std::bad_alloc();
    }
  }

  // Takes over the caller's reference.
  explicit Variant(IDispatch* object) {
    value_.vt = VT_DISPATCH;
    value_.pdispVal = object;
  }

  Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}

  Variant& operator=(Variant other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }

  ~Variant() { VariantClear(&value_); }

  const VARIANT& Raw() const { return value_; }
  VARIANT* Address() { return &value_; }

 private:
  VARIANT value_{};
};

}  // namespace platform
