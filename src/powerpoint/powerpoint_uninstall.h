#pragma once
#include <string>

// Deletes the add-in's registrations, in the installed and the older
// PowerPoint versions; in unattended mode also the copy the record names,
// and then the record. False with message set when that failed.
[[nodiscard]] bool UninstallPowerPointAddin(std::string& message);
