#include "plugins/plugin_folder.h"

#include "core/last_error.h"
#include "core/shipped_files.h"
#include "platform/platform.h"
#include "plugins/plugin_files.h"

namespace {

bool IsShippedPlugin(const std::string& path) {
  return IsShippedFile(path, kReaderPluginFile) || IsShippedFile(path, kAcrobatPluginFile);
}

// The product puts no link in its plug-in folder: one there was made by
// someone else, and the folder is left as it is. A shipped file in the tree
// means that the folder is the program's own. A folder that cannot be
// listed is not known to hold only its own. What changes after this look
// (a link made meanwhile) the walk of the delete itself refuses or takes
// away as a link.
bool HoldsOnlyItsOwn(const std::string& folder) {
  const auto entries = sys().files.Enumerate(folder + "\\*");
  if (entries.failed()) {
    RaiseLastError(entries.error());
    return false;
  }
  if (!entries) return true;  // empty
  for (const platform::DirEntry& entry : *entries) {
    const std::string path = folder + "\\" + entry.name;
    if (entry.attributes & platform::kAttrReparsePoint) return false;
    const bool isFolder = (entry.attributes & platform::kAttrDirectory) != 0;
    if (isFolder ? !HoldsOnlyItsOwn(path) : IsShippedPlugin(path)) return false;
  }
  return true;
}

}  // namespace

bool IsFolder(const std::string& path) {
  const auto attributes = sys().files.FindEntry(path);
  return attributes && (*attributes & platform::kAttrDirectory);
}

bool RemovePluginFolder(const std::string& folder) {
  const auto attributes = sys().files.FindEntry(folder);
  if (attributes.failed()) {
    RaiseLastError(attributes.error());  // it may be there, and a link for all we know
    return false;
  }
  if (!attributes || !(*attributes & platform::kAttrDirectory)) return true;
  if ((*attributes & platform::kAttrReparsePoint) || !HoldsOnlyItsOwn(folder)) return false;
  return !RecordFailure(sys().files.DeleteFolderTree(folder));
}
