/*
 * Measures what the plugin library leaves in the process once it is unloaded. LoadAndFail makes
 * one full round of loading, failing and unloading, and the cases compare the heap, the next
 * thread slot and the module list around such rounds. The last case does the same for the dialog's
 * font and window class.
 */
#include <malloc.h>

#include "tests/support/DialogSession.h"
#include "tests/support/HostFolder.h"

TEST_SUITE_BEGIN("loading");

namespace {

// Gives the slot back at once, so two calls agree unless a slot was taken and kept in between.
DWORD NextThreadSlot() {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

// The zeroed block starts the walk at the first entry. Free blocks count as 0.
std::size_t HeapBytesInUse() {
  std::size_t bytes = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
    bytes += block._useflag == _USEDENTRY ? block._size : 0;
  }
  return bytes;
}

// Loads the library, has it fail on a locked mapping file, and gives the failure's code.
DWORD LoadAndFail() {
  WriteBytes(MappingFile(), "");
  // Declared before the plugin, so the lock lasts until the library is unloaded.
  const auto held = HoldMappingFile(GENERIC_WRITE, 0);
  const host::Plugin plugin;
  return OutcomeOf([&] { plugin.Configure(nullptr, nullptr); }).code;
}

}  // namespace

TEST_CASE_FIXTURE(FreshHostFolder,
                  "loading, failing and unloading leave no memory and no thread slot") {
  // This round stays outside the measurement, so that what is allocated only once is already in
  // the baseline.
  CHECK(LoadAndFail() == ERROR_SHARING_VIOLATION);

  const DWORD slotBefore = NextThreadSlot();
  const std::size_t bytesBefore = HeapBytesInUse();
  for (int round = 0; round < 20; ++round) {
    LoadAndFail();
  }
  // A walk that fails at once gives 0, and two zeros would agree without proving anything.
  REQUIRE(bytesBefore > 0);
  CHECK(HeapBytesInUse() == bytesBefore);
  CHECK(NextThreadSlot() == slotBefore);
  CHECK(GetModuleHandleW(L"tabulon.dll") == nullptr);
}

TEST_CASE_FIXTURE(FreshHostFolder,
                  "a failure reaches a host that has another copy of our run time") {
  const platform::Owned<HMODULE, FreeLibrary> otherCopy(LoadLibraryA(SHARED_RUNTIME));
  REQUIRE(otherCopy.get() != nullptr);
  CHECK(LoadAndFail() == ERROR_SHARING_VIOLATION);
}

TEST_CASE_FIXTURE(FreshHostFolder, "the dialog leaves nothing behind and opens after a new load") {
  for (int round = 0; round < 2; ++round) {
    const host::Plugin plugin;
    DialogSession session([&](HWND owner) { return plugin.Configure(owner, nullptr); });
    auto* font = reinterpret_cast<HFONT>(SendMessageW(session.Window(CatList), WM_GETFONT, 0, 0));
    WNDCLASSW description;
    CHECK(GetObjectType(font) == OBJ_FONT);
    CHECK(GetClassInfoW(plugin.Module(), L"TexcelConfigForm", &description) != 0);

    session.FinishWith(CancelBtn);
    CHECK(GetObjectType(font) == 0);
    CHECK(GetClassInfoW(plugin.Module(), L"TexcelConfigForm", &description) == 0);
  }
}

TEST_SUITE_END();
