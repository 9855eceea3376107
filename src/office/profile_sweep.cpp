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
  if (profiles.empty() || userFolder.empty()) return std::nullopt;
  const std::string prefix = UpperCase(profiles.substr(1) + "\\");
  if (UpperCase(userFolder.substr(1, prefix.size())) != prefix) return std::nullopt;
  const std::size_t cut = userFolder.find('\\', profiles.size() + 1);
  if (cut == std::string::npos) return std::nullopt;
  const std::string tail = userFolder.substr(cut + 1);
  if (LeavesItsFolder(tail)) return std::nullopt;
  return tail;
}

// ".." would lead out of the profiles folder, whoever lists it; a junction
// leads wherever its maker wished, another user's files included.
bool IsUserProfile(const platform::DirEntry& entry) {
  const std::string name = UpperCase(entry.name);
  return (entry.attributes & platform::kAttrDirectory) &&
         !(entry.attributes & platform::kAttrReparsePoint) && name != "." && name != ".." &&
         name != "DEFAULT USER" && name != "ALL USERS";
}

// Deletes the file at tail below the profile, if it is or may be there:
// every folder from the profiles folder down is opened as itself, and a
// link anywhere on the way (the profiles folder, the profile, a folder in
// it) or at the file refuses the delete. The look-up by path first costs a
// sweep over many profiles one question each where nothing is.
bool SweepProfile(const std::string& profiles, const std::string& user, const std::string& tail,
                  const std::string& fileName) {
  const std::string below = user + "\\" + tail + "\\" + fileName;
  const std::string candidate = profiles + "\\" + below;
  if (FilePresence(candidate) == Presence::Absent) return false;
  if (!IsShippedFile(candidate, fileName)) {
    NoteFailure(sys().files.DeleteFileBelow(profiles, below));
  }
  return true;
}

// "/" separates as "\\" does.
std::string WithBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace

void DeleteAddinIfPresent(const std::string& path, const std::string& fileName) {
  if (FilePresence(path) != Presence::Absent && !IsShippedFile(path, fileName)) {
    NoteFailure(sys().files.DeleteFile(path));
  }
}

void SweepUserProfiles(const std::string& profilesFolder, const std::string& userAddinFolder,
                       const std::string& fileName) {
  const std::string profiles = WithBackslashes(profilesFolder);
  const std::string userFolder = WithBackslashes(userAddinFolder);
  const auto tail = RelativeTail(profiles, userFolder);
  if (!tail) return;
  const char appDataDrive = userFolder[0];
  const bool otherDrive = std::toupper(static_cast<unsigned char>(profiles[0])) !=
                          std::toupper(static_cast<unsigned char>(appDataDrive));
  const auto entries = sys().files.Enumerate(profiles + "\\*");
  if (!entries) {
    if (entries.failed()) RaiseLastError(entries.error());
    return;
  }
  const std::string profilesOnAppDataDrive = appDataDrive + profiles.substr(1);
  for (const platform::DirEntry& entry : *entries) {
    if (!IsUserProfile(entry)) continue;
    if (!SweepProfile(profiles, entry.name, *tail, fileName) && otherDrive) {
      static_cast<void>(SweepProfile(profilesOnAppDataDrive, entry.name, *tail, fileName));
    }
  }
}
