#include "plugin/ArrowGlyph.h"

#include <string_view>

namespace plugin {
namespace {

using platform::Glyph;

constexpr COLORREF Olive = RGB(128, 128, 0);  // the transparent background
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Grey = RGB(127, 127, 127);
constexpr COLORREF White = RGB(255, 255, 255);

constexpr char Outline = '#';
constexpr char Inside = 'o';
constexpr std::array<std::string_view, Glyph::Size> RightArrow{
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    ".......##.......",  //
    ".......#o##.....",  //
    ".......#ooo##...",  //
    "########ooooo##.",  //
    "#oooooooooooooo#",  //
    "########ooooo##.",  //
    ".......#ooo##...",  //
    ".......#o##.....",  //
    ".......##.......",  //
    "................",  //
    "................",  //
    "................",
};

char ArrowPixel(Direction direction, std::size_t row, std::size_t column) {
  const bool upright = direction == Direction::Up || direction == Direction::Down;
  const bool reversed = direction == Direction::Left || direction == Direction::Up;
  const std::size_t along = upright ? row : column;
  return RightArrow[upright ? column : row][reversed ? Glyph::Size - 1 - along : along];
}

}  // namespace

Glyph ArrowGlyph(Direction direction) {
  Glyph glyph{};
  for (std::size_t row = 0; row < Glyph::Size; ++row) {
    for (std::size_t column = 0; column < Glyph::Size; ++column) {
      const char pixel = ArrowPixel(direction, row, column);
      const bool inShadow =
          row > 0 && column > 0 && ArrowPixel(direction, row - 1, column - 1) == Outline;
      glyph.normal[row][column] = pixel == Outline ? Black : (pixel == Inside ? Red : Olive);
      glyph.disabled[row][column] = pixel == Outline ? Grey : (inShadow ? White : Olive);
    }
  }
  return glyph;
}

}  // namespace plugin
