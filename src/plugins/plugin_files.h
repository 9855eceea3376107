#pragma once

// The plug-in files shipped beside the program. Reader always takes the
// first; Acrobat takes it for the Acrobat product type, the second otherwise.
inline constexpr const char* kReaderPluginFile = "VELACRO.API";
inline constexpr const char* kAcrobatPluginFile = "VelAcroF.api";
