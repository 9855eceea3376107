#include "plugins/plugin_setup.h"

#include <cstdint>

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/product_type.h"
#include "core/shipped_files.h"
#include "core/titles.h"
#include "platform/platform.h"
#include "plugins/installed_plugins.h"
#include "plugins/plugin_files.h"
#include "plugins/plugin_folder.h"
#include "plugins/setup_error_message.h"

namespace {

// What differs between the two readers that take the product's plug-in.
struct PluginHost {
  std::string GlobalSettingsRecord::*folder;
  std::uint32_t bit;
  TitlePair feature;
  TitlePair application;
};

constexpr PluginHost kAcrobat{&GlobalSettingsRecord::AcrobatPluginDir,
                              kAcrobatPluginBit,
                              {"Acrobat連携", "Acrobat Translation"},
                              {"Acrobat", "Acrobat"}};
constexpr PluginHost kReader{&GlobalSettingsRecord::ReaderPluginDir,
                             kReaderPluginBit,
                             {"Acrobat連携(Reader)", "Acrobat Translation (Reader)"},
                             {"Adobe Reader/Acrobat Reader", "Adobe Reader/Acrobat Reader"}};

// Copies the shipped file into the plug-in folder, making the folder (one
// level only) when it is missing; false when a step failed.
bool PutPlugin(const std::string& folder, const char* file) {
  auto& files = sys().files;
  if (!IsFolder(folder) && RecordFailure(files.CreateFolder(folder))) return false;
  const std::string target = folder + "\\" + file;
  // A folder that is the program's own holds the plug-in already.
  if (IsShippedFile(target, file)) return true;
  return !RecordFailure(files.PlaceCopy(ShippedFile(file), target));
}

// Acrobat of the Acrobat product type takes the file Reader takes, and has
// its own file in place already when an earlier set-up put it there.
bool InstallForAcrobat(const std::string& folder) {
  const bool fullProduct = IsAcrobatProductType();
  const std::string velacro = folder + "\\" + kReaderPluginFile;
  if (!fullProduct && FileExists(velacro) && !IsShippedFile(velacro, kReaderPluginFile) &&
      RecordFailure(sys().files.DeleteFile(velacro))) {
    return false;
  }
  if (fullProduct && FileExists(folder + "\\" + kAcrobatPluginFile)) return true;
  if (!PutPlugin(folder, fullProduct ? kReaderPluginFile : kAcrobatPluginFile)) return false;
  MarkPluginInstalled(kAcrobatPluginBit, true);
  return true;
}

bool InstallForReader(const std::string& folder) {
  if (!PutPlugin(folder, kReaderPluginFile)) return false;
  MarkPluginInstalled(kReaderPluginBit, true);
  return true;
}

// Nothing lies on disk for a reader whose folder is not known: only the mark goes.
bool RemovePlugin(const PluginHost& host) {
  const std::string& folder = GlobalSettings.*host.folder;
  if (!folder.empty() && !RemovePluginFolder(folder)) return false;
  MarkPluginInstalled(host.bit, false);
  return true;
}

std::string FailureMessage(const PluginHost& host, bool install) {
  const std::string operation = install ? Txt("ｲﾝｽﾄｰﾙ", "Install") : Txt("ｱﾝｲﾝｽﾄｰﾙ", "Uninstall");
  std::string message;
  MakeSetupErrorMessage(InLanguage(host.application), InLanguage(host.feature), operation, message);
  return message;
}

bool SetUpPlugin(const PluginHost& host, bool install, std::string& message,
                 bool (*installInto)(const std::string&)) {
  const std::string& folder = GlobalSettings.*host.folder;
  // No folder is formed from an empty setting: the install has nowhere to go.
  const bool done = install ? !folder.empty() && installInto(folder) : RemovePlugin(host);
  if (done) return true;
  message = FailureMessage(host, install);
  return false;
}

}  // namespace

bool InstallAcrobatPlugin(bool& install, std::string& message) {
  return SetUpPlugin(kAcrobat, install, message, InstallForAcrobat);
}

bool InstallReaderPlugin(bool& install, std::string& message) {
  return SetUpPlugin(kReader, install, message, InstallForReader);
}

std::string AcrobatPluginFailureMessage(bool install) { return FailureMessage(kAcrobat, install); }

std::string ReaderPluginFailureMessage(bool install) { return FailureMessage(kReader, install); }
