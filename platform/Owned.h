#pragma once

#include <memory>
#include <type_traits>

namespace platform {

template <auto Release>
struct ReleaseWith {
  template <class Handle>
  void operator()(Handle handle) const {
    Release(handle);
  }
};

// Owns a handle that `Release` gives back, as in Owned<HFONT, DeleteObject>.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, ReleaseWith<Release>>;

}  // namespace platform
