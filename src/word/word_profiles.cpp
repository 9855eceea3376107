#include "word/word_profiles.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "core/file_exists.h"
#include "core/last_error.h"
#include "core/path_text.h"
#include "platform/platform.h"
#include "core/user_folders.h"
#include "word/word_folders.h"
#include "word/word_startup.h"

namespace {

// The shipped template is never swept, whichever folder names it.
void DeleteIfPresent(const std::string& path) {
  if (FileExists(path) && !IsShippedTemplate(path)) NoteFailure(sys().files.DeleteFile(path));
}

// Whether a relative path has an empty or all-dots part, which would not stay below its folder.
bool LeavesItsFolder(const std::string& relative) {
  std::size_t start = 0;
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('\\', start), relative.size());
    const std::string part = relative.substr(start, end - start);
    if (part.empty() || part.find_first_not_of('.') == std::string::npos) return true;
    start = end + 1;
  }
  return false;
}

// Where the user Startup folder lies inside a profile ("Application
// Data\Microsoft\Word\Startup"); nullopt unless the application-data folder
// is inside a profile of the profiles folder, on its drive or on another.
std::optional<std::string> RelativeTail(const std::string& profiles,
                                        const std::string& userStartup) {
  const std::string prefix = UpperCase(profiles.substr(1) + "\\");
  if (UpperCase(userStartup.substr(1, prefix.size())) != prefix) return std::nullopt;
  const std::size_t cut = userStartup.find('\\', profiles.size() + 1);
  if (cut == std::string::npos) return std::nullopt;
  const std::string tail = userStartup.substr(cut + 1);
  if (LeavesItsFolder(tail)) return std::nullopt;
  return tail;
}

// ".." would lead out of the profiles folder, whoever lists it.
bool IsUserProfile(const platform::DirEntry& entry) {
  const std::string name = UpperCase(entry.name);
  return (entry.attributes & platform::kAttrDirectory) && name != "." && name != ".." &&
         name != "DEFAULT USER" && name != "ALL USERS";
}

// The template at tail in every user profile; where the application data
// lies on another drive, a profile without it there is looked at on that drive.
void SweepProfiles(const std::string& profiles, const std::string& tail, char appDataDrive) {
  const bool otherDrive = std::toupper(static_cast<unsigned char>(profiles[0])) !=
                          std::toupper(static_cast<unsigned char>(appDataDrive));
  const auto entries = sys().files.Enumerate(profiles + "\\*");
  for (const platform::DirEntry& entry : entries.value_or(std::vector<platform::DirEntry>{})) {
    if (!IsUserProfile(entry)) continue;
    const std::string candidate = profiles + "\\" + entry.name + "\\" + tail + "\\" + kWordTemplate;
    if (FileExists(candidate)) {
      DeleteIfPresent(candidate);
    } else if (otherDrive) {
      DeleteIfPresent(appDataDrive + candidate.substr(1));
    }
  }
}

}  // namespace

void RemoveWordAddinFromAllProfiles() {
  const std::string ownFolder = GetWordStartupPath();
  if (!ownFolder.empty()) {
    DeleteIfPresent(WithoutTrailingSeparator(ownFolder) + "\\" + kWordTemplate);
  }
  const auto profiles = UserProfilesFolder();
  if (!profiles) return;
  const auto appData = ApplicationDataFolder();
  if (!appData) return;
  const std::string userStartup = *appData + "\\Microsoft\\Word\\Startup";
  if (const auto tail = RelativeTail(*profiles, userStartup)) {
    SweepProfiles(*profiles, *tail, userStartup[0]);
  }
}
