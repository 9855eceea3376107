#pragma once
#include <cstdint>

// The product's record of the plug-ins in place, "INSTALLED PLUGINS": one bit
// per plug-in, the others belonging to someone else.
inline constexpr std::uint32_t kAcrobatPluginBit = 4;
inline constexpr std::uint32_t kReaderPluginBit = 2;

// Sets or clears one bit and keeps every other. Nothing is written when the
// value cannot be read, and a failure is not reported: a user without write
// rights on the machine's part of the registry still gets the plug-in.
void MarkPluginInstalled(std::uint32_t bit, bool installed);
