#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Folders the program is told of by the registry, an install record or the
// command line. Each is made a full path before anything is looked up,
// written or deleted through it, so that the folder tested is the folder
// written to, and the folder Office is given. A text that names no folder
// of its own gives nullopt, as an empty setting does: blanks alone, a drive
// ("C:") or the root of one ("C:\", "\"), the root of a share, a device
// ("CON"), a path the system takes verbatim ("\\?\...", "\??\..."), and
// a text holding a character no file name may hold ('"', '*', '?', '<', '>',
// '|', a control character, a colon other than a drive's): what the system
// would make of such a text later is not what was tested here.

// Reads a string value that names a folder: an expandable string
// (REG_EXPAND_SZ) comes with its %NAME%s expanded, a plain one as stored.
// nullopt when the value cannot be read (as RegReadString fails).
[[nodiscard]] std::optional<std::string> RegReadFolder(std::uint32_t hive, const std::string& key,
                                                       const std::string& valueName);

// The folder a setting or a record names, made full against the current
// directory (start-up made it the product's system folder), without a
// trailing separator.
[[nodiscard]] std::optional<std::string> FullFolder(const std::string& text);

// The folder typed on the command line, made full against the folder the
// program was started in: a relative folder means what it meant where the
// user typed it.
[[nodiscard]] std::optional<std::string> CommandLineFolder(const std::string& text);

// Keeps the current directory as the folder the program was started in;
// called before start-up makes the product's system folder current.
void RememberStartFolder();
