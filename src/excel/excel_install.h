#pragma once
#include <string>

// Copies the add-in into the XLStart folder, or in unattended mode into the
// folder named after "-E", which also records it and enters it into Excel's
// add-in list; false with message set when that failed.
[[nodiscard]] bool InstallExcelAddin(std::string& message);
