#pragma once
#include <optional>
#include <string>

namespace win32_tests {

// Whether the tests run under Wine: what Windows does itself, the suite
// arranges there through the Unix side.
bool UnderWine();
// The Unix path of a path of this machine; nullopt off Wine.
std::optional<std::string> UnixPath(const std::string& path);
// Runs a Unix shell command and does not wait for it; false when it could not start.
bool StartUnixShell(const std::string& command);

}  // namespace win32_tests
