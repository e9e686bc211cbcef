#pragma once

#include <functional>
#include <utility>

#include "platform/window/Control.h"

namespace platform {

// A push button. "&" in its caption marks the access key.
class Button : public Control {
 public:
  Button(const ModalWindow& parent, const Bounds& bounds, const char16_t* caption,
         std::function<void()> onClick, DWORD style = BS_PUSHBUTTON)
      : Control(parent, {L"BUTTON", style}, bounds, caption), onClick_(std::move(onClick)) {}

  void OnCommand(WORD notification) override {
    // An owner-drawn button reports the second of two quick clicks as a double click.
    if (notification == BN_CLICKED || notification == BN_DOUBLECLICKED) {
      onClick_();
    }
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace platform
