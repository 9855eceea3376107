#pragma once
#include <string>

// Messages that tell why an add-in file could not be written or deleted.
using NoPermissionMessage = std::string (*)(bool ntFamily, const std::string& folder);
using FailedMessage = std::string (*)(const std::string& folder);

// The message for the step that failed last: the no-write-permission text
// when the last error is the path/file access error (75), worded for the NT
// family or for the older systems, and the general failure text otherwise.
std::string WriteFailureMessage(const std::string& folder, NoPermissionMessage noPermission,
                                FailedMessage failed);
