#pragma once
#include <cstdint>
#include <string>

// The Startup folder the template goes into: the option folder as Word
// stored it, else the user's or the installation's Startup folder; "" when
// none can be determined, or when the option folder names none (Word loads
// from the folder it was told, so no other one is put in its place). A
// trailing "\" may or may not be there.
std::string GetWordStartupPath();
// Whether the template lies in the option Startup folder or, without one,
// in the installation Startup folder.
[[nodiscard]] bool IsWordAddinInMachineStartup();
// Removes a stale template from the option or installation Startup folder
// (Word 2000 and later, per-user layout only); false when the installation
// folder is unknown or the deletion failed.
[[nodiscard]] bool DeleteOldWordAddin();
// Looks for fileName in the option, user and installation Startup folders,
// in this order, and acts on the first copy found: 1 found (checkOnly),
// 0 not found or deleted, -1 the deletion failed.
[[nodiscard]] std::int16_t FindOtherWordAddin(const std::string& fileName, bool checkOnly);
// Whether the template lies in the Startup folder the installation uses, or
// in Word's option or installation Startup folder: Word loads it from either.
[[nodiscard]] bool IsWordTemplateInPlace();
