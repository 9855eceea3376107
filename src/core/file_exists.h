#pragma once
#include <string>

// Whether a file lies at exactly this path with ordinary attributes (normal,
// read-only or archive); hidden and system files and folders do not count.
[[nodiscard]] bool FileExists(const std::string& path);
