#pragma once
#include <string>

// Small rules for the texts and paths the program reads from settings.

// The text with its ASCII letters upper-cased, as names are compared.
std::string UpperCase(std::string text);
// Drops leading double quotes, then trailing ones.
std::string StripQuotes(const std::string& path);
// The path with a "\" at its end.
std::string WithSeparator(const std::string& path);
// The path without one trailing "\".
std::string WithoutTrailingSeparator(const std::string& path);
// Whether a name from the settings is a file name alone, which stays inside
// the folder it is looked for in: no separator, drive, wildcard or quote.
[[nodiscard]] bool IsPlainFileName(const std::string& name);
