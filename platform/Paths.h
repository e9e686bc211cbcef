#pragma once

#include <string>
#include <string_view>

namespace platform {

// The path up to and including its last "\" or ":". It is 8-bit text in `codePage`.
std::string FolderOf(std::string_view path, unsigned codePage);

// The folder of the process's executable, with its closing "\", in the system code page.
std::string ExecutableFolder();

// Whether the path names something that is not a folder.
bool FileExists(const std::string& path);

// Whether a directory search for the name, wildcards included, finds a file first.
bool SearchFindsFile(const char16_t* name);

}  // namespace platform
