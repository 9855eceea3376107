#pragma once
#include <string>

// The XLStart folder the add-in goes into: the user's (Excel 2000 and later,
// InstType not 1) or the machine-wide one; without a trailing "\"; "" when
// it cannot be determined.
std::string GetExcelStartupPath();
// Whether the add-in lies in the machine-wide XLStart folder.
[[nodiscard]] bool IsExcelAddinInMachineStartup();
// Removes a copy from the machine-wide XLStart folder when the add-in folder
// is the user's; false when that folder is unknown or the deletion failed.
[[nodiscard]] bool DeleteOldExcelAddin();
// Whether the add-in lies in the XLStart folder the installation uses, or
// in the machine-wide one: Excel loads it from either.
[[nodiscard]] bool IsExcelAddinInPlace();
