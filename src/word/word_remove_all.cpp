#include "word/word_remove_all.h"

#include "core/global_settings.h"
#include "office/remove_everywhere.h"
#include "office/write_failure.h"
#include "word/word_folders.h"
#include "word/word_install_info.h"
#include "word/word_profiles.h"
#include "word/word_setup.h"
#include "word/word_startup.h"
#include "word/word_uninstall_messages.h"

namespace {

// As the removal itself tells it: a Startup folder that is not known is a
// settings problem; one whose template stays cannot be written.
std::string ShortfallMessage(const std::string& folder) {
  if (folder.empty()) return WordSettingsProblemMessage();
  return WriteFailureMessage(folder, NoWritePermissionForRemovalMessage, RemovalFailedMessage);
}

}  // namespace

void RemoveWordEverywhere(const FailureBox& failed) {
  RemoveAddinFileEverywhere({GlobalSettings.WordVersion, RemoveWordAddinFromAllProfiles,
                             ShortfallMessage, GetWordStartupPath, kWordTemplate, WordSetup,
                             WordInstallInfoPresence, GlobalSettings.WordInstallInfo},
                            failed);
}
