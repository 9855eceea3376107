#pragma once
#include <optional>
#include <string>

// Where Excel keeps its XLStart folders, read afresh on every call. An empty
// setting names no folder: nothing here ever yields a path that would
// resolve to the root of a drive.

inline constexpr const char* kExcelAddin = "VELTA130.xla";

// The whole-number value of ExcelVersion ("11.0" is 11); 0 when there is none.
[[nodiscard]] int ExcelVersionNumber();
// The add-in goes to the user's XLStart folder (Excel 2000 and later, unless
// InstType is 1), else to the machine-wide one.
[[nodiscard]] bool IsExcelAddinPerUser();
// "Microsoft\Excel\XLStart" below the current user's application-data folder.
[[nodiscard]] std::optional<std::string> UserXlStartFolder();
// Excel's installation folder, its InstallRoot path unquoted and ending in "\".
[[nodiscard]] std::optional<std::string> ExcelInstallFolder();
// "XLStart" below Excel's installation folder: the machine-wide one.
[[nodiscard]] std::optional<std::string> MachineXlStartFolder();

// The add-in shipped beside the program.
std::string ShippedExcelAddin();
// Whether path names the shipped add-in itself, which is never to be deleted.
[[nodiscard]] bool IsShippedExcelAddin(const std::string& path);
