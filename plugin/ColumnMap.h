// The column map and its file, "Plugins\excelconf.cfg" in the folder of the host's executable:
// one decimal CategoryIndex to a line, each line ended by CR LF.
#pragma once

#include <vector>

#include "record/FieldTable.h"

namespace plugin {

using TCats = std::vector<record::CategoryIndex>;

// Entry i names the field that spreadsheet column i + 1 holds.
using ColumnMap = TCats;

constexpr record::CategoryIndex NotImported = -1;

bool MappingFileExists();

// A map with one entry for each field, standard or custom, filled by ReadConfig.
ColumnMap LoadColumnMap(int customFieldCount);

// Sets each entry to its line of the file, or to NotImported where there is no valid line or no
// file. Throws a Failure if the file cannot be read.
void ReadConfig(ColumnMap& map);

// Replaces the file by one line for each entry. Throws a Failure if it cannot be written.
void WriteConfig(const ColumnMap& map);

}  // namespace plugin
