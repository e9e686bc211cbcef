// The stand-in as a program that COM starts, as it does the real application. It ends when its last
// object is released, and only then leaves the requests that it saw in stand_in.log beside itself.

#include <fstream>

#include "tools/ComApartment.h"
#include "tools/ModulePath.h"
#include "tools/server/Registration.h"

namespace {

std::string ServeUntilReleased() {
  std::string log;
  server::Server standIn;
  standIn.intercept = [&](const server::Request& request) {
    log += Describe(request) + '\n';
    return std::nullopt;
  };

  const tools::ComApartment apartment;
  const server::RunningClass running(standIn, CLSCTX_LOCAL_SERVER);
  MSG message;
  while ((log.empty() || standIn.liveObjects > 0) && GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
  return log;
}

}  // namespace

int main() try {
  const std::string log = ServeUntilReleased();
  // Renamed into place, so that a reader never finds half of it.
  const std::filesystem::path draft = tools::ProgramFolder() / "stand_in.draft";
  std::ofstream(draft, std::ios::binary) << log;
  rename(draft, tools::ProgramFolder() / "stand_in.log");
  return 0;
} catch (const std::exception&) {
  return 1;
}
