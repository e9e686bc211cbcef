#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/automation/PlainValue.h"
#include "platform/automation/Variant.h"

namespace platform {

// What an automation server hands back: an object whose members are called by name, or a plain
// value. Whatever goes wrong throws a Failure with a message for the user.
class AutomationValue {
 public:
  AutomationValue() = default;

  // Starts the server. The calling thread must be initialised for COM.
  static AutomationValue Create(const char16_t* progId);

  // A property, or a method without arguments.
  AutomationValue Get(const char16_t* member) const;
  // A property with one or two indexes.
  AutomationValue Get(const char16_t* member, int index) const;
  AutomationValue Get(const char16_t* member, int first, int second) const;

  // A method that gets its text by reference.
  AutomationValue Call(const char16_t* member, std::u16string_view text) const;
  // A method whose result is not asked for.
  void Call(const char16_t* member) const;

  // Sets a property; does nothing if the object has no such member.
  void PutIfPresent(const char16_t* member, int value) const;

  AutomationValue Minus(int number) const;
  int ToInt() const;
  PlainValue ToPlain() &&;

 private:
  explicit AutomationValue(Variant value);

  IDispatch& Object() const;
  std::optional<DISPID> FindMember(const char16_t* member) const;
  DISPID RequireMember(const char16_t* member) const;
  // `arguments` stand last first, as the server expects them.
  AutomationValue Ask(const char16_t* member, WORD kind, std::span<VARIANT> arguments) const;
  void Invoke(DISPID member, WORD kind, DISPPARAMS parameters, VARIANT* result) const;

  Variant value_;
};

}  // namespace platform
