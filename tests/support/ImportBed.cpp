#include "tests/support/ImportBed.h"

#include <algorithm>

#include "tools/ModulePath.h"

server::Sheet DataSheet(std::vector<server::Row> rows) {
  rows.insert(rows.begin(), server::Row(rows.front().size(), std::u16string(u"heading")));
  return {std::move(rows)};
}

ImportBed::ImportBed() : fileName((tools::ProgramFolder() / u"雨 book.xls").u16string()) {
  WriteBytes(fileName, "");
  WriteBytes(MappingFile(), "1\r\n");
  standIn.workbook = {DataSheet({{u"A"}, {u"B"}})};
  standIn.workbookIsScripted = true;
  standIn.intercept = [this](const server::Request& request) {
    calls.push_back(Describe(request));
    return script ? script(request) : std::nullopt;
  };
  server::RegisterProgIdAlone();
  running.emplace(standIn, CLSCTX_INPROC_SERVER);
}

Outcome ImportBed::Import() {
  records.clear();
  calls.clear();
  const host::Plugin::Receiver receive = [this](const char16_t* record) {
    records.emplace_back(record);
    return onRecord();
  };
  Outcome outcome = OutcomeOf([&] { plugin.Parse(fileName.c_str(), customFields, receive); });
  CHECK(standIn.liveObjects == 0);
  return outcome;
}

int ImportBed::CountCalls(std::string_view beginning) const {
  return std::ranges::count_if(
      calls, [&](const std::string& call) { return call.starts_with(beginning); });
}

void ImportBed::Answer(std::u16string object, std::u16string member, const VARIANT& value) {
  script = [object = std::move(object), member = std::move(member),
            copy = value](const server::Request& request) mutable -> std::optional<HRESULT> {
    if (request.IsLookup() || request.object != object || request.member != member) {
      return std::nullopt;
    }
    return VariantCopy(request.result, &copy);
  };
}
