#pragma once

#include "tests/support/DialogSession.h"
#include "tests/support/HostFolder.h"

// The built library, and no mapping file to begin with.
struct DialogBed {
  DialogSession Configure(const char16_t* customFields = nullptr) const {
    return DialogSession([=, this](HWND owner) { return plugin.Configure(owner, customFields); });
  }

  FreshHostFolder folder;
  host::Plugin plugin;
};
