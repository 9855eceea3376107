#pragma once

// Whether the plug-in lies in Acrobat's plug-in folder: "VelAcroF.api", or
// "VELACRO.API" for the Acrobat product type.
[[nodiscard]] bool IsAcrobatPluginInPlace();
// Whether "VELACRO.API" lies in Reader's plug-in folder.
[[nodiscard]] bool IsReaderPluginInPlace();
