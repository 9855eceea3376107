/*
 * Sets up or removes the Word coordination, after first checking whether Word is running.
 */
#include "word/word_setup.h"

#include "core/global_settings.h"
#include "office/app_running.h"
#include "word/word_install.h"
#include "word/word_uninstall.h"

std::int16_t WordSetup(bool& install, std::string& message) {
  // A running Word returns -3 before anything is installed or removed; message is then whatever
  // IsAppRunning put in it.
  if (IsAppRunning("Word", GlobalSettings.WordVersion, message)) return -3;
  const bool done = install ? InstallWordAddin(message) : UninstallWordAddin(message);
  return done ? 0 : -1;
}
