#pragma once
#include <string>

#include "core/presence.h"

// Whether a file lies at exactly this path with ordinary attributes (normal,
// read-only or archive); hidden and system files and folders do not count.
[[nodiscard]] Presence FilePresence(const std::string& path);
// Whether FilePresence finds the file; a look-up that failed finds nothing.
[[nodiscard]] bool FileExists(const std::string& path);
