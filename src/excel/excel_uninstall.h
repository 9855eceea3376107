#pragma once
#include <string>

// Deletes the add-in from the folder it was installed into; in unattended
// mode the install record decides that folder and Excel's add-in list no
// longer has it installed. False with message set when that failed.
[[nodiscard]] bool UninstallExcelAddin(std::string& message);
