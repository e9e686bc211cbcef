// A stand-in for the movie catalogue: it prints the records in place of storing them.
//   trial_host import WORKBOOK.xls
//   trial_host configure

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <iostream>

#include "tools/ComApartment.h"
#include "tools/Utf8.h"
#include "tools/host/Plugin.h"
#include "tools/host/StructuredHandler.h"

namespace {

constexpr int HostVersion = 9008000;

// Turns what the plug-in raises into a C++ exception.
void CallPlugin(const std::function<void()>& call) {
  // The C++ exception is thrown only after CatchStructured has returned, outside the plug-in's
  // frames. The message is copied at once, as it lasts only until the next call into the plug-in.
  if (const auto raised = host::CatchStructured(call)) {
    throw std::runtime_error(raised->IsPluginFailure()
                                 ? tools::ToUtf8(raised->Message())
                                 : "exception " + std::to_string(raised->record.ExceptionCode));
  }
}

int PrintRecord(const char16_t* record) {
  // Flushing after the record makes a failed write show at once, and the 0 returned then ends the
  // import.
  std::cout << tools::ToUtf8(record) << std::flush;
  return std::cout.good() ? 1 : 0;
}

void Import(const host::Plugin& plugin, const std::filesystem::path& workbook) {
  if (!is_regular_file(workbook)) {
    throw std::runtime_error("there is no such workbook");
  }
  const char16_t* filter = nullptr;
  CallPlugin([&] { filter = plugin.GetFilter(nullptr, host::SampleCustomFields); });
  if (filter == nullptr) {
    throw std::runtime_error("no columns were mapped");
  }

  // An absolute path still names the file if it is opened by a process with another current
  // folder.
  const std::u16string fileName = absolute(workbook).u16string();
  plugin.Call<int>("BeginWork");
  CallPlugin([&] { plugin.Parse(fileName.c_str(), host::SampleCustomFields, PrintRecord); });
  plugin.Call<void>("EndWork");
  // A failed write ends Parse early without raising anything, so it has to be checked for here.
  if (!std::cout) {
    throw std::runtime_error("the records cannot be written");
  }
}

void Configure(const host::Plugin& plugin) {
  int saved = 0;
  CallPlugin([&] { saved = plugin.Configure(nullptr, host::SampleCustomFields); });
  // Messages go to stderr, which leaves stdout to the records.
  std::cerr << (saved != 0 ? "The column map is saved.\n" : "The column map is unchanged.\n");
}

}  // namespace

int wmain(int count, wchar_t** words) {
  // Text mode would turn each \n into \r\n and so alter the bytes written.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const bool importing = count == 3 && words[1] == std::wstring_view(L"import");
  const bool configuring = count == 2 && words[1] == std::wstring_view(L"configure");
  if (!importing && !configuring) {
    std::cerr << "Usage: trial_host import WORKBOOK.xls | trial_host configure\n";
    return 2;
  }

  try {
    // Declared before the plug-in, so that COM stays initialised until the library is unloaded.
    const tools::ComApartment apartment;
    const host::Plugin plugin;
    if (plugin.Call<int>("CheckKRXVerion", HostVersion) == 0) {
      throw std::runtime_error("the plug-in does not accept this host");
    }
    importing ? Import(plugin, words[2]) : Configure(plugin);
    return 0;
  } catch (const std::exception& error) {
    std::string line = error.what();
    // Keeps the failure on one line: each \r or \n becomes a space, so a \r\n pair is printed as
    // two spaces.
    std::ranges::replace_if(
        line, [](char unit) { return unit == '\r' || unit == '\n'; }, ' ');
    std::cerr << (importing ? "Import" : "Configuration") << " failed: " << line << '\n';
    return 1;
  }
}
