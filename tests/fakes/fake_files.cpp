/*
 * Keeps a Windows-like file tree in memory for tests. entries_ maps a key, the folded drive and
 * names joined by backslashes, to an Entry with the name as given, its short name and a shared
 * Node; hard links share one Node, counted by names, and a Node's link holds the key a junction or
 * file link leads to. Locate turns a path into a Place by walking ChildKey from the drive root,
 * following links, and each noexcept operation first asks faults_ whether to fail, then checks the
 * Place and answers with a SysError code. Holder objects count open handles on a Node, which
 * deletes and replaces consult.
 */
#include "fake_files.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "fake_paths.h"

namespace fakes {

namespace {

// A drive root key is the folded drive and colon, such as "c:"; roots have no entry in entries_,
// so drives_ answers for them.
bool IsRootKey(const std::string& key) { return key.size() == 2 && key[1] == ':'; }

// Upper-cased first character of the path; an empty path gives the character 0.
char DriveOf(const std::string& path) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(path.empty() ? 0 : path[0])));
}

// "*" and "?" as FindFirstFile reads them, without regard to case; "*.*" is every name.
bool Matches(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*") return true;
  const std::string n = Folded(name);
  const std::string p = Folded(pattern);
  // star is the last '*' seen and resume the name position it has swallowed up to, for
  // backtracking.
  std::size_t ni = 0, pi = 0, star = std::string::npos, resume = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++ni;
      ++pi;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      resume = ni;
    } else if (star != std::string::npos) {
      // A mismatch after a '*': let it take one more character and try again; "a*c" against "abc"
      // lets '*' take "b" this way.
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
  // com1 to com9 and lpt1 to lpt9; "com0" and "com10" are not devices.
  return folded.size() == 4 && (folded.rfind("com", 0) == 0 || folded.rfind("lpt", 0) == 0) &&
         folded[3] >= '1' && folded[3] <= '9';
}

// The device a path names by its last name ("C:\x\nul.txt" is "nul"); "" when none.
std::string DeviceIn(const std::string& path) {
  // The last name starts after the last backslash or colon; its extension from the first period
  // and its trailing blanks go, so "C:\x\NUL .txt" gives "NUL".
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
  // Starts at 2 to skip the two leading backslashes; doubled separators give empty parts, which
  // are dropped.
  for (std::size_t i = 2; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += path[i];
    }
  }
  std::string full = "\\\\";
  // The first two parts are server and share; "." and ".." are not resolved there.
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
  // For "\\srv\share\a\..\b. " the kept names are just "b", giving "\\srv\share\b".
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

// The last name of a path, after its last separator or drive.
std::string LastName(const std::string& path) {
  // Splits at '/' as well as '\', but not at ':', so a stream's colon stays in the last name.
  const std::size_t cut = path.find_last_of("\\/");
  return path.substr(cut == std::string::npos ? 0 : cut + 1);
}

// A stream of a file ("a.log:hidden") or a device: no file of its own.
bool NamesNoFile(const std::string& path) {
  return !DeviceIn(path).empty() || LastName(path).find(':') != std::string::npos;
}

// The names of a path below a folder; nullopt when one is empty, "." or "..",
// which would not stay below it.
std::optional<std::vector<std::string>> NamesBelow(const std::string& below) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The loop runs once past the last separator, so "a\b" gives {"a", "b"}, while "" and "a\" end
  // on an empty name.
  while (start <= below.size()) {
    const std::size_t end = std::min(below.find('\\', start), below.size());
    std::string name = below.substr(start, end - start);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    names.push_back(std::move(name));
    start = end + 1;
  }
  return names;
}

// Whether name is a temporary copy an earlier run left for the file named file.
bool IsLeftoverCopyOf(const std::string& name, const std::string& file) {
  const std::string ending = platform::kTemporaryCopyEnding;
  // The expected length: the file name, a period, eight hex digits and the ending, as PlaceCopy
  // names its cut copies.
  const std::size_t size = file.size() + 1 + 8 + ending.size();
  if (name.size() != size || Folded(name.substr(0, file.size())) != Folded(file)) return false;
  if (name[file.size()] != '.' || Folded(name.substr(size - ending.size())) != Folded(ending)) {
    return false;
  }
  const std::string digits = name.substr(file.size() + 1, 8);
  return digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Lower-case hex, filled from the right: 26 gives "0000001a".
std::string EightHexDigits(unsigned number) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits(8, '0');
  for (int i = 7; i >= 0; --i, number >>= 4) digits[i] = kDigits[number & 0xF];
  return digits;
}

}  // namespace

