#pragma once
#include <optional>
#include <string>

// The add-in file: shipped beside the program, copied into a folder of its
// own only by an unattended installation that names one.

// The add-in shipped beside the program.
std::string ShippedPowerPointAddin();
// Whether path names the shipped add-in itself, which is never to be deleted or overwritten.
[[nodiscard]] bool IsShippedPowerPointAddin(const std::string& path);
// The add-in in a folder that is made full already; nullopt when there is none.
[[nodiscard]] std::optional<std::string> PowerPointAddinInFolder(
    const std::optional<std::string>& folder);
