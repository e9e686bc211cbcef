// Measures imports through the built library against the bare loop: benchmark WORKBOOK.xls
// The workbook's first sheet gives the rows, which are repeated where more are needed.

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/automation/AutomationValue.h"
#include "tools/ComApartment.h"
#include "tools/ModulePath.h"
#include "tools/bench/BareLoop.h"
#include "tools/host/Plugin.h"
#include "tools/server/Registration.h"

namespace {

constexpr int FewRows = 1'000;
// With the heading row this makes 65,536, the most that an .xls sheet can hold.
constexpr int MostRows = 65'535;

template <class Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Picks the middle of an odd count, as with the 21 and 3 rounds used here; the list must not be
  // empty.
  return values[values.size() / 2];
}

double PeakKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  // This peak never falls while the process lives, so a difference between two readings shows only
  // growth beyond the earlier peak.
  return counters.PeakWorkingSetSize / 1024.0;
}

class Benchmark {
 public:
  explicit Benchmark(const std::filesystem::path& workbook) : fileName_(workbook.u16string()) {}

  void InAnotherProcess() const {
    server::RegisterProgram(tools::ProgramFolder() / "stand_in.exe");
    // Held throughout, so that starting the program is in neither measurement.
    const auto application = platform::AutomationValue::Create(u"Excel.Application");
    // The sample's heading row is not imported, so it is left out of the count.
    Compare("server in another process", std::ssize(SampleRows()) - 1, 21);
  }

  void InThisProcess() const {
    server::Server standIn;
    // One row more than is imported, since the first stands where the headings would be.
    standIn.workbook.emplace_back().rows = RepeatedRows(MostRows + 1);
    standIn.workbookIsScripted = true;
    server::RegisterProgIdAlone();
    // Declared after the server, so that the class is revoked before the server is destroyed.
    const server::RunningClass running(standIn, CLSCTX_INPROC_SERVER);

    const double fewRowsTime = Compare("server in the same process", FewRows, 21);
    // Read after the small import and before the large one; in the other order the larger peak
    // would hide the difference.
    const double peakBefore = PeakKilobytes();
    const double mostRowsTime = Compare("server in the same process", MostRows, 3);
    std::printf("time per row, %d rows against %d: %.2f\n", MostRows, FewRows,
                mostRowsTime / fewRowsTime);
    std::printf("peak memory, %d rows against %d: %+.0f KB\n", MostRows, FewRows,
                PeakKilobytes() - peakBefore);
  }

 private:
  std::vector<server::Row> SampleRows() const {
    return server::ReadCellsFile(server::CellsFileOf(fileName_)).front().rows;
  }

  std::vector<server::Row> RepeatedRows(std::size_t count) const {
    const std::vector<server::Row> sample = SampleRows();
    std::vector<server::Row> rows(count);
    for (std::size_t index = 0; index < count; ++index) {
      // Goes round the sample's data rows and skips its headings: with three data rows, indexes 0
      // to 3 take sample rows 1, 2, 3 and 1. The sample needs at least one data row, or the
      // remainder would divide by zero.
      rows[index] = sample[1 + index % (sample.size() - 1)];
    }
    return rows;
  }

  void Import(int rows) const {
    int received = 0;
    // The receiver returns 0 on the last wanted record, which ends the import there.
    plugin_.Parse(fileName_.c_str(), host::SampleCustomFields,
                  [&](auto) { return ++received < rows; });
    if (received != rows) {
      throw std::runtime_error("The import lost rows.");
    }
  }

  // Times the two in turn, so that a busy moment hits both. Gives the library's seconds per row.
  double Compare(const char* setting, int rows, int rounds) const {
    std::vector<double> times;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
      const double bare = SecondsFor([&] { bench::RunBareLoop(fileName_, rows); });
      const double library = SecondsFor([&] { Import(rows); });
      times.push_back(library / rows);
      ratios.push_back(library / bare);
    }
    std::printf("%s, %d rows: %.2f times the bare loop (%.3f ms a row, median of %d)\n", setting,
                rows, Median(ratios), 1000 * Median(times), rounds);
    std::fflush(stdout);
    return Median(times);
  }

  // Declared first, so that COM is initialised before the library loads and is released after it
  // unloads.
  tools::ComApartment apartment_;
  host::Plugin plugin_;
  std::u16string fileName_;
};

}  // namespace

int wmain(int count, wchar_t** words) try {
  if (count != 2) {
    throw std::runtime_error("Usage: benchmark WORKBOOK.xls");
  }
  const Benchmark benchmark(words[1]);
  benchmark.InAnotherProcess();
  benchmark.InThisProcess();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
