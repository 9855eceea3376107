#include "fake_files.h"

#include <cctype>

#include "fake_paths.h"

namespace fakes {

namespace {

bool IsRootKey(const std::string& key) { return key.size() == 2 && key[1] == ':'; }

char DriveOf(const std::string& path) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(path.empty() ? 0 : path[0])));
}

// "*" and "?" as FindFirstFile reads them, without regard to case; "*.*" is every name.
bool Matches(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*") return true;
  const std::string n = Folded(name);
  const std::string p = Folded(pattern);
  std::size_t ni = 0, pi = 0, star = std::string::npos, resume = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++ni;
      ++pi;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      resume = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++resume;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

// The names Windows keeps for its devices, in any folder and with any extension.
bool IsDeviceName(const std::string& name) {
  const std::string folded = Folded(name);
  for (const char* device : {"con", "prn", "aux", "nul"}) {
    if (folded == device) return true;
  }
  return folded.size() == 4 && (folded.rfind("com", 0) == 0 || folded.rfind("lpt", 0) == 0) &&
         folded[3] >= '1' && folded[3] <= '9';
}

// The device a path names by its last name ("C:\x\nul.txt" is "nul"); "" when none.
std::string DeviceIn(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\:");
  const std::string last = path.substr(cut == std::string::npos ? 0 : cut + 1);
  std::string base = last.substr(0, last.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return IsDeviceName(base) ? base : "";
}

// Whether Windows takes the name as a file's: no control character, none of <>"|?*.
bool IsFileName(const std::string& name) {
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < ' ' ||
        std::string("<>\"|?*").find(c) != std::string::npos) {
      return false;
    }
  }
  return true;
}

// A path on a share: its server and share stay, "." and ".." are taken out
// below them, the last name loses its trailing periods and blanks.
std::string SharePath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 2; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += path[i];
    }
  }
  std::string full = "\\\\";
  for (std::size_t i = 0; i < parts.size() && i < 2; ++i) full += (i ? "\\" : "") + parts[i];
  std::vector<std::string> kept;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    if (parts[i] == ".") continue;
    if (parts[i] == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(parts[i]);
  }
  if (!kept.empty()) {
    while (!kept.back().empty() && (kept.back().back() == '.' || kept.back().back() == ' ')) {
      kept.back().pop_back();
    }
  }
  for (const std::string& name : kept) full += "\\" + name;
  // Below a share that the path went into and out of again, its root is named.
  if (kept.empty() && parts.size() > 2) full += "\\";
  return full;
}

}  // namespace

const FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

bool FakeFileSystem::IsFolder(const std::string& key) const {
  if (IsRootKey(key)) return drives_.count(DriveOf(key)) > 0;
  const Entry* entry = Find(key);
  return entry && (entry->attributes & platform::kAttrDirectory);
}

std::optional<std::string> FakeFileSystem::ChildKey(const std::string& folderKey,
                                                    const std::string& name) const {
  const std::string folded = Folded(name);
  const std::string direct = folderKey + "\\" + folded;
  if (entries_.count(direct)) return direct;
  const std::string prefix = folderKey + "\\";
  for (auto it = entries_.lower_bound(prefix); it != entries_.end();) {
    const std::string& key = it->first;
    if (key.compare(0, prefix.size(), prefix) != 0) break;
    const std::size_t below = key.find('\\', prefix.size());
    if (below != std::string::npos) {
      // Inside a child folder: its whole tree, which sorts before "child]", is passed at once.
      it = entries_.lower_bound(key.substr(0, below) + static_cast<char>('\\' + 1));
      continue;
    }
    if (!it->second.shortName.empty() && Folded(it->second.shortName) == folded) return key;
    ++it;
  }
  return std::nullopt;
}

FakeFileSystem::Place FakeFileSystem::Locate(const std::string& path,
                                             bool followLastJunction) const {
  const std::string full = path.empty() ? "" : FullPath(path, currentDirectory_);
  Place place;
  if (full.empty() || !drives_.count(DriveOf(full))) return place;
  place.key = Folded(full.substr(0, 2));
  const std::vector<std::string> parts = PathParts(full);
  place.exists = place.parentIsFolder = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    if (!IsFileName(parts[i])) {
      place.invalidName = true;
      place.exists = place.parentIsFolder = false;
      return place;
    }
    place.name = parts[i];
    place.parentKey = place.key;
    const auto child = ChildKey(place.key, parts[i]);
    if (!child) {
      place.key = place.key + "\\" + Folded(parts[i]);
      place.exists = false;
      place.parentIsFolder = last && IsFolder(place.parentKey);
      return place;
    }
    place.key = *child;
    const Entry& entry = entries_.at(place.key);
    if (!entry.junction.empty() && (!last || followLastJunction)) place.key = entry.junction;
    if (!last && !IsFolder(place.key)) {
      place.exists = place.parentIsFolder = false;
      return place;
    }
  }
  place.exists = IsRootKey(place.key) ? IsFolder(place.key) : Find(place.key) != nullptr;
  // A separator at the end names a folder: a file there is not found.
  const bool namesFolder = path.back() == '\\' || path.back() == '/';
  if (namesFolder && place.exists && !IsFolder(place.key))
    place.exists = place.parentIsFolder = false;
  return place;
}

