#pragma once

#include <cstdint>

#include "record/ImportU.h"

namespace plugin {

// The host's receiver of records. It takes its argument in EAX, and ends the import with a 0.
using RecordCallback = std::int32_t(__attribute__((regparm(1))) *)(const char16_t* record);

// Hands the host one record for each data row of the workbook. Does nothing if the file does not
// exist. However the import ends, the spreadsheet application is told to quit.
void DeliverRecords(const char16_t* fileName, RecordCallback callback,
                    record::CustomFieldList customFields, const record::Locale& locale);

}  // namespace plugin
