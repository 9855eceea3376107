#pragma once
#include <cstdint>
#include <string>

// Finds which of the six applications are installed, in which version, and
// where the Acrobat and Reader plug-in folders are; recomputed on every call.
void DiscoverApplications();
// The version form used everywhere: the major number followed by ".0".
std::string MakeVersionString(const std::int16_t& major);
// The name a version is shown by ("2003", "XP", "5"); "" for an unknown kind.
std::string GetVersionName(const std::int16_t& kind, const std::string& version);
