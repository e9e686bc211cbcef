// The C++ run time that is linked into the library assumes that it lives as long as the process.
// These two repairs fit it for a library that a host loads and unloads.

#include <cxxabi.h>

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the run time's

// The record of the exceptions in flight, laid out as the C++ ABI prescribes. The run time's own
// takes a thread-local slot that it never gives back, and is allocated at the first throw, which
// aborts the process if memory has run out. One fixed record will do, since the host calls from one
// thread at a time.
namespace __cxxabiv1 {

struct __cxa_eh_globals {
  void* caughtExceptions;
  unsigned uncaughtExceptions;
};

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
  static __cxa_eh_globals globals;
  return &globals;
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }

}  // namespace __cxxabiv1

namespace __gnu_cxx {
void __freeres();
}

// NOLINTEND(bugprone-reserved-identifier)

// The reserve from which exceptions are thrown when memory has run out would leak at every unload.
__attribute__((destructor)) static void FreeExceptionReserve() { __gnu_cxx::__freeres(); }