// While a Holder lives the node counts it in holders, and in unshared when it does not share
// deletion; its shared pointer keeps the node alive after the node's names are erased.
FakeFileSystem::Holder::Holder(std::shared_ptr<Node> node, bool sharesDelete)
    : node_(std::move(node)), sharesDelete_(sharesDelete) {
  ++node_->holders;
  if (!sharesDelete_) ++node_->unshared;
}

FakeFileSystem::Holder::~Holder() {
  --node_->holders;
  if (!sharesDelete_) --node_->unshared;
}

std::string FakeFileSystem::Holder::Read() const { return node_->content; }

const FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

// A junction carries the directory attribute, so its key counts as a folder though the link is not
// followed.
bool FakeFileSystem::IsFolder(const std::string& key) const {
  if (IsRootKey(key)) return drives_.count(DriveOf(key)) > 0;
  const Entry* entry = Find(key);
  return entry && (entry->node->attributes & platform::kAttrDirectory);
}

// Looks for a direct child of the folder by long name first, then by short name; the name is
// compared folded.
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

// Walks the path's names from its drive root, following each link before the last name and the
// last one only when asked; the Place keeps parent key and last name so a caller can create what
// is missing.
FakeFileSystem::Place FakeFileSystem::Locate(const std::string& path,
                                             bool followLastJunction) const {
  const std::string full = path.empty() ? "" : FullPath(path, currentDirectory_);
  Place place;
  // An empty path or one on an unknown drive returns the Place as default-constructed.
  if (full.empty() || !drives_.count(DriveOf(full))) return place;
  place.key = Folded(full.substr(0, 2));
  const std::vector<std::string> parts = PathParts(full);
  place.exists = place.parentIsFolder = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    // A name with a wildcard or control character ends the walk as an invalid name.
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
      // Only a missing last name in an existing folder leaves parentIsFolder set: for "C:\a\b", a
      // missing b gives file not found through Missing, a missing a path not found.
      place.parentIsFolder = last && IsFolder(place.parentKey);
      return place;
    }
    place.key = *child;
    const Node& node = *entries_.at(place.key).node;
    if (!node.link.empty() && (!last || followLastJunction)) place.key = node.link;
    // A file, or a link whose target is missing, cannot hold the next name.
    if (!last && !IsFolder(place.key)) {
      place.exists = place.parentIsFolder = false;
      return place;
    }
  }
  // A path such as "C:\" ends on the root key, which exists through drives_.
  place.exists = IsRootKey(place.key) ? IsFolder(place.key) : Find(place.key) != nullptr;
  // A separator at the end names a folder: a file there is not found.
  const bool namesFolder = path.back() == '\\' || path.back() == '/';
  if (namesFolder && place.exists && !IsFolder(place.key))
    place.exists = place.parentIsFolder = false;
  return place;
}

std::shared_ptr<FakeFileSystem::Node> FakeFileSystem::NewNode(std::uint32_t attributes,
                                                              std::string content,
                                                              std::string link) {
  auto node = std::make_shared<Node>();
  node->attributes = attributes;
  node->content = std::move(content);
  node->link = std::move(link);
  return node;
}

void FakeFileSystem::Create(const std::string& parentKey, const std::string& name,
                            std::shared_ptr<Node> node) {
  // ShortNameFor gets a test for whether a candidate already names a child of the parent; the
  // entry's key is the folded long name, replacing any entry already there.
  Entry entry{name, "", std::move(node)};
  entry.shortName = ShortNameFor(name, [&](const std::string& candidate) {
    return ChildKey(parentKey, candidate).has_value();
  });
  entries_[parentKey + "\\" + Folded(name)] = std::move(entry);
}

// A name taken away: the file itself goes with its last name.
void FakeFileSystem::Erase(const std::string& key) {
  // The node survives in its other names and in Holders.
  --entries_.at(key).node->names;
  entries_.erase(key);
}

platform::SysError FakeFileSystem::Error(std::uint32_t code) {
  return {code, "fake error " + std::to_string(code)};
}

// An invalid name comes first; otherwise file not found when only the last name is missing, path
// not found when a folder on the way is.
platform::SysError FakeFileSystem::Missing(const Place& place) const {
  if (place.invalidName) return Error(kErrorInvalidName);
  return Error(place.parentIsFolder ? kErrorFileNotFound : kErrorPathNotFound);
}