void FakeFileSystem::Create(const std::string& parentKey, const std::string& name, Entry entry) {
  entry.name = name;
  entry.shortName = ShortNameFor(name, [&](const std::string& candidate) {
    return ChildKey(parentKey, candidate).has_value();
  });
  entries_[parentKey + "\\" + Folded(name)] = std::move(entry);
}

platform::SysError FakeFileSystem::Error(std::uint32_t code) {
  return {code, "fake error " + std::to_string(code)};
}

platform::SysError FakeFileSystem::Missing(const Place& place) const {
  if (place.invalidName) return Error(kErrorInvalidName);
  return Error(place.parentIsFolder ? kErrorFileNotFound : kErrorPathNotFound);
}

void FakeFileSystem::AddFolder(const std::string& path, std::uint32_t attributes) {
  const std::string full = FullPath(path, "C:\\");
  drives_.insert(DriveOf(full));
  std::string key = Folded(full.substr(0, 2));
  for (const std::string& part : PathParts(full)) {
    if (!ChildKey(key, part)) Create(key, part, Entry{"", "", platform::kAttrDirectory, "", ""});
    key = *ChildKey(key, part);
    if (!entries_.at(key).junction.empty()) key = entries_.at(key).junction;
  }
  if (!IsRootKey(key)) entries_.at(key).attributes = attributes | platform::kAttrDirectory;
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& content,
                             std::uint32_t attributes) {
  const std::string full = FullPath(path, "C:\\");
  AddFolder(full.substr(0, full.rfind('\\') + 1));
  const Place place = Locate(full, true);
  if (place.exists) {
    entries_.at(place.key).attributes = attributes;
    entries_.at(place.key).content = content;
  } else {
    Create(place.parentKey, place.name, Entry{"", "", attributes, content, ""});
  }
}

void FakeFileSystem::AddJunction(const std::string& path, const std::string& target,
                                 std::uint32_t attributes) {
  AddFolder(target);
  const std::string full = FullPath(path, "C:\\");
  AddFolder(full.substr(0, full.rfind('\\') + 1));
  const Place place = Locate(full, false);
  const std::uint32_t junction =
      attributes | platform::kAttrDirectory | platform::kAttrReparsePoint;
  Create(place.parentKey, place.name, Entry{"", "", junction, "", Locate(target, true).key});
}

bool FakeFileSystem::IsFile(const std::string& path) const {
  const auto attributes = Attributes(path);
  return attributes && !(*attributes & platform::kAttrDirectory);
}

std::optional<std::uint32_t> FakeFileSystem::Attributes(const std::string& path) const {
  const Place place = Locate(path, false);
  if (!place.exists) return std::nullopt;
  return IsRootKey(place.key) ? platform::kAttrDirectory : entries_.at(place.key).attributes;
}

std::string FakeFileSystem::Content(const std::string& path) const {
  return Read(path).value_or("");
}

std::optional<std::string> FakeFileSystem::Read(const std::string& path) const {
  const Place place = Locate(path, true);
  if (!place.exists || IsFolder(place.key)) return std::nullopt;
  return entries_.at(place.key).content;
}

std::string FakeFileSystem::ShortPath(const std::string& path) const {
  const std::string full = FullPath(path, currentDirectory_);
  std::string shortPath = full.substr(0, 2);
  std::string key = Folded(shortPath);
  for (const std::string& part : PathParts(full)) {
    const auto child = ChildKey(key, part);
    if (!child) {
      shortPath += "\\" + part;
      continue;
    }
    const Entry& entry = entries_.at(*child);
    shortPath += "\\" + (entry.shortName.empty() ? entry.name : entry.shortName);
    key = entry.junction.empty() ? *child : entry.junction;
  }
  return shortPath;
}

