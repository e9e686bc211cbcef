// How COM finds the stand-in. The registry is changed under Wine only, so that the stand-in can
// never take the place of a real spreadsheet application.
#pragma once

#include <filesystem>

#include "tools/server/Server.h"

namespace server {

constexpr CLSID ClassId{
    0x7AB0105E, 0x51D3, 0x4C6E, {0x9B, 0x1A, 0x3E, 0x52, 0x74, 0x61, 0x62, 0x01}};

// Each points the ProgID at the stand-in and replaces any earlier registration. They throw if they
// cannot.
void RegisterLibrary(const std::filesystem::path& library);
void RegisterProgram(const std::filesystem::path& program);
void RegisterProgIdAlone();

void Unregister();

// While it lives, COM takes application objects from this server.
class RunningClass {
 public:
  RunningClass(Server& server, DWORD context);
  RunningClass(const RunningClass&) = delete;
  RunningClass& operator=(const RunningClass&) = delete;
  ~RunningClass() { CoRevokeClassObject(cookie_); }

 private:
  Factory factory_;
  DWORD cookie_ = 0;
};

}  // namespace server
