#include "word/word_profiles.h"

#include <string>

#include "core/path_text.h"
#include "core/user_folders.h"
#include "word/word_folders.h"
#include "word/word_startup.h"

std::optional<Shortfall> RemoveWordAddinFromAllProfiles() {
  std::optional<Shortfall> shortfall;
  // No Startup folder: Word's option names none, and no installation put the
  // template there; without application data the sweep below tells so.
  const std::string ownFolder = GetWordStartupPath();
  if (!ownFolder.empty()) {
    const std::string folder = WithoutTrailingSeparator(ownFolder);
    if (!DeleteAddinIfPresent(folder + "\\" + kWordTemplate, kWordTemplate)) {
      shortfall = ShortfallIn(folder);
    }
  }
  const auto profiles = UserProfilesFolder();
  const auto userStartup = UserStartupFolder();
  std::optional<Shortfall> swept;
  if (!profiles || !userStartup) {
    swept = UnnamedShortfall();
  } else {
    swept = SweepUserProfiles(*profiles, *userStartup, kWordTemplate);
  }
  return shortfall ? shortfall : swept;
}
