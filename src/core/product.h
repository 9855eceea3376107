#pragma once

// Who the program sets up for: the product's identity in the registry and on disk.
inline constexpr const char* kProductVersion = "V13.0";
inline constexpr const char* kProductVersionKey = "SOFTWARE\\Meridon\\VELTA\\V13.0";
inline constexpr const char* kSystemInfoKey = "SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";
inline constexpr const char* kProductName = "VELTA";
inline constexpr const char* kInstanceName = "Velta130.SetupAppTrans";
inline constexpr const char* kHelpFileSuffix = "\\velta13.chm>main";
inline constexpr const char* kSettingsFile = "Vida.ini";

inline constexpr long kAcrobatProductBit = 0x4000000;
