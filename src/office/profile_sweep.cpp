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

constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;

// A delete of a file that a failed look-up could not see, which the system then did not find.
bool IsNotThere(const platform::SysError& failure) {
  return failure.code == kErrorFileNotFound || failure.code == kErrorPathNotFound;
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

enum class Swept { NoCopy, Done, Stays };

// Deletes the file at tail below the profile, if it is or may be there:
// every folder from the profiles folder down is opened as itself, and a
// link anywhere on the way (the profiles folder, the profile, a folder in
// it) or at the file refuses the delete, for a copy behind a link is
// somebody else's. The look-up by path first costs a sweep over many
// profiles one question each where nothing is.
Swept SweepProfile(const std::string& profiles, const std::string& user, const std::string& tail,
                   const std::string& fileName) {
  const std::string below = user + "\\" + tail + "\\" + fileName;
  const std::string candidate = profiles + "\\" + below;
  const Presence presence = FilePresence(candidate);
  if (presence == Presence::Absent) return Swept::NoCopy;
  if (IsShippedFile(candidate, fileName)) return Swept::Done;
  const auto failure = sys().files.DeleteFileBelow(profiles, below);
  if (!failure || failure->code == platform::kErrorLinkRefused) return Swept::Done;
  if (presence == Presence::Unknown && IsNotThere(*failure)) return Swept::Done;
  RaiseLastError(*failure);
  return Swept::Stays;
}

// "/" separates as "\\" does.
std::string WithBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace

Shortfall ShortfallIn(const std::string& folder) { return {folder, LastError()}; }

Shortfall UnnamedShortfall() {
  RaiseLastError({kErrorPathNotFound, ""});
  return ShortfallIn("");
}

bool DeleteAddinIfPresent(const std::string& path, const std::string& fileName) {
  const Presence presence = FilePresence(path);
  if (presence == Presence::Absent || IsShippedFile(path, fileName)) return true;
  const auto failure = sys().files.DeleteFile(path);
  if (!failure) return true;
  if (presence == Presence::Unknown && IsNotThere(*failure)) return true;
  RaiseLastError(*failure);
  return false;
}

std::optional<Shortfall> SweepUserProfiles(const std::string& profilesFolder,
                                           const std::string& userAddinFolder,
                                           const std::string& fileName) {
  const std::string profiles = WithBackslashes(profilesFolder);
  const std::string userFolder = WithBackslashes(userAddinFolder);
  const auto tail = RelativeTail(profiles, userFolder);
  if (!tail) return std::nullopt;
  const char appDataDrive = userFolder[0];
  const bool otherDrive = std::toupper(static_cast<unsigned char>(profiles[0])) !=
                          std::toupper(static_cast<unsigned char>(appDataDrive));
  const auto entries = sys().files.Enumerate(profiles + "\\*");
  if (entries.failed()) {
    RaiseLastError(entries.error());
    return ShortfallIn(profiles);
  }
  if (!entries) return std::nullopt;
  const std::string profilesOnAppDataDrive = appDataDrive + profiles.substr(1);
  std::optional<Shortfall> shortfall;
  const auto sweep = [&](const std::string& in, const std::string& user) {
    const Swept swept = SweepProfile(in, user, *tail, fileName);
    if (swept == Swept::Stays && !shortfall)
      shortfall = ShortfallIn(in + "\\" + user + "\\" + *tail);
    return swept;
  };
  for (const platform::DirEntry& entry : *entries) {
    if (!IsUserProfile(entry)) continue;
    if (sweep(profiles, entry.name) == Swept::NoCopy && otherDrive) {
      static_cast<void>(sweep(profilesOnAppDataDrive, entry.name));
    }
  }
  return shortfall;
}
