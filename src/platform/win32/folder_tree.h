#pragma once
// The deletes that walk from a folder of their own: every step below it
// opened as itself and held (see held_entries.h).
#include <string>

#include "platform/files.h"

namespace win32 {

// See FileSystem::DeleteFolderTree.
platform::FileResult DeleteTree(const std::string& path);
// See FileSystem::DeleteFileBelow.
platform::FileResult DeleteBelow(const std::string& root, const std::string& below);

}  // namespace win32
