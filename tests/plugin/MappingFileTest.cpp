/*
 * Checks how the mapping file is read by an import and written by the dialog, and what the host is
 * told when either fails. Real locks and folders cause some failures; for the others an
 * ImportPatch puts one of the functions below in place of a system call of the plugin. Each
 * failure is compared with the text and code that reach the host.
 */
#include "tests/support/DialogBed.h"
#include "tests/support/ImportBed.h"
#include "tests/support/ImportPatch.h"

using namespace std::literals;

TEST_SUITE_BEGIN("mapping");

namespace {

// Read by FailTransfer at the time of the call, so it must be set before the plugin reads or
// writes.
DWORD injectedError = 0;

BOOL WINAPI FailTransfer(HANDLE, void*, DWORD, DWORD* count, OVERLAPPED*) {
  *count = 0;
  SetLastError(injectedError);
  return FALSE;
}

// Claims success for one byte less than asked, and sets no error code. A size of 0 would wrap
// round.
BOOL WINAPI ReportShortWrite(HANDLE, const void*, DWORD size, DWORD* count, OVERLAPPED*) {
  *count = size - 1;
  return TRUE;
}

// Really closes the file first, so no handle stays open, and sets the code last because
// CloseHandle may change it.
BOOL WINAPI CloseAndFail(HANDLE file) {
  CloseHandle(file);
  SetLastError(ERROR_NETNAME_DELETED);
  return FALSE;
}

}  // namespace

// Line n of the file holds the field of column n, so "1\n4" sends a to title and b to year. The
// rows show that "$4" is hexadecimal, that a lone CR is dropped ("1\r2" is field 12, location),
// that a blank after the number or a byte order mark before it leaves the column unmapped, and
// that 0x1A ends the file.
TEST_CASE_FIXTURE(ImportBed, "the reader takes more than the writer makes") {
  standIn.workbook = {DataSheet({{u"a", u"b", u"c"}})};
  const std::u16string titleA = Element(u"title", u"a");
  const std::u16string yearB = Element(u"year", u"b");
  CheckTable<std::string, Texts>(
      [&](const std::string& bytes) {
        WriteBytes(MappingFile(), bytes);
        CHECK(Import() == Returned);
        return records;
      },
      {{"", {Record()}},
       {"1\n4", {Record(titleA + yearB)}},
       {std::string(2000, ' ') + "+1\r\n$4\r\n", {Record(titleA + yearB)}},
       {"1\r2\n", {Record(Element(u"location", u"a"))}},
       {"\r\n4\r\n1 \r\n", {Record(yearB)}},
       {"\xEF\xBB\xBF"
        "1\r\n4\r\n",
        {Record(yearB)}},
       {"1\0junk\r\n4\r\n"s, {Record(titleA + yearB)}},
       {"1\r\n\x1A"
        "4\r\n1\r\n",
        {Record(titleA)}},
       {"1\x1A"
        "4\r\n",
        {Record(titleA)}}});
}

TEST_CASE_FIXTURE(ImportBed,
                  "without a mapping file, or with a folder in its place, no column is mapped") {
  std::filesystem::remove(MappingFile());
  SUBCASE("no file") {}
  SUBCASE("a folder") { create_directory(MappingFile()); }
  CHECK(Import() == Returned);
  CHECK(records == Texts(2, Record()));
}

TEST_CASE_FIXTURE(ImportBed, "the file can be read beside a reader but not beside a writer") {
  auto held = HoldMappingFile(GENERIC_READ, FILE_SHARE_READ);
  CHECK(Import() == Returned);
  // The old handle must go first: an assignment opens the new one before it drops the old, which
  // shares reading only.
  held.reset();
  held = HoldMappingFile(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  CHECK(Import() == Outcome{"I/O error 32", 32});
  CHECK(calls.empty());
}

TEST_CASE_FIXTURE(ImportBed, "a failed read is told by its code and leaves the file closed") {
  const ImportPatch patch(plugin.Module(), "ReadFile", FailTransfer);
  // A broken pipe counts as the end of the file, so that import succeeds.
  CheckTable<DWORD, Outcome>(
      [&](DWORD error) {
        injectedError = error;
        return Import();
      },
      {{2, {"File not found", 2}},
       {4, {"Too many open files", 4}},
       {23, {"I/O error 23", 23}},
       {ERROR_BROKEN_PIPE, Returned}});
  // Opening without any sharing works only if no other handle to the file is left.
  CHECK(HoldMappingFile(GENERIC_WRITE, 0).get() != INVALID_HANDLE_VALUE);
}

TEST_CASE_FIXTURE(DialogBed, "a failed save reaches the host and keeps the old map") {
  WriteBytes(MappingFile(), "1\r\n4\r\n");
  DialogSession session = Configure();
  // Deleting an entry makes the map differ from the file, so a save that got through would show in
  // the last check.
  session.Select(SelList, 0);
  session.Click(DelBtn);

  SUBCASE("another program reads the file") {
    const auto held = HoldMappingFile(GENERIC_READ, FILE_SHARE_READ);
    session.FinishWith(OkBtn, {"I/O error 32", 32});
  }
  SUBCASE("the disk is full") {
    injectedError = ERROR_DISK_FULL;
    const ImportPatch patch(plugin.Module(), "WriteFile", FailTransfer);
    session.FinishWith(OkBtn, {"I/O error 112", 112});
  }
  SUBCASE("the write comes up short") {
    // No error code is set here, so the 112 (disk full) must come from comparing the counts.
    const ImportPatch patch(plugin.Module(), "WriteFile", ReportShortWrite);
    session.FinishWith(OkBtn, {"I/O error 112", 112});
  }
  CHECK(ReadBytes(MappingFile()) == "1\r\n4\r\n");
}

TEST_CASE_FIXTURE(DialogBed, "a file that cannot be made or closed is no success") {
  DialogSession session = Configure();
  SUBCASE("the Plugins folder is missing") {
    const std::filesystem::path aside = host::PluginsFolder() += ".aside";
    rename(host::PluginsFolder(), aside);
    session.FinishWith(OkBtn, {"Invalid filename", 3});
    CHECK_FALSE(exists(host::PluginsFolder()));
    rename(aside, host::PluginsFolder());
  }
  SUBCASE("a folder bears its name") {
    create_directory(MappingFile());
    session.FinishWith(OkBtn, {"File access denied", 5});
  }
  SUBCASE("closing fails") {
    const ImportPatch patch(plugin.Module(), "CloseHandle", CloseAndFail);
    session.FinishWith(OkBtn, {"I/O error 64", 64});
  }
}

TEST_SUITE_END();
