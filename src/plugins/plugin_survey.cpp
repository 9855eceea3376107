#include "plugins/plugin_survey.h"

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/product_type.h"
#include "plugins/plugin_files.h"

namespace {

// An empty folder setting would name files at the root of the current drive.
bool PluginFileIn(const std::string& folder, const char* file) {
  return !folder.empty() && FileExists(folder + "\\" + file);
}

}  // namespace

bool IsAcrobatPluginInPlace() {
  const std::string& folder = GlobalSettings.AcrobatPluginDir;
  if (PluginFileIn(folder, kAcrobatPluginFile)) return true;
  return IsAcrobatProductType() && PluginFileIn(folder, kReaderPluginFile);
}

bool IsReaderPluginInPlace() {
  return PluginFileIn(GlobalSettings.ReaderPluginDir, kReaderPluginFile);
}
