#pragma once
#include <cstdint>
#include <string>

// The version form used everywhere: the major number followed by ".0".
std::string MakeVersionString(const std::int16_t& major);
// The name a version is shown by ("2003", "XP", "5"); "" for an unknown kind.
std::string GetVersionName(const std::int16_t& kind, const std::string& version);
