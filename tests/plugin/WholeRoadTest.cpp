#include "tests/support/DialogSession.h"
#include "tests/support/HostFolder.h"
#include "tools/ComApartment.h"
#include "tools/server/Registration.h"

TEST_SUITE_BEGIN("road");

TEST_CASE_FIXTURE(FreshHostFolder, "from a fresh installation to the sample's records") {
  const tools::ComApartment apartment;
  server::RegisterLibrary(std::filesystem::absolute(STAND_IN_LIBRARY));
  const std::u16string workbook = std::filesystem::absolute(SAMPLE_WORKBOOK).u16string();
  std::string records;
  {
    // The inner block unloads the plugin before the module check, while the COM apartment still
    // stands.
    const host::Plugin plugin;
    REQUIRE(plugin.Call<int>("CheckKRXVerion", 9'010'000) == -1);

    DialogSession user(
        [&](HWND owner) { return plugin.GetFilter(owner, host::SampleCustomFields) != nullptr; });
    // The built-in fields are 0 to 48, so 49 is the first custom field.
    for (const int field : {1, 4, 9, 16, 18, 26, 42, 44, 15, 49}) {
      user.Add(field);
    }
    REQUIRE(user.FinishWith(OkBtn) == 1);

    plugin.Call<int>("BeginWork");
    plugin.Parse(workbook.c_str(), host::SampleCustomFields, [&](const char16_t* record) {
      records += tools::ToUtf8(record);
      return 1;
    });
    plugin.Call<void>("EndWork");
  }
  CHECK(records == ReadBytes(SAMPLE_RECORDS));
  CHECK(GetModuleHandleW(L"tabulon.dll") == nullptr);
}

TEST_SUITE_END();
