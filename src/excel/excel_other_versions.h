#pragma once
#include <cstdint>
#include <string>

// Looks for the Excel add-ins of the other product versions listed in
// [Addin] of "Vida.ini" and, if the user agrees when the first is found,
// deletes them all. Always true.
[[nodiscard]] bool DetectOtherExcelVersions();

// Looks for fileName below the product's data folder of versionFolder, in the
// user's XLStart folder and in Excel's installation folder: with detectOnly,
// 1 at the first found; otherwise deletes each, 0 when all went (or none
// was there), -3 when a deletion failed. A name that is no plain file name,
// or a file that is this version's add-in, is never acted on.
[[nodiscard]] std::int16_t FindOtherExcelAddin(const std::string& fileName,
                                               const std::string& versionFolder, bool detectOnly);
