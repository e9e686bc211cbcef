#include "tests/support/FpuWord.h"
#include "tests/support/ImportBed.h"
#include "tests/support/WatchedHeap.h"

TEST_SUITE_BEGIN("edge");

namespace {

int Raise() {
  RaiseHostException();
  return 1;
}

// Automation strings live on the process's heap, which WatchedHeap does not see.
std::size_t ProcessHeapBytes() {
  std::size_t bytes = 0;
  HeapLock(GetProcessHeap());
  for (PROCESS_HEAP_ENTRY block{}; HeapWalk(GetProcessHeap(), &block);) {
    bytes += (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? block.cbData : 0;
  }
  HeapUnlock(GetProcessHeap());
  return bytes;
}

}  // namespace

TEST_CASE_FIXTURE(ImportBed, "only a zero from the callback ends the import") {
  for (const int answer : {0, 1, -1, 256, INT_MIN}) {
    CAPTURE(answer);
    onRecord = [&] { return answer; };
    CHECK(Import() == Returned);
    CHECK(records.size() == (answer == 0 ? 1 : 2));
    CHECK(CountCalls("get Cells.Item") == std::ssize(records));
    CHECK(CountCalls("call Application.Quit") == 1);
  }
}

TEST_CASE_FIXTURE(ImportBed, "the host's exception passes through, and all is cleaned up") {
  onRecord = Raise;
  {
    const WatchedHeap heap(plugin.Module());
    CHECK(Import() == HostException);
    CHECK(WatchedHeap::Balance() == 0);
  }
  CHECK(records == Texts{TitleRecord(u"A")});
  CHECK(CountCalls("call Application.Quit") == 1);

  // Having dealt with its own exception, the host can let the import go on.
  onRecord = [] { return OutcomeOf(RaiseHostException) == HostException; };
  CHECK(Import() == Returned);
  CHECK(records.size() == 2);
}

TEST_CASE_FIXTURE(ImportBed, "a failure of Quit replaces the one already on its way") {
  SUBCASE("the host's") { onRecord = Raise; }
  SUBCASE("the library's") { WriteBytes(MappingFile(), "32\r\n"); }
  script = [](const server::Request& request) -> std::optional<HRESULT> {
    return request.member == u"Quit" && !request.IsLookup()
               ? std::optional(ReportError(request, u"Cannot quit", E_FAIL))
               : std::nullopt;
  };
  CHECK(Import() == Outcome{"Cannot quit", 0x80004005});
  CHECK(CountCalls("call Application.Quit") == 1);
}

TEST_CASE_FIXTURE(ImportBed, "memory may run out at any moment of an import") {
  WriteBytes(MappingFile(), "1\r\n9\r\n48\r\n49\r\n");
  customFields = host::SampleCustomFields;
  standIn.workbook = {DataSheet({{u"A long enough title", 7.5, u"Ann One; Bob Two", u"A3"}})};

  int allowed = 0;
  for (;; ++allowed) {
    CAPTURE(allowed);
    const WatchedHeap heap(plugin.Module(), allowed);
    const Outcome outcome = Import();
    CHECK(WatchedHeap::Balance() == 0);
    if (outcome == Returned) {
      break;
    }
    REQUIRE(outcome == Outcome{"Out of memory", 0});
    CHECK(records.empty());
    CHECK(CountCalls("call Application.Quit") == (calls.empty() ? 0 : 1));
  }
  CHECK(allowed > 10);
  CHECK(records.size() == 1);
}

TEST_CASE_FIXTURE(ImportBed, "the text of a cell is given back") {
  const std::u16string text(30'000, u'x');
  standIn.workbook = {DataSheet({server::Row(20, text)})};
  CHECK(Import() == Returned);  // fills the system's caches
  const std::size_t before = ProcessHeapBytes();
  CHECK(Import() == Returned);
  CHECK(ProcessHeapBytes() < before + text.size());
}

TEST_CASE_FIXTURE(ImportBed, "the host's x87 word changes no result and is in force for the host") {
  WriteBytes(MappingFile(), "9\r\n42\r\n");
  standIn.workbook = {DataSheet({{u"123456.789012345", u"yes"}, {u"1e4999", u"no"}})};
  Outcome expected = Returned;
  SUBCASE("after a return") {}
  SUBCASE("after a failure") {
    standIn.workbook.push_back(DataSheet({{u"1", u"perhaps"}}));
    expected = {"'perhaps' is not a valid boolean value"};
  }
  SUBCASE("after its own exception") { expected = HostException; }

  for (const std::uint16_t word : {TrappingWord, CrudeWord}) {
    const ScopedFpuWord host(word);
    const std::uint16_t changedWord = word == CrudeWord ? TrappingWord : CrudeWord;
    onRecord = [&] {
      CHECK(CurrentFpuWord() == word);
      if (records.size() < 2) {
        return 1;
      }
      LoadFpuWord(changedWord);
      return expected == HostException ? Raise() : 1;
    };
    CHECK(Import() == expected);
    CHECK(CurrentFpuWord() == changedWord);
    CHECK(records ==
          Texts{Record(Element(u"rating", u"123456.789012345") + Element(u"viewed", u"-1")),
                Record(Element(u"rating", u"0") + Element(u"viewed", u"0"))});
  }
}

TEST_CASE_FIXTURE(ImportBed,
                  "wherever the host raises, Quit runs masked and the host's word returns") {
  constexpr std::uint16_t TrapMasks = 0x3F;
  bool raiseInCall = false;
  SUBCASE("in the callback") { onRecord = Raise; }
  // As when COM, waiting for another process, passes a message to one of the host's windows.
  SUBCASE("inside an automation call") { raiseInCall = true; }
  script = [&](const server::Request& request) {
    CHECK((CurrentFpuWord() & TrapMasks) == TrapMasks);
    if (raiseInCall && request.member == u"Cells") {
      RaiseHostException();
    }
    return std::nullopt;
  };
  const ScopedFpuWord host(TrappingWord);
  CHECK(Import() == HostException);
  CHECK(CountCalls("call Application.Quit") == 1);
  CHECK(CurrentFpuWord() == TrappingWord);
}

TEST_SUITE_END();
