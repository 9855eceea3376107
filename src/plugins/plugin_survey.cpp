#include "plugins/plugin_survey.h"

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/product_type.h"

bool IsAcrobatPluginInPlace() {
  const std::string& dir = GlobalSettings.AcrobatPluginDir;
  if (FileExists(dir + "\\VelAcroF.api")) return true;
  return IsAcrobatProductType() && FileExists(dir + "\\VELACRO.API");
}

bool IsReaderPluginInPlace() { return FileExists(GlobalSettings.ReaderPluginDir + "\\VELACRO.API"); }
