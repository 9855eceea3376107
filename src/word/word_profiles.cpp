#include "word/word_profiles.h"

#include <string>

#include "core/path_text.h"
#include "core/user_folders.h"
#include "office/profile_sweep.h"
#include "word/word_folders.h"
#include "word/word_startup.h"

void RemoveWordAddinFromAllProfiles() {
  const std::string ownFolder = GetWordStartupPath();
  if (!ownFolder.empty()) {
    DeleteAddinIfPresent(WithoutTrailingSeparator(ownFolder) + "\\" + kWordTemplate, kWordTemplate);
  }
  const auto profiles = UserProfilesFolder();
  if (!profiles) return;
  if (const auto userStartup = UserStartupFolder()) {
    SweepUserProfiles(*profiles, *userStartup, kWordTemplate);
  }
}