std::map<std::string, std::string> FakeFileSystem::Snapshot() const {
  std::map<std::string, std::string> snapshot;
  for (const auto& [key, entry] : entries_) {
    snapshot[key] = std::to_string(entry.attributes) + ":" + entry.junction + ":" + entry.content;
  }
  return snapshot;
}

std::string FakeFileSystem::PlaceOf(const std::string& path, bool followLast) const {
  const std::string full = path.empty() ? "" : FullPath(path, currentDirectory_);
  if (full.empty()) return "";
  std::string key = Folded(full.substr(0, 2));
  const std::vector<std::string> parts = PathParts(full);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!IsFileName(parts[i])) return "";
    const auto child = ChildKey(key, parts[i]);
    if (!child) {
      key += "\\" + Folded(parts[i]);
      continue;
    }
    key = *child;
    const std::string& junction = entries_.at(key).junction;
    if (!junction.empty() && (i + 1 < parts.size() || followLast)) key = junction;
  }
  return key;
}

// FindFirstFile looks up the last name itself: a junction is reported, not followed.
platform::LookUp<std::uint32_t> FakeFileSystem::FindEntry(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesFindEntry, path)) {
    return platform::LookUp<std::uint32_t>::Failed(
        Error(faults_.CodeFor(Operation::FilesFindEntry, kErrorAccessDenied)));
  }
  if (path.find_first_of("*?") != std::string::npos) return std::nullopt;
  if (path.empty() || path.back() == '\\' || path.back() == '/') return std::nullopt;
  const Place place = Locate(path, false);
  if (!place.exists || IsRootKey(place.key)) return std::nullopt;
  return entries_.at(place.key).attributes;
}

bool FakeFileSystem::SameFile(const std::string& first, const std::string& second) noexcept {
  if (faults_.ShouldFail(Operation::FilesSameFile, first)) return false;
  const Place a = Locate(first, true);
  const Place b = Locate(second, true);
  return a.exists && b.exists && a.key == b.key;
}

platform::FileResult FakeFileSystem::CopyFile(const std::string& from,
                                              const std::string& to) noexcept {
  if (faults_.ShouldFail(Operation::FilesCopyFile, to)) {
    return Error(faults_.CodeFor(Operation::FilesCopyFile, kErrorAccessDenied));
  }
  const Place source = Locate(from, true);
  if (!source.exists) return Missing(source);
  if (IsFolder(source.key)) return Error(kErrorAccessDenied);
  const Place target = Locate(to, true);
  if (!target.exists && !target.parentIsFolder) return Missing(target);
  const Entry& original = entries_.at(source.key);
  // The copy takes the source's attributes, and is new: archive.
  const std::uint32_t attributes =
      (original.attributes & ~platform::kAttrNormal) | platform::kAttrArchive;
  if (!target.exists) {
    Create(target.parentKey, target.name, Entry{"", "", attributes, original.content, ""});
    return std::nullopt;
  }
  if (target.key == source.key) return Error(kErrorSharingViolation);
  if (IsRootKey(target.key)) return Error(kErrorAccessDenied);  // a drive's root is a folder
  Entry& replaced = entries_.at(target.key);
  constexpr std::uint32_t kNotOverwritten =
      platform::kAttrReadOnly | platform::kAttrHidden | platform::kAttrDirectory;
  if (replaced.attributes & kNotOverwritten) return Error(kErrorAccessDenied);
  replaced.attributes = attributes;
  replaced.content = original.content;
  return std::nullopt;
}

platform::FileResult FakeFileSystem::ClearReadOnly(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesClearReadOnly, path)) {
    return Error(faults_.CodeFor(Operation::FilesClearReadOnly, kErrorAccessDenied));
  }
  const Place place = Locate(path, true);
  if (!place.exists) return Missing(place);
  if (!IsRootKey(place.key)) entries_.at(place.key).attributes &= ~platform::kAttrReadOnly;
  return std::nullopt;
}

platform::FileResult FakeFileSystem::DeleteFile(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesDeleteFile, path)) {
    return Error(faults_.CodeFor(Operation::FilesDeleteFile, kErrorAccessDenied));
  }
  const Place place = Locate(path, false);
  if (!place.exists) return Missing(place);
  if (IsRootKey(place.key)) return Error(kErrorAccessDenied);
  const Entry& entry = entries_.at(place.key);
  if (entry.attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) {
    return Error(kErrorAccessDenied);
  }
  entries_.erase(place.key);
  return std::nullopt;
}

