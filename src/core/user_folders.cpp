/*
 * Queries the per-user shell folders and trims each answer: cut at the first NUL, the trailing
 * separator dropped, and nullopt for no answer.
 */
#include "core/user_folders.h"

#include "core/path_text.h"
#include "core/settings_file.h"
#include "platform/platform.h"

namespace {

std::optional<std::string> Usable(const std::optional<std::string>& queried) {
  if (!queried) return std::nullopt;
  const std::string folder = WithoutTrailingSeparator(UpToNul(*queried));
  // Checked after trimming, so an answer that trims to nothing is refused as well.
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<std::string> ApplicationDataFolder() {
  return Usable(sys().shellFolders.AppDataFolder());
}

std::optional<std::string> UserProfilesFolder() {
  return Usable(sys().shellFolders.ProfilesDirectory());
}
