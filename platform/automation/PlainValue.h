#pragma once

#include <string>

#include "platform/automation/Variant.h"
#include "record/TypedValue.h"

namespace platform {

// An automation value with an object's default value in place of the object, so that it can be
// looked at in more than one way while the server is asked only once. A refusal throws a Failure.
class PlainValue {
 public:
  explicit PlainValue(Variant value);

  record::TypedValue Typed() const;
  std::u16string ToText(char16_t decimalSeparator) const;

 private:
  bool isFromObject_;
  Variant value_;
};

}  // namespace platform
