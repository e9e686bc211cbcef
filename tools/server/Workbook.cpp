/*
 * Parses a cells file, read as whitespace-separated words, into sheets of typed cells. Counts come
 * before what they count, so the order of the reads is the file format. A missing or malformed
 * word throws, which leaves no half-read workbook.
 */
#include "tools/server/Workbook.h"

#include <fstream>
#include <stdexcept>

namespace server {
namespace {

template <class Value>
Value Read(std::istream& words) {
  Value value{};
  if (!(words >> value)) {
    throw std::runtime_error("The cells file is damaged.");
  }
  return value;
}

// A text is its length, then one number per UTF-16 unit: 2 72 105 gives "Hi". Spaces within a text
// thus survive.
std::u16string ReadText(std::istream& words) {
  std::u16string text(Read<std::size_t>(words), u'\0');
  for (char16_t& unit : text) {
    unit = Read<unsigned short>(words);
  }
  return text;
}

Cell ReadCell(std::istream& words) {
  switch (Read<char>(words)) {
    case '-': return {};
    case 'T': return ReadText(words);
    case 'N': return Read<double>(words);
    case 'D': return Date{Read<double>(words)};
    case 'B': return Read<bool>(words);
    case 'E': return CellError{Read<int>(words)};
    default: throw std::runtime_error("The cells file holds an unknown kind of cell.");
  }
}

Sheet ReadSheet(std::istream& words) {
  Sheet sheet;
  sheet.firstRow = Read<int>(words);
  sheet.firstColumn = Read<int>(words);
  // Height is read in its own statement because C++ leaves the evaluation order of a call's
  // arguments open.
  const auto height = Read<std::size_t>(words);
  sheet.rows.assign(height, Row(Read<std::size_t>(words)));
  for (Row& row : sheet.rows) {
    for (Cell& cell : row) {
      cell = ReadCell(words);
    }
  }
  return sheet;
}

}  // namespace

Workbook ReadCellsFile(const std::filesystem::path& path) {
  std::ifstream words(path);
  if (!words) {
    throw std::runtime_error("The workbook has no cells file.");
  }
  Workbook workbook(Read<std::size_t>(words));
  for (Sheet& sheet : workbook) {
    sheet = ReadSheet(words);
  }
  return workbook;
}

}  // namespace server
