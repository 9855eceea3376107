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

// The folder a setting, a record or the command line names, made full
// against the current directory, which start-up made the product's system
// folder: a relative folder means the same there whoever reads it, the
// installation, its record and a later removal alike. Without a trailing
// separator.
[[nodiscard]] std::optional<std::string> FullFolder(const std::string& text);
