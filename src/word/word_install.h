#pragma once
#include <string>

// Copies the template into Word's Startup folder, or in unattended mode into
// the folder named after "-W", which also records it and enters it into
// Word's add-in list; false with message set when that failed.
[[nodiscard]] bool InstallWordAddin(std::string& message);
