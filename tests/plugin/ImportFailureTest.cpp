// Wine has no message for most COM statuses, so they appear here as "OLE error" and their number.

#include <limits>

#include "platform/automation/Variant.h"
#include "tests/support/ImportBed.h"

TEST_SUITE_BEGIN("failures");

namespace {

using server::Request;

constexpr DWORD UnknownStatus = 0x8AB0012F;

// Fails the import's request at this position with `fail`.
ImportBed::Script FailAt(std::size_t position, std::function<HRESULT(const Request&)> fail) {
  return [position, fail = std::move(fail), seen = std::size_t{0}](const Request& request) mutable {
    return seen++ == position ? std::optional(fail(request)) : std::nullopt;
  };
}

// What the host is to hear when that call fails, a lookup for want of the member and an invocation
// with the description "It broke".
Outcome OutcomeOfFailing(const std::string& call) {
  if (call.starts_with("find Application.AutomationSecurity")) {
    return Returned;
  }
  if (call.starts_with("find")) {
    const std::size_t start = call.find('.') + 1;
    const std::string member = call.substr(start, call.find(' ', start) - start);
    return {"Method '" + member + "' not supported by automation object"};
  }
  if (call.starts_with("get Cell.Value")) {
    return {"Could not convert variant of type (Dispatch) into type (OleStr)"};
  }
  return {"It broke", UnknownStatus};
}

HRESULT FillInLater(const Request& request) {
  *request.error = {};
  request.error->pfnDeferredFillIn = [](EXCEPINFO* error) WINAPI {
    error->bstrDescription = SysAllocString(L"Told late");
    error->scode = E_FAIL;
    return S_OK;
  };
  return DISP_E_EXCEPTION;
}

}  // namespace

TEST_CASE_FIXTURE(ImportBed, "whichever call fails, the import ends in good order") {
  standIn.workbook.push_back(DataSheet({{u"C"}}));
  const Texts allRecords{TitleRecord(u"A"), TitleRecord(u"B"), TitleRecord(u"C")};
  REQUIRE(Import() == Returned);
  const Calls allCalls = calls;

  auto rowsComplete = allRecords.begin();
  for (std::size_t position = 0; position < allCalls.size(); ++position) {
    const std::string& call = allCalls[position];
    CAPTURE(call);
    script = FailAt(position, [](const Request& request) {
      return request.IsLookup() ? DISP_E_UNKNOWNNAME
                                : ReportError(request, u"It broke. .\r\n", SCODE(UnknownStatus));
    });
    const Outcome expected = OutcomeOfFailing(call);
    CHECK(Import() == expected);
    CHECK(records == (expected == Returned ? allRecords : Texts(allRecords.begin(), rowsComplete)));
    CHECK(CountCalls("find Application.Quit") == 1);
    CHECK(CountCalls("call Application.Quit") ==
          (call.starts_with("find Application.Quit") ? 0 : 1));

    script = nullptr;
    CHECK(Import() == Returned);
    CHECK(records == allRecords);
    rowsComplete += call.starts_with("get Cell.Value") ? 1 : 0;
  }
}

TEST_CASE_FIXTURE(ImportBed, "a failure without a description is told by its status") {
  struct Case {
    std::size_t position;  // 0 looks up the macro setting, and 1 sets it
    std::function<HRESULT(const Request&)> fail;
    Outcome outcome;
  };
  for (const Case& row : std::initializer_list<Case>{
           {0, [](auto&) { return E_ACCESSDENIED; }, {"Access denied", 0x80070005}},
           {1, [](auto&) { return E_ACCESSDENIED; }, {"Access denied", 0x80070005}},
           {1, [](auto&) { return HRESULT(UnknownStatus); }, {"OLE error 8ab0012f", UnknownStatus}},
           {1,
            [](auto& request) { return ReportError(request, u" . ", E_ACCESSDENIED); },
            {"Access denied", 0x80070005}},
           {1,
            [](auto& request) { return ReportError(request, u"", 0); },
            {"OLE error 80020009", 0x80020009}},
           {1, FillInLater, {"Told late", 0x80004005}}}) {
    script = FailAt(row.position, row.fail);
    CHECK(Import() == row.outcome);
    CHECK(CountCalls("call Workbooks.Open") == 0);
    CHECK(CountCalls("call Application.Quit") == 1);
  }
}

TEST_CASE_FIXTURE(ImportBed, "a chart sheet fails the import after the sheets before it") {
  standIn.workbook.push_back({.rows = {}, .isChart = true});
  CHECK(Import() == Outcome{"Method 'UsedRange' not supported by automation object"});
  CHECK(records.size() == 2);
}

TEST_CASE_FIXTURE(ImportBed, "an answer of the wrong kind is a failure, not a crash") {
  Answer(u"Workbooks", u"Open", platform::Variant(static_cast<IDispatch*>(nullptr)).Raw());
  CHECK(Import() == Outcome{"Variant does not reference an automation object"});
  Answer(u"Sheet", u"Cells", platform::Variant(5).Raw());
  CHECK(Import() == Outcome{"Variant does not reference an automation object"});
  Answer(u"Rows", u"Count", platform::Variant(1e10).Raw());
  CHECK(Import() ==
        Outcome{"Overflow while converting variant of type (Double) into type (Integer)"});
}

TEST_CASE_FIXTURE(ImportBed, "an impossible date or an error fails under a date field and Length") {
  using server::Date;
  const Outcome noDay{"Invalid variant operation: Invalid parameter", 0x80070057};
  for (const char* map : {"16", "18"}) {
    WriteBytes(MappingFile(), map);
    for (const auto& row : Table<server::Cell, Outcome>{
             {Date{-657435}, noDay},
             {Date{2958466}, noDay},
             {Date{std::numeric_limits<double>::infinity()}, noDay},
             {server::CellError{2042},
              {"Could not convert variant of type (Dispatch) into type (OleStr)"}}}) {
      standIn.workbook = {DataSheet({{row.first}})};
      CHECK(Import() == row.second);
      CHECK(CountCalls("get Cell.Value") == 1);
    }
  }
}

TEST_CASE_FIXTURE(ImportBed, "a server that cannot be created is named in the message") {
  running.reset();
  server::Unregister();
  CHECK(Import() == Outcome{"OLE error 800401f3, ProgID: \"Excel.Application\"", 0});
}

TEST_CASE_FIXTURE(ImportBed, "the library does not initialise COM for the host") {
  running.reset();
  CoUninitialize();
  const Outcome outcome = Import();
  CoInitialize(nullptr);
  CHECK(outcome == Outcome{"OLE error 800401f0, ProgID: \"Excel.Application\"", 0});
}

TEST_SUITE_END();
