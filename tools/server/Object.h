#pragma once

#include <span>

#include "platform/automation/Variant.h"
#include "tools/server/Server.h"

namespace server {

// What an object of the server stands for.
struct Subject {
  Server& server;
  std::u16string_view kind;
  const Sheet* sheet = nullptr;
  const Cell* cell = nullptr;
};

struct Member {
  std::u16string_view kind;
  std::u16string_view name;
  // Whatever it throws reaches the caller as an error in the server's own words.
  platform::Variant (*answer)(const Subject& self, const DISPPARAMS& parameters);
};

// The members of every kind of object. A member's position is its dispatch id.
std::span<const Member> ObjectModel();

// An automation object that answers by the object model.
platform::Variant NewObject(const Subject& subject);

}  // namespace server
