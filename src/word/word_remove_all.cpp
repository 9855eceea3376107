#include "word/word_remove_all.h"

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/path_text.h"
#include "office/remove_everywhere.h"
#include "word/word_folders.h"
#include "word/word_install_info.h"
#include "word/word_profiles.h"
#include "word/word_setup.h"
#include "word/word_startup.h"

void RemoveWordEverywhere(const FailureBox& failed) {
  if (PerUserLayout(GlobalSettings.WordVersion)) {
    RemoveWordAddinFromAllProfiles();
  } else {
    // No Startup folder known: nothing to look for, least of all at a drive's root.
    const std::string folder = GetWordStartupPath();
    if (!folder.empty() && FileExists(WithSeparator(folder) + kWordTemplate)) {
      RemoveAndReport(WordSetup, failed);
    }
  }
  RemoveRecordedInstallation(GetWordInstallInfo, GlobalSettings.WordInstallInfo, WordSetup,
                             failed);
}
