#include "office/profile_sweep.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "core/file_exists.h"
#include "core/last_error.h"
#include "core/path_text.h"
#include "core/shipped_files.h"
#include "platform/platform.h"

namespace {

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

// Where the add-in folder lies inside a profile ("Application
// Data\Microsoft\Word\Startup"); nullopt unless it is inside a profile of the
// profiles folder, on its drive or on another.
std::optional<std::string> RelativeTail(const std::string& profiles,
                                        const std::string& userFolder) {
  const std::string prefix = UpperCase(profiles.substr(1) + "\\");
  if (profiles.empty() || userFolder.empty() || UpperCase(userFolder.substr(1, prefix.size())) != prefix) {
    return std::nullopt;
  }
  const std::size_t cut = userFolder.find('\\', profiles.size() + 1);
  if (cut == std::string::npos) return std::nullopt;
  const std::string tail = userFolder.substr(cut + 1);
  if (LeavesItsFolder(tail)) return std::nullopt;
  return tail;
}

// ".." would lead out of the profiles folder, whoever lists it.
bool IsUserProfile(const platform::DirEntry& entry) {
  const std::string name = UpperCase(entry.name);
  return (entry.attributes & platform::kAttrDirectory) && name != "." && name != ".." &&
         name != "DEFAULT USER" && name != "ALL USERS";
}

}  // namespace

void DeleteAddinIfPresent(const std::string& path, const std::string& fileName) {
  if (FileExists(path) && !IsShippedFile(path, fileName)) {
    NoteFailure(sys().files.DeleteFile(path));
  }
}

void SweepUserProfiles(const std::string& profiles, const std::string& userFolder,
                       const std::string& fileName) {
  const auto tail = RelativeTail(profiles, userFolder);
  if (!tail) return;
  const char appDataDrive = userFolder[0];
  const bool otherDrive = std::toupper(static_cast<unsigned char>(profiles[0])) !=
                          std::toupper(static_cast<unsigned char>(appDataDrive));
  const auto entries = sys().files.Enumerate(profiles + "\\*");
  for (const platform::DirEntry& entry : entries.value_or(std::vector<platform::DirEntry>{})) {
    if (!IsUserProfile(entry)) continue;
    const std::string candidate = profiles + "\\" + entry.name + "\\" + *tail + "\\" + fileName;
    if (FileExists(candidate)) {
      DeleteAddinIfPresent(candidate, fileName);
    } else if (otherDrive) {
      DeleteAddinIfPresent(appDataDrive + candidate.substr(1), fileName);
    }
  }
}