// Relative paths start at C:\, not at the current directory; the drive is registered, each missing
// level created, and a junction on the way leads into its target.
void FakeFileSystem::AddFolder(const std::string& path, std::uint32_t attributes) {
  const std::string full = FullPath(path, "C:\\");
  drives_.insert(DriveOf(full));
  std::string key = Folded(full.substr(0, 2));
  for (const std::string& part : PathParts(full)) {
    if (!ChildKey(key, part)) Create(key, part, NewNode(platform::kAttrDirectory));
    key = *ChildKey(key, part);
    if (!entries_.at(key).node->link.empty()) key = entries_.at(key).node->link;
  }
  // Only the last level takes the attributes, with the directory bit forced; a drive root takes
  // none.
  if (!IsRootKey(key)) entries_.at(key).node->attributes = attributes | platform::kAttrDirectory;
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& content,
                             std::uint32_t attributes) {
  const std::string full = FullPath(path, "C:\\");
  // Keeping the separator makes "C:\a\b.txt" create "C:\a\" as its folder.
  AddFolder(full.substr(0, full.rfind('\\') + 1));
  const Place place = Locate(full, true);
  // An existing file is changed in place, so every hard link to it sees the new content.
  if (place.exists) {
    entries_.at(place.key).node->attributes = attributes;
    entries_.at(place.key).node->content = content;
  } else {
    Create(place.parentKey, place.name, NewNode(attributes, content));
  }
}

void FakeFileSystem::AddJunction(const std::string& path, const std::string& target,
                                 std::uint32_t attributes) {
  // The target folder is made first so its key can be resolved and stored as the link.
  AddFolder(target);
  const std::string full = FullPath(path, "C:\\");
  AddFolder(full.substr(0, full.rfind('\\') + 1));
  // The last name is not followed, so a link already at path is not entered.
  const Place place = Locate(full, false);
  const std::uint32_t junction =
      attributes | platform::kAttrDirectory | platform::kAttrReparsePoint;
  Create(place.parentKey, place.name, NewNode(junction, "", Locate(target, true).key));
}

void FakeFileSystem::AddFileLink(const std::string& path, const std::string& target) {
  const std::string full = FullPath(path, "C:\\");
  AddFolder(full.substr(0, full.rfind('\\') + 1));
  const Place place = Locate(full, false);
  // A file link carries no directory bit; its target need not exist, as Locate still yields the
  // key it would have.
  const std::uint32_t link = platform::kAttrArchive | platform::kAttrReparsePoint;
  Create(place.parentKey, place.name, NewNode(link, "", Locate(target, true).key));
}

void FakeFileSystem::AddHardLink(const std::string& path, const std::string& target) {
  const std::string full = FullPath(path, "C:\\");
  AddFolder(full.substr(0, full.rfind('\\') + 1));
  const Place place = Locate(full, false);
  // The target must have an entry, or at throws; the same node gets a second name.
  const auto node = entries_.at(Locate(target, false).key).node;
  ++node->names;
  Create(place.parentKey, place.name, node);
}

std::unique_ptr<FakeFileSystem::Holder> FakeFileSystem::Hold(const std::string& path,
                                                             bool sharesDelete) {
  // Follows links, and the path must exist; the Holder counts on the node, not the name.
  return std::make_unique<Holder>(entries_.at(Locate(path, true).key).node, sharesDelete);
}

bool FakeFileSystem::IsFile(const std::string& path) const {
  // Attributes does not follow the last link, so a file link counts as a file and a junction does
  // not.
  const auto attributes = Attributes(path);
  return attributes && !(*attributes & platform::kAttrDirectory);
}

std::optional<std::uint32_t> FakeFileSystem::Attributes(const std::string& path) const {
  const Place place = Locate(path, false);
  if (!place.exists) return std::nullopt;
  return IsRootKey(place.key) ? platform::kAttrDirectory : entries_.at(place.key).node->attributes;
}

std::string FakeFileSystem::Content(const std::string& path) const {
  return Read(path).value_or("");
}

// A file another program holds without sharing it cannot be opened.
std::optional<std::string> FakeFileSystem::Read(const std::string& path) const {
  const Place place = Locate(path, true);
  if (!place.exists || IsFolder(place.key)) return std::nullopt;
  const Node& node = *entries_.at(place.key).node;
  if (node.unshared > 0) return std::nullopt;
  return node.content;
}

