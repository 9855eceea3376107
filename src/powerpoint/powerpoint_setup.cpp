/*
 * Installs or removes the add-in, but only after the running check. While PowerPoint of the
 * configured version runs, nothing is changed and the result is -3.
 */
#include "powerpoint/powerpoint_setup.h"

#include "core/global_settings.h"
#include "office/app_running.h"
#include "powerpoint/powerpoint_install.h"
#include "powerpoint/powerpoint_uninstall.h"

std::int16_t PowerPointSetup(bool& install, std::string& message) {
  if (IsAppRunning("PowerPoint", GlobalSettings.PowerPointVersion, message)) return -3;
  const bool done = install ? InstallPowerPointAddin(message) : UninstallPowerPointAddin(message);
  return done ? 0 : -1;
}
