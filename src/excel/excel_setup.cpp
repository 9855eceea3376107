/*
 * Refuses while Excel of the configured version is running; otherwise installs or uninstalls the
 * add-in, returning 0 on success and -1 on failure.
 */
#include "excel/excel_setup.h"

#include "core/global_settings.h"
#include "excel/excel_install.h"
#include "excel/excel_uninstall.h"
#include "office/app_running.h"

std::int16_t ExcelSetup(bool& install, std::string& message) {
  if (IsAppRunning("Excel", GlobalSettings.ExcelVersion, message)) return -3;
  const bool done = install ? InstallExcelAddin(message) : UninstallExcelAddin(message);
  return done ? 0 : -1;
}
