#pragma once

#include <windows.h>

#include "platform/Owned.h"

namespace platform {

// A font as it was chosen on a screen of 96 pixels per inch.
struct FontDesign {
  const char16_t* face;
  int characterHeight;
  int textHeight;
};

// That font at this screen's density, and the scale of a layout that was designed with it.
class ScaledFont {
 public:
  explicit ScaledFont(const FontDesign& design);

  HFONT Handle() const { return font_.get(); }

  // A designed length or position on this screen. It grows with the text, not with the density.
  int Scale(int designed) const { return MulDiv(designed, textHeight_, designedTextHeight_); }

 private:
  Owned<HFONT, DeleteObject> font_;
  int designedTextHeight_;
  int textHeight_;
};

}  // namespace platform
