#include "platform/window/GlyphButton.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace platform {
namespace {

constexpr int FocusInset = 3;

// In the look of the dialog's other buttons: themed if the host's controls are, else classic.
void DrawFace(const DRAWITEMSTRUCT& item, bool pressed, bool disabled) {
  RECT face = item.rcItem;
  if (const HTHEME theme = GetWindowTheme(item.hwndItem)) {
    const int resting = disabled ? PBS_DISABLED : PBS_NORMAL;
    FillRect(item.hDC, &face, GetSysColorBrush(COLOR_BTNFACE));
    DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, pressed ? PBS_PRESSED : resting, &face,
                        nullptr);
  } else {
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0U));
  }
}

void DrawImage(HDC canvas, const Glyph::Image& image, int left, int top) {
  const COLORREF transparent = image.back().front();
  int y = top;
  for (const auto& row : image) {
    int x = left;
    for (const COLORREF colour : row) {
      if (colour != transparent) {
        SetPixelV(canvas, x, y, colour);
      }
      ++x;
    }
    ++y;
  }
}

}  // namespace

void GlyphButton::OnDraw(const DRAWITEMSTRUCT& item) const {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  DrawFace(item, pressed, disabled);

  RECT area = item.rcItem;
  const int shift = pressed ? 1 : 0;
  DrawImage(item.hDC, disabled ? glyph_.disabled : glyph_.normal,
            (area.left + area.right - int{Glyph::Size}) / 2 + shift,
            (area.top + area.bottom - int{Glyph::Size}) / 2 + shift);

  if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) {
    InflateRect(&area, -FocusInset, -FocusInset);
    DrawFocusRect(item.hDC, &area);
  }
}

}  // namespace platform
