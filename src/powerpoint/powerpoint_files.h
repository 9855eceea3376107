#pragma once
#include <optional>
#include <string>

// The add-in file: shipped beside the program, copied into a folder of its
// own only by an unattended installation that names one.

// The add-in shipped beside the program.
std::string ShippedPowerPointAddin();
// Whether path names the shipped add-in itself, which is never to be deleted or overwritten.
[[nodiscard]] bool IsShippedPowerPointAddin(const std::string& path);
// The add-in in a folder named by the command line or the record, with or
// without a trailing "\"; nullopt when the folder is "" or "\", which would
// name the root of a drive.
[[nodiscard]] std::optional<std::string> PowerPointAddinInFolder(const std::string& folder);
