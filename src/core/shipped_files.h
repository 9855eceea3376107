#pragma once
#include <string>

// The add-in and plug-in files are shipped beside the program; the program
// copies them and must never delete or overwrite the originals.

// The path of the file of this name beside the program; "" when the
// program's folder is unknown, so that nothing is ever copied from a file of
// that name at the root of the current drive.
std::string ShippedFile(const std::string& name);
// Whether path names that very file, by file identity, so that no alias of
// the program's folder ("\.", "/", "..", an 8.3 name) can pass for another.
[[nodiscard]] bool IsShippedFile(const std::string& path, const std::string& name);
