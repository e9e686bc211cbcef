#pragma once

#include <windows.h>

#include "record/ImportU.h"

namespace plugin {

// Shows the saved column map in the dialog. True if the user confirmed and the map was saved.
bool EditColumnMap(HWND owner, record::CustomFieldList customFields, const record::Locale& locale);

}  // namespace plugin
