/*
 * Locates the XLStart folder the add-in belongs in and checks or clears copies there.
 * IsExcelAddinPerUser decides whether that folder is the user's or the machine-wide one. When it
 * is the user's, a copy left in the machine-wide folder counts as old, and DeleteOldExcelAddin
 * removes it.
 */
#include "excel/excel_startup.h"

#include "core/file_exists.h"
#include "core/last_error.h"
#include "core/path_text.h"
#include "excel/excel_folders.h"
#include "platform/platform.h"

std::string GetExcelStartupPath() {
  const auto folder = IsExcelAddinPerUser() ? UserXlStartFolder() : MachineXlStartFolder();
  return folder.value_or("");
}

bool IsExcelAddinInMachineStartup() {
  const auto folder = MachineXlStartFolder();
  return folder && FileExists(*folder + "\\" + kExcelAddin);
}

bool DeleteOldExcelAddin() {
  if (!IsExcelAddinPerUser()) return true;
  const auto folder = MachineXlStartFolder();
  if (!folder) return false;
  const std::string path = *folder + "\\" + kExcelAddin;
  // The shipped file is never deleted, and a missing file counts as done.
  if (FileExists(path) && !IsShippedExcelAddin(path)) {
    ClearLastError();
    if (RecordFailure(sys().files.DeleteFile(path))) return false;
  }
  return true;
}

bool IsExcelAddinInPlace() {
  // With no XLStart folder known there is no place to look: never the root of a drive.
  const std::string folder = GetExcelStartupPath();
  if (!folder.empty() && FileExists(WithSeparator(folder) + kExcelAddin)) return true;
  return IsExcelAddinInMachineStartup();
}
