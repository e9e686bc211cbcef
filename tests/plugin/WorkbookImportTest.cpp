#include <sstream>

#include "platform/automation/Variant.h"
#include "tests/support/ImportBed.h"
#include "tests/support/WaitUntil.h"
#include "tools/ModulePath.h"

using namespace std::literals;

TEST_SUITE_BEGIN("import");

namespace {

// Each invocation, in locale 0, after the lookup of its name in the thread's locale.
Calls WithLookups(const Calls& invocations) {
  Calls calls;
  for (const std::string& invocation : invocations) {
    // The name lies between the first blank and the bracket: "call|get Workbook.Sheets()" gives
    // "Workbook.Sheets".
    const std::size_t start = invocation.find(' ') + 1;
    const std::string name = invocation.substr(start, invocation.find('(') - start);
    calls.push_back("find " + name + " in locale " + std::to_string(GetThreadLocale()));
    calls.push_back(invocation + " in locale 0");
  }
  return calls;
}

// An empty text gives no lines at all, which is what the wait for the log relies on.
Calls Lines(const std::string& text) {
  Calls lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST_CASE_FIXTURE(ImportBed, "a small workbook gives exactly these records through these calls") {
  WriteBytes(MappingFile(), "1\r\n4\r\n");
  // Two sheets: a heading alone; and two headings over the text "Я" and the number 1983.
  WriteBytes(server::CellsFileOf(fileName), "2  1 1 1 1 -  1 1 2 2 - - T 1 1071 N 1983");
  // The cells come from the file written above, which a server in another process can read as
  // well.
  standIn.workbookIsScripted = false;

  SUBCASE("with the server in this process") { CHECK(Import() == Returned); }
  SUBCASE("with the server in another process") {
    const std::filesystem::path program = STAND_IN_PROGRAM;
    const std::filesystem::path log = program.parent_path() / "stand_in.log";
    // A log left from an earlier run would end the wait below at once, with the wrong calls.
    std::filesystem::remove(log);
    running.reset();
    server::RegisterProgram(absolute(program));
    CHECK(Import() == Returned);
    // The log appears when no object is left alive, a moment before it can be opened.
    WaitUntil([&] {
      calls = Lines(ReadBytes(log));
      return !calls.empty();
    });
  }

  // A cell's default value needs no lookup, and is asked for in the user's default locale.
  CHECK(std::erase(calls, "get Cell.Value() in locale 1024") == 2);
  // The first sheet has only its heading row and so adds no record. The number 1983 arrives as
  // plain text.
  CHECK(records ==
        Texts{u"<xml><movie><title>Я</title>\r\n<year>1983</year>\r\n</movie>\r\n</xml>\r\n"});
  // The order counts as well. Columns are asked for only when a sheet has a row to read, so the
  // first sheet ends after UsedRange.Column, and reading starts at row 2, below the heading.
  CHECK(calls == WithLookups({
                     "put Application.AutomationSecurity(value: 3)",
                     "call|get Application.Workbooks()",
                     "call Workbooks.Open(&\"" + tools::ToUtf8(fileName) + "\")",
                     "call|get Workbook.Sheets()",
                     "call|get Sheets.Count()",
                     "get Workbook.Sheets(1)",
                     "call|get Sheet.UsedRange()",
                     "call|get UsedRange.Rows()",
                     "call|get Rows.Count()",
                     "call|get UsedRange.Row()",
                     "call|get UsedRange.Column()",
                     "get Workbook.Sheets(2)",
                     "call|get Sheet.UsedRange()",
                     "call|get UsedRange.Rows()",
                     "call|get Rows.Count()",
                     "call|get UsedRange.Row()",
                     "call|get UsedRange.Column()",
                     "call|get Sheet.UsedRange()",
                     "call|get UsedRange.Columns()",
                     "call|get Columns.Count()",
                     "call|get Sheet.Cells()",
                     "get Cells.Item(2, 1)",
                     "call|get Sheet.Cells()",
                     "get Cells.Item(2, 2)",
                     "call Application.Quit()",
                 }));
}

TEST_CASE_FIXTURE(ImportBed, "Quit is asked for no result, and comes before the releases") {
  script = [&](const server::Request& request) {
    if (request.member == u"Quit") {
      CHECK(request.result == nullptr);
      CHECK(standIn.liveObjects == 3);  // application, workbook and sheet
    }
    return std::nullopt;
  };
  CHECK(Import() == Returned);
  // Also proves that the checks inside the script were run.
  CHECK(CountCalls("call Application.Quit") == 1);
}

TEST_CASE_FIXTURE(ImportBed, "a name that finds no file starts nothing and reads nothing") {
  // The lock and the bad pointer below are traps: opening the mapping file would fail with a
  // sharing violation, and reading the custom field list at address 2 would fault.
  const auto held = HoldMappingFile(GENERIC_WRITE, 0);
  customFields = reinterpret_cast<const char16_t*>(2);
  // A missing file, a folder and an empty name are all passed over without an error.
  for (const std::u16string& name : {fileName + u"x", tools::ProgramFolder().u16string(), u""s}) {
    fileName = name;
    CHECK(Import() == Returned);
    CHECK(calls.empty());
  }
  CHECK(OutcomeOf([&] { plugin.Parse(nullptr, customFields, {}); }) == Returned);
}

TEST_CASE_FIXTURE(ImportBed,
                  "each column goes to its field, and every cell within the map is read") {
  // Fields from 49 on are the custom ones in list order, so 50 is Shelf with id 7 and 49 is Box
  // with id 12. The values 51, -7 and 2147483647 name no field, and their columns are ignored.
  // Field 1 may be used twice, and the record follows the order of the columns.
  WriteBytes(MappingFile(), "1\r\n50\r\n51\r\n-7\r\n49\r\n1\r\n2147483647\r\n");
  customFields =
      u"Box\0"
      u"12\0"
      u"Shelf\0"
      u"7\0"
      u"\b";
  standIn.workbook = {DataSheet({server::Row(60, u"x"s), server::Row(60)})};
  CHECK(Import() == Returned);
  CHECK(records == Texts{Record(Element(u"title", u"x") + CustomElement(u"7", u"x") +
                                CustomElement(u"12", u"x") + Element(u"title", u"x")),
                         Record()});
  // The sheet is 60 columns wide, but reading stops at 51, which is 49 built-in fields and 2
  // custom ones. Cells of unmapped columns below that limit are read too.
  CHECK(CountCalls("get Cells.Item") == 2 * 51);
  // The columns are counted once for each of the two records.
  CHECK(CountCalls("call|get Columns.Count") == 2);
}

TEST_CASE_FIXTURE(ImportBed, "a used range that does not begin in A1 loses no row and no column") {
  // Only column 4 goes to title. Column 1 goes to field 0, but lies outside the used range and is
  // empty, so it adds nothing.
  WriteBytes(MappingFile(), "0\r\n-1\r\n-1\r\n1\r\n");
  server::Sheet sheet{.rows = {}, .firstRow = 3, .firstColumn = 2};
  Texts expected;
  for (const std::u16string title : {u"D3", u"D4", u"D5", u"D6", u"D7"}) {
    sheet.rows.push_back({u"B", u"C", title});
    expected.push_back(TitleRecord(title));
  }
  standIn.workbook = {{.rows = {{u"A1"}}}, sheet};  // each sheet has a beginning of its own
  CHECK(Import() == Returned);
  CHECK(records == expected);
  // Rows 3 to 7 are read, and none is taken for a heading. Columns run from 1 to 2 + 3 - 1 = 4,
  // counted from the sheet's edge and not from the used range's.
  CHECK(CountCalls("get Cells.Item") == 5 * 4);
}

TEST_CASE_FIXTURE(ImportBed, "a count may be of any kind, and one below 1 reads nothing") {
  // Holds the object whose Count is answered, the answer, and the records and cell reads expected
  // from it.
  struct Case {
    std::u16string object;
    platform::Variant count;
    int records;
    int cells;
  };
  using platform::Variant;
  // With the range starting in column 3, a count of 0 would still give a last column of 3 + 0 - 1
  // = 2, so this shows that such a count is handled by itself. INT_MAX would overflow in the same
  // sum, yet the reading must stop at 49 columns.
  standIn.workbook[0].firstColumn = 3;
  for (const Case& row : {Case{u"Sheets", Variant(0), 0, 0}, Case{u"Rows", Variant(-5), 0, 0},
                          Case{u"Rows", Variant(2.0), 1, 3}, Case{u"Rows", Variant(u"2"), 1, 3},
                          Case{u"Columns", Variant(0), 2, 0}, Case{u"Columns", Variant(), 2, 0},
                          Case{u"Columns", Variant(INT_MAX), 2, 2 * 49}}) {
    CAPTURE(row.object);
    Answer(row.object, u"Count", row.count.Raw());
    CHECK(Import() == Returned);
    CHECK(std::ssize(records) == row.records);
    CHECK(CountCalls("get Cells.Item") == row.cells);
  }
}

TEST_CASE_FIXTURE(ImportBed, "U+0000 is dropped from a cell before it is converted") {
  WriteBytes(MappingFile(), "1\r\n42\r\n42\r\n");
  // The second text becomes "yes" and so -1. The third becomes empty and gives no element.
  standIn.workbook = {DataSheet({{u"A\0B\x01"s, u"y\0es"s, u"\0"s}})};
  CHECK(Import() == Returned);
  CHECK(records == Texts{Record(Element(u"title", u"AB\x01") + Element(u"viewed", u"-1"))});
}

TEST_SUITE_END();
