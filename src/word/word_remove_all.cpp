#include "word/word_remove_all.h"

#include "core/global_settings.h"
#include "office/remove_everywhere.h"
#include "word/word_folders.h"
#include "word/word_install_info.h"
#include "word/word_profiles.h"
#include "word/word_setup.h"
#include "word/word_startup.h"

void RemoveWordEverywhere(const FailureBox& failed) {
  RemoveAddinFileEverywhere(
      {GlobalSettings.WordVersion, RemoveWordAddinFromAllProfiles, GetWordStartupPath,
       kWordTemplate, WordSetup, GetWordInstallInfo, GlobalSettings.WordInstallInfo},
      failed);
}