// Each found level is written by its short name when it has one, and lookup goes on in a
// junction's target; a name not found is written as given.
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
    key = entry.node->link.empty() ? *child : entry.node->link;
  }
  return shortPath;
}

// Each key maps to "attributes:link:content"; holders and name counts are left out, and hard links
// show the same content under both keys.
std::map<std::string, std::string> FakeFileSystem::Snapshot() const {
  std::map<std::string, std::string> snapshot;
  for (const auto& [key, entry] : entries_) {
    const Node& node = *entry.node;
    snapshot[key] = std::to_string(node.attributes) + ":" + node.link + ":" + node.content;
  }
  return snapshot;
}

// Like Locate, but goes on past missing names by appending them folded and returns only the key;
// an invalid name gives "". The drive is not checked.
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
    const std::string& junction = entries_.at(key).node->link;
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
  // A wildcard or a trailing separator is reported as not found, not as an error.
  if (path.find_first_of("*?") != std::string::npos) return std::nullopt;
  if (path.empty() || path.back() == '\\' || path.back() == '/') return std::nullopt;
  const Place place = Locate(path, false);
  if (!place.exists || IsRootKey(place.key)) return std::nullopt;
  return entries_.at(place.key).node->attributes;
}

bool FakeFileSystem::SameFile(const std::string& first, const std::string& second) noexcept {
  // An injected fault answers false. Hard links share a node and so are the same file; links are
  // followed on both sides.
  if (faults_.ShouldFail(Operation::FilesSameFile, first)) return false;
  const Place a = Locate(first, true);
  const Place b = Locate(second, true);
  if (!a.exists || !b.exists) return false;
  if (IsRootKey(a.key) || IsRootKey(b.key)) return a.key == b.key;
  return entries_.at(a.key).node == entries_.at(b.key).node;
}

// As a handle opened on the name itself finds the file: a link is a link,
// whatever it leads to; one that others hold without sharing deletion is in use.
std::optional<platform::SysError> FakeFileSystem::Undeletable(const Entry& entry) const {
  const Node& node = *entry.node;
  // Order decides the code: a link gives stopped-on-symlink before anything else, and a file with
  // more than one name is refused before its holders are looked at; a holder sharing deletion does
  // not block.
  if (!node.link.empty()) return Error(kErrorStoppedOnSymlink);
  if (node.attributes & (platform::kAttrDirectory | platform::kAttrReadOnly)) {
    return Error(kErrorAccessDenied);
  }
  if (node.names > 1) return Error(kErrorAccessDenied);
  if (node.unshared > 0) return Error(kErrorSharingViolation);
  return std::nullopt;
}

// A replace takes the place of a link to a file; a folder, or a junction to
// one, is no file to replace, and an open file cannot give up its name.
std::optional<platform::SysError> FakeFileSystem::Unreplaceable(const Entry& target,
                                                                const Node& source) const {
  const Node& node = *target.node;
  if (&node == &source) return Error(kErrorSharingViolation);  // the source is held for reading
  constexpr std::uint32_t kNotReplaced =
      platform::kAttrReadOnly | platform::kAttrHidden | platform::kAttrDirectory;
  if (node.attributes & kNotReplaced) return Error(kErrorAccessDenied);
  if (node.unshared > 0) return Error(kErrorSharingViolation);
  // Any holder, even one sharing deletion, blocks the replace once no unshared holder has.
  if (node.holders > 0) return Error(kErrorAccessDenied);
  return std::nullopt;
}

// What an earlier run left under a temporary name for the same file goes
// as DeleteFile would take it; what cannot go stays.
void FakeFileSystem::RemoveLeftoverCopies(const Place& target) {
  // Only direct children of the target's folder are looked at; keys are collected first because
  // Erase would break the map walk.
  const std::string prefix = target.parentKey + "\\";
  std::vector<std::string> leftovers;
  for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    if (it->first.find('\\', prefix.size()) != std::string::npos) continue;
    if (IsLeftoverCopyOf(it->second.name, target.name) && !Undeletable(it->second)) {
      leftovers.push_back(it->first);
    }
  }
  for (const std::string& key : leftovers) Erase(key);
}

