#pragma once
#include <string>

#include "platform/files.h"

namespace win32 {

// See FileSystem::PlaceCopy.
platform::FileResult PlaceCopyOf(const std::string& from, const std::string& to);

}  // namespace win32
