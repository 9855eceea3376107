#pragma once
#include <optional>
#include <string>

#include "platform/profile.h"

// Reads section/key of "Vida.ini" beside the program into a 260-character
// buffer; without a key, the section's key names.
platform::ProfileRead ReadVidaString(const std::string& section,
                                     const std::optional<std::string>& key,
                                     const std::string& defaultText);
// The text of a read up to its first NUL.
std::string UpToNul(const std::string& text);
// Sets Lang from [Vida] "Lang" when the file gives one; otherwise leaves it.
void ReadLanguage();