platform::FileResult FakeFileSystem::PlaceCopy(const std::string& from,
                                               const std::string& to) noexcept {
  if (faults_.ShouldFail(Operation::FilesPlaceCopy, to)) {
    return Error(faults_.CodeFor(Operation::FilesPlaceCopy, kErrorAccessDenied));
  }
  if (NamesNoFile(to)) return Error(kErrorInvalidName);
  const Place source = Locate(from, true);
  if (!source.exists) return Missing(source);
  if (IsFolder(source.key)) return Error(kErrorAccessDenied);
  const Place target = Locate(to, false);
  if (!target.exists && !target.parentIsFolder) return Missing(target);
  if (IsRootKey(target.key)) return Error(kErrorAccessDenied);  // a drive's root is a folder
  const auto original = entries_.at(source.key).node;
  // Leftovers go before the target is checked, so they go even when the copy is then refused.
  RemoveLeftoverCopies(target);
  if (target.exists) {
    if (const auto refused = Unreplaceable(entries_.at(target.key), *original)) return refused;
  }
  // cut_ fails only the next copy, as exchange clears it; when stopped, the first cut bytes stay
  // under a temporary name such as the target name plus ".00000001" and the ending, and either way
  // the target is untouched.
  if (cut_) {
    const Cut cut = *std::exchange(cut_, std::nullopt);
    if (cut.stopped) {
      const std::string temporary =
          target.name + "." + EightHexDigits(++copies_) + platform::kTemporaryCopyEnding;
      Create(target.parentKey, temporary,
             NewNode(platform::kAttrArchive, original->content.substr(0, cut.bytes)));
    }
    return Error(kErrorDiskFull);
  }
  // The copy takes the source's attributes but read-only, and is new: archive.
  const std::uint32_t attributes =
      (original->attributes & ~(platform::kAttrNormal | platform::kAttrReadOnly)) |
      platform::kAttrArchive;
  // The old name goes first, so hard links to the old target keep its node and content.
  if (target.exists) Erase(target.key);
  Create(target.parentKey, target.name, NewNode(attributes, original->content));
  return std::nullopt;
}

platform::FileResult FakeFileSystem::DeleteFile(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesDeleteFile, path)) {
    return Error(faults_.CodeFor(Operation::FilesDeleteFile, kErrorAccessDenied));
  }
  // A device or stream name is refused before the path is looked up.
  if (NamesNoFile(path)) return Error(kErrorInvalidName);
  // The last name is not followed, so a link is judged as itself by Undeletable.
  const Place place = Locate(path, false);
  if (!place.exists) return Missing(place);
  if (IsRootKey(place.key)) return Error(kErrorAccessDenied);
  if (const auto refused = Undeletable(entries_.at(place.key))) return refused;
  Erase(place.key);
  return std::nullopt;
}

platform::FileResult FakeFileSystem::DeleteFileBelow(const std::string& root,
                                                     const std::string& below) noexcept {
  if (faults_.ShouldFail(Operation::FilesDeleteFileBelow, root + "\\" + below)) {
    return Error(faults_.CodeFor(Operation::FilesDeleteFileBelow, kErrorAccessDenied));
  }
  const auto names = NamesBelow(below);
  // Names are checked before root is located: "a\..\b" or "" is an invalid name.
  if (!names || NamesNoFile(below)) return Error(kErrorInvalidName);
  const Place start = Locate(root, false);
  if (!start.exists) return Error(kErrorPathNotFound);
  std::string key = start.key;
  // Links inside root's own path are followed by Locate, but root itself as a link, or a link
  // between root and the last name, stops the walk; a link as the last name is refused by
  // Undeletable.
  if (!IsRootKey(key) && !entries_.at(key).node->link.empty()) {
    return Error(kErrorStoppedOnSymlink);
  }
  for (std::size_t i = 0; i < names->size(); ++i) {
    if (!IsFolder(key)) return Error(kErrorPathNotFound);
    const auto child = ChildKey(key, (*names)[i]);
    const bool last = i + 1 == names->size();
    // A missing last name is file not found; a missing folder on the way is path not found.
    if (!child) return Error(last ? kErrorFileNotFound : kErrorPathNotFound);
    key = *child;
    if (!last && !entries_.at(key).node->link.empty()) return Error(kErrorStoppedOnSymlink);
  }
  if (const auto refused = Undeletable(entries_.at(key))) return refused;
  Erase(key);
  return std::nullopt;
}

// Takes no injected fault; follows links, and creates a missing file with archive set when its
// folder exists.
platform::FileResult FakeFileSystem::AppendToFile(const std::string& path,
                                                  const std::string& text) {
  const Place place = Locate(path, true);
  if (!place.exists) {
    if (!place.parentIsFolder) return Missing(place);
    Create(place.parentKey, place.name, NewNode(platform::kAttrArchive, text));
    return std::nullopt;
  }
  if (IsRootKey(place.key)) return Error(kErrorAccessDenied);  // a drive's root is a folder
  Node& node = *entries_.at(place.key).node;
  if (node.attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) {
    return Error(kErrorAccessDenied);
  }
  node.content += text;
  return std::nullopt;
}

