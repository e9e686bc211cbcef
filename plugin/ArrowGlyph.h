#pragma once

#include "platform/window/GlyphButton.h"

namespace plugin {

enum class Direction { Right, Left, Up, Down };

// A red arrow with a black outline; disabled, the outline alone in grey with a white shadow.
platform::Glyph ArrowGlyph(Direction direction);

}  // namespace plugin
