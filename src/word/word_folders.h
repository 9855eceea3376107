#pragma once
#include <optional>
#include <string>

// Where Word keeps its Startup folders, read afresh on every call and made
// full paths. Nothing here ever yields a path at the root of a drive.

inline constexpr const char* kWordTemplate = "VELTA130.dot";

// The whole-number value of WordVersion ("11.0" is 11); 0 when there is none.
[[nodiscard]] int WordVersionNumber();
// The option Startup folder as Word stored it ("STARTUP-PATH"), expanded when
// it is an expandable string; nullopt when it is absent.
[[nodiscard]] std::optional<std::string> OptionStartupSetting();
// The option Startup folder, made full; nullopt when Word has none, "" when
// the setting names no folder (empty, a drive or its root, quoted): Word was
// told a Startup folder, so no other folder stands in for it.
[[nodiscard]] std::optional<std::string> OptionStartupFolder();
// "Microsoft\Word\Startup" below the current user's application-data folder.
[[nodiscard]] std::optional<std::string> UserStartupFolder();
// "Startup" below Word's installation folder, its path unquoted.
[[nodiscard]] std::optional<std::string> InstallStartupFolder();
// The option Startup folder ("" when its setting names none), else the
// installation Startup folder.
[[nodiscard]] std::optional<std::string> MachineStartupFolder();

// The template shipped beside the program.
std::string ShippedTemplate();
// Whether path names the shipped template itself, which is never to be
// deleted: told by file identity, so that no alias of the program's folder
// (".", "..", "/", an 8.3 name, a junction) hides it.
[[nodiscard]] bool IsShippedTemplate(const std::string& path);
