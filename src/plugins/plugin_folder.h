#pragma once
#include <string>

// Whether a folder (not a file) lies at exactly this path.
[[nodiscard]] bool IsFolder(const std::string& path);

// Takes the product's plug-in folder away with everything in it, and nothing
// else: a folder that is, or holds, a link to somewhere else, or that holds
// the program's own shipped plug-in files, is refused, and so is one that
// cannot be looked up or listed. True when no such
// folder is there now; false, with the last error when the system reported
// one, when it stays.
[[nodiscard]] bool RemovePluginFolder(const std::string& folder);
