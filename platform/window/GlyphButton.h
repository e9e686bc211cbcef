#pragma once

#include <array>

#include "platform/window/Button.h"

namespace platform {

// The two looks of a button's picture. In each, the colour of the bottom-left pixel is transparent.
struct Glyph {
  static constexpr std::size_t Size = 16;
  using Image = std::array<std::array<COLORREF, Size>, Size>;  // [row][column], from the top left

  Image normal;
  Image disabled;
};

// A push button that shows a glyph in place of a caption.
class GlyphButton final : public Button {
 public:
  GlyphButton(const ModalWindow& parent, const Bounds& bounds, const Glyph& glyph,
              std::function<void()> onClick)
      : Button(parent, bounds, u"", std::move(onClick), BS_OWNERDRAW), glyph_(glyph) {}

  void OnDraw(const DRAWITEMSTRUCT& item) const override;

 private:
  Glyph glyph_;
};

}  // namespace platform
