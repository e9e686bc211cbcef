#include "plugin/RecordDelivery.h"

#include <memory>

#include "platform/FpuGuard.h"
#include "platform/Paths.h"
#include "platform/TryFinally.h"
#include "plugin/WorkbookImport.h"

namespace plugin {

void DeliverRecords(const char16_t* fileName, RecordCallback callback,
                    record::CustomFieldList customFields, const record::Locale& locale) {
  if (fileName == nullptr || !platform::SearchFindsFile(fileName)) {
    return;
  }
  platform::FpuGuard fpu;
  auto import = std::make_unique<WorkbookImport>(customFields, locale);
  const auto handOver = [&] { return callback(import->Record().c_str()) != 0; };

  platform::TryFinally(
      [&] {
        import->Open(fileName);
        while (import->Next() && fpu.WithHostWord(handOver)) {
        }
      },
      [&] {
        const platform::FpuGuard fpuAgain;  // a callback that raised has left the host's word
        const std::unique_ptr<WorkbookImport> ending = std::move(import);
        ending->Quit();
      });
}

}  // namespace plugin