platform::FileResult FakeFileSystem::AppendToFile(const std::string& path,
                                                  const std::string& text) {
  const Place place = Locate(path, true);
  if (!place.exists) {
    if (!place.parentIsFolder) return Missing(place);
    Create(place.parentKey, place.name, Entry{"", "", platform::kAttrArchive, text, ""});
    return std::nullopt;
  }
  if (IsRootKey(place.key)) return Error(kErrorAccessDenied);  // a drive's root is a folder
  Entry& entry = entries_.at(place.key);
  if (entry.attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) {
    return Error(kErrorAccessDenied);
  }
  entry.content += text;
  return std::nullopt;
}

platform::FileResult FakeFileSystem::CreateFolder(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesCreateFolder, path)) {
    return Error(faults_.CodeFor(Operation::FilesCreateFolder, kErrorAccessDenied));
  }
  const Place place = Locate(path, true);
  if (place.exists) return Error(kErrorAlreadyExists);
  if (!place.parentIsFolder)
    return Error(place.invalidName ? kErrorInvalidName : kErrorPathNotFound);
  Create(place.parentKey, place.name, Entry{"", "", platform::kAttrDirectory, "", ""});
  return std::nullopt;
}

platform::LookUp<std::vector<platform::DirEntry>> FakeFileSystem::Enumerate(
    const std::string& pattern) noexcept {
  if (faults_.ShouldFail(Operation::FilesEnumerate, pattern)) {
    return platform::LookUp<std::vector<platform::DirEntry>>::Failed(
        Error(faults_.CodeFor(Operation::FilesEnumerate, kErrorAccessDenied)));
  }
  const std::string full = FullPath(pattern, currentDirectory_);
  if (full.empty()) return std::nullopt;
  const std::size_t cut = full.rfind('\\');
  const Place folder = Locate(full.substr(0, cut + 1), true);
  if (!folder.exists || !IsFolder(folder.key)) return std::nullopt;
  const std::string names = full.substr(cut + 1);
  const std::string prefix = folder.key + "\\";
  std::vector<platform::DirEntry> found;
  for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    if (it->first.find('\\', prefix.size()) != std::string::npos) continue;
    if (Matches(it->second.name, names)) found.push_back({it->second.name, it->second.attributes});
  }
  if (found.empty()) return std::nullopt;
  return found;
}

platform::FileResult FakeFileSystem::DeleteFolderTree(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesDeleteFolderTree, path)) return Error(kErrorAccessDenied);
  const Place place = Locate(path, false);
  if (!place.exists || IsRootKey(place.key) || !IsFolder(place.key)) {
    return platform::SysError{kFsoFileNotFound, "File not found"};
  }
  const std::string prefix = place.key + "\\";
  for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    if (it->second.attributes & platform::kAttrReadOnly) {
      return platform::SysError{kFsoPermissionDenied, "Permission denied"};
    }
  }
  std::erase_if(entries_, [&](const auto& entry) {
    return entry.first == place.key || entry.first.compare(0, prefix.size(), prefix) == 0;
  });
  return std::nullopt;
}

// As GetFullPathName: a path the system takes as it is ("\\?\", "\\.\")
// stays so; a device name is the device; a share keeps its server and share.
std::optional<std::string> FakeFileSystem::FullPathName(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesFullPathName, path) || path.empty()) return std::nullopt;
  std::string p = path;
  for (char& c : p) {
    if (c == '/') c = '\\';
  }
  if (p.rfind("\\\\?\\", 0) == 0 || p.rfind("\\\\.\\", 0) == 0) return p;
  if (const std::string device = DeviceIn(p); !device.empty()) return "\\\\.\\" + device;
  std::string full = p.rfind("\\\\", 0) == 0 ? SharePath(p) : FullPath(p, currentDirectory_);
  if (p.back() == '\\' && full.back() != '\\') full += '\\';
  return full;
}

// A drive made current keeps its current directory when it is current already.
platform::FileResult FakeFileSystem::SetCurrentDrive(char letter) noexcept {
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (faults_.ShouldFail(Operation::FilesSetCurrentDrive, std::string(1, drive)) ||
      !drives_.count(drive)) {
    return Error(kErrorPathNotFound);
  }
  if (DriveOf(currentDirectory_) != drive) currentDirectory_ = std::string(1, drive) + ":\\";
  return std::nullopt;
}

// The current directory is the full path as given, not the names it leads to.
platform::FileResult FakeFileSystem::SetCurrentDirectory(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesSetCurrentDirectory, path))
    return Error(kErrorPathNotFound);
  const Place place = Locate(path, true);
  if (!place.exists) return Missing(place);
  if (!IsFolder(place.key)) return Error(kErrorDirectory);
  currentDirectory_ = FullPath(path, currentDirectory_);
  return std::nullopt;
}

}  // namespace fakes
