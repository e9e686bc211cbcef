// The C++ run time that is linked into the library assumes that the process is its own.
// These repairs fit it for a library that someone else's program loads and unloads.

#include <windows.h>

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

// The compiler's start-up code asks GetModuleHandleA for a shared copy of the run time, and hands
// our unwind tables to it. If another plug-in had brought one along, our own copy would find no
// tables and abort at the first throw. So inside this library, GetModuleHandleA finds nothing.
static HMODULE WINAPI FindNoModule(LPCSTR) { return nullptr; }
extern decltype(&FindNoModule) const importedGetModuleHandleA asm("__imp__GetModuleHandleA@4");
decltype(&FindNoModule) const importedGetModuleHandleA = FindNoModule;
