#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace server {

struct Date {
  double days;  // since 1899-12-30
};

struct CellError {
  int number;  // 2042 is #N/A
};

using Cell = std::variant<std::monostate, std::u16string, double, Date, bool, CellError>;
using Row = std::vector<Cell>;

// The used range of a sheet. It is as wide as its first row.
struct Sheet {
  std::vector<Row> rows;
  int firstRow = 1;
  int firstColumn = 1;
  bool isChart = false;
};

using Workbook = std::vector<Sheet>;

// The server cannot read .xls itself: xls_to_cells.py leaves a workbook's cells in this file.
inline std::filesystem::path CellsFileOf(std::filesystem::path workbook) {
  return workbook += ".cells";
}

// Throws if the file is missing or is no cells file.
Workbook ReadCellsFile(const std::filesystem::path& path);

}  // namespace server