platform::FileResult FakeFileSystem::CreateFolder(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesCreateFolder, path)) {
    return Error(faults_.CodeFor(Operation::FilesCreateFolder, kErrorAccessDenied));
  }
  const Place place = Locate(path, true);
  if (place.exists) return Error(kErrorAlreadyExists);
  // Locate clears parentIsFolder on an invalid name, so that case is told apart here.
  if (!place.parentIsFolder)
    return Error(place.invalidName ? kErrorInvalidName : kErrorPathNotFound);
  Create(place.parentKey, place.name, NewNode(platform::kAttrDirectory));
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
  // The folder part keeps its trailing separator: "C:\a\*.txt" looks in "C:\a\" for "*.txt".
  const std::size_t cut = full.rfind('\\');
  const Place folder = Locate(full.substr(0, cut + 1), true);
  if (!folder.exists || !IsFolder(folder.key)) return std::nullopt;
  const std::string names = full.substr(cut + 1);
  const std::string prefix = folder.key + "\\";
  std::vector<platform::DirEntry> found;
  for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    // Only direct children; entries come in key order, that is by folded long name.
    if (it->first.find('\\', prefix.size()) != std::string::npos) continue;
    if (Matches(it->second.name, names)) {
      found.push_back({it->second.name, it->second.node->attributes});
    }
  }
  if (found.empty()) return std::nullopt;
  return found;
}

// The entries of the folder at key, each link taken away as a link, each
// folder emptied first; the first that cannot go ends the walk.
std::optional<platform::SysError> FakeFileSystem::DeleteTreeBelow(const std::string& key) {
  const std::string prefix = key + "\\";
  std::vector<std::string> children;
  // Children are collected before any is erased, as Erase changes the map.
  for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    if (it->first.find('\\', prefix.size()) == std::string::npos) children.push_back(it->first);
  }
  // What was erased before a failure stays erased.
  for (const std::string& child : children) {
    const Entry& entry = entries_.at(child);
    const bool isLink = !entry.node->link.empty();
    // A link goes without any check on it or descent into it; only plain files face Undeletable.
    if (!isLink && (entry.node->attributes & platform::kAttrDirectory)) {
      if (const auto failed = DeleteTreeBelow(child)) return failed;
    } else if (!isLink) {
      if (const auto refused = Undeletable(entry)) return refused;
    }
    Erase(child);
  }
  return std::nullopt;
}

platform::FileResult FakeFileSystem::DeleteFolderTree(const std::string& path) noexcept {
  if (faults_.ShouldFail(Operation::FilesDeleteFolderTree, path)) {
    return Error(faults_.CodeFor(Operation::FilesDeleteFolderTree, kErrorAccessDenied));
  }
  // The order decides the code: a stream or device, a missing path, a drive root, a link, then a
  // file all refuse before anything is deleted.
  if (NamesNoFile(path)) return Error(kErrorInvalidName);
  const Place place = Locate(path, false);
  if (!place.exists) return Missing(place);
  if (IsRootKey(place.key)) return Error(kErrorAccessDenied);
  if (!entries_.at(place.key).node->link.empty()) return Error(kErrorStoppedOnSymlink);
  if (!IsFolder(place.key)) return Error(kErrorDirectory);
  if (const auto failed = DeleteTreeBelow(place.key)) return failed;
  Erase(place.key);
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
  // Slashes become backslashes before the prefixes are tested, so "//?/x" is returned as "\\?\x".
  if (p.rfind("\\\\?\\", 0) == 0 || p.rfind("\\\\.\\", 0) == 0) return p;
  // A device as the last name wins over its folder: "C:\x\nul.txt" gives "\\.\nul".
  if (const std::string device = DeviceIn(p); !device.empty()) return "\\\\.\\" + device;
  std::string full = p.rfind("\\\\", 0) == 0 ? SharePath(p) : FullPath(p, currentDirectory_);
  // A trailing separator in the path is put back when the full path lacks it.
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
  // Another drive starts at its root: "D:" from "C:\a" gives "D:\".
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
  // Resolved against the current directory before it is replaced.
  currentDirectory_ = FullPath(path, currentDirectory_);
  return std::nullopt;
}

}  // namespace fakes
