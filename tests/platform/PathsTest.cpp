#include "platform/Paths.h"
#include "tests/support/Testing.h"

TEST_CASE("a folder does not end inside a double-byte character") {
  CHECK(platform::FolderOf("C:\\Films\\host.exe", 1252) == "C:\\Films\\");
  CHECK(platform::FolderOf("C:host.exe", 1252) == "C:");
  // In code page 932 the bytes 95 5C are one character, and 5C alone is "\".
  CHECK(platform::FolderOf("C:\\\x95\x5C\\\x95\x5C.exe", 932) == "C:\\\x95\x5C\\");
}
