#pragma once
#include <string>

// Deletes the template from the folder it was installed into; in unattended
// mode the install record decides that folder and Word's add-in list loses
// the entry. False with message set when that failed.
[[nodiscard]] bool UninstallWordAddin(std::string& message);
