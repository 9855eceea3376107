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

enum class Way { Plain, Linked, Unknown };

// Whether a folder on the way from the profile to the file is a junction or
// a link; Unknown when one could not be looked up. Only asked where the file
// is found, so a sweep over many profiles pays for it only where there is
// something to delete.
Way WayToTail(const std::string& profile, const std::string& tail) {
  std::string folder = profile;
  for (std::size_t start = 0; start < tail.size();) {
    const std::size_t end = std::min(tail.find('\\', start), tail.size());
    folder += '\\';
    folder.append(tail, start, end - start);
    const auto attributes = sys().files.FindEntry(folder);
    if (attributes.failed()) {
      RaiseLastError(attributes.error());
      return Way::Unknown;
    }
    if (!attributes || (*attributes & platform::kAttrReparsePoint)) return Way::Linked;
    start = end + 1;
  }
  return Way::Plain;
}

enum class Swept { NoCopy, Done, Stays };

// Deletes the file at tail below the profile, if it is or may be there and
// is reached without a link; a copy behind a link is somebody else's.
Swept SweepProfile(const std::string& profile, const std::string& tail,
                   const std::string& fileName) {
  const std::string candidate = profile + "\\" + tail + "\\" + fileName;
  if (FilePresence(candidate) == Presence::Absent) return Swept::NoCopy;
  switch (WayToTail(profile, tail)) {
    case Way::Linked:
      return Swept::Done;
    case Way::Unknown:
      return Swept::Stays;
    case Way::Plain:
      break;
  }
  return DeleteAddinIfPresent(candidate, fileName) ? Swept::Done : Swept::Stays;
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
  const bool notThere = failure->code == kErrorFileNotFound || failure->code == kErrorPathNotFound;
  if (presence == Presence::Unknown && notThere) return true;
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
  std::optional<Shortfall> shortfall;
  const auto sweep = [&](const std::string& profile) {
    const Swept swept = SweepProfile(profile, *tail, fileName);
    if (swept == Swept::Stays && !shortfall) shortfall = ShortfallIn(profile + "\\" + *tail);
    return swept;
  };
  for (const platform::DirEntry& entry : *entries) {
    if (!IsUserProfile(entry)) continue;
    const std::string profile = profiles + "\\" + entry.name;
    if (sweep(profile) == Swept::NoCopy && otherDrive) {
      static_cast<void>(sweep(appDataDrive + profile.substr(1)));
    }
  }
  return shortfall;
}
