#include "platform/window/ScaledFont.h"

#include "platform/SystemFailure.h"
#include "platform/WideText.h"

namespace platform {
namespace {

constexpr int DesignDensity = 96;

}  // namespace

ScaledFont::ScaledFont(const FontDesign& design)
    : designedTextHeight_(design.textHeight), textHeight_(design.textHeight) {
  const Owned<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
  if (!screen) {
    ThrowLastError();
  }
  const int density = GetDeviceCaps(screen.get(), LOGPIXELSY);
  font_.reset(CreateFontW(-MulDiv(design.characterHeight, density, DesignDensity), 0, 0, 0,
                          FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                          AsWide(design.face)));
  if (!font_) {
    ThrowLastError();
  }

  TEXTMETRICW metrics;
  SelectObject(screen.get(), font_.get());
  if (density != DesignDensity && GetTextMetricsW(screen.get(), &metrics)) {
    textHeight_ = metrics.tmHeight;
  }
}

}  // namespace platform
