#include "fake_files.h"

#include <cctype>

namespace fakes {

namespace {

std::string Parent(const std::string& path) {
  const auto cut = path.rfind('\\');
  return cut == std::string::npos ? "" : path.substr(0, cut);
}

std::string LastPart(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

char DriveOf(const std::string& path) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(path.empty() ? 0 : path[0])));
}

bool IsDriveRoot(const std::string& path) { return path.size() == 2 && path[1] == ':'; }

// "*", "*.ext" and exact names: the patterns the program uses.
bool Matches(const std::string& name, const std::string& pattern) {
  if (pattern == "*" || pattern == "*.*") return true;
  if (pattern.rfind("*", 0) == 0) {
    const std::string tail = Folded(pattern.substr(1));
    const std::string folded = Folded(name);
    return folded.size() >= tail.size() && folded.compare(folded.size() - tail.size(), tail.size(), tail) == 0;
  }
  return Folded(name) == Folded(pattern);
}

}  // namespace

void FakeFileSystem::AddFolder(const std::string& path) {
  std::string trimmed = path;
  while (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
  drives_.insert(DriveOf(trimmed));
  for (std::string p = trimmed; !IsDriveRoot(p) && !p.empty(); p = Parent(p)) {
    entries_.try_emplace(Folded(p), Entry{LastPart(p), platform::kAttrDirectory, ""});
  }
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& content,
                             std::uint32_t attributes) {
  AddFolder(Parent(path));
  entries_[Folded(path)] = Entry{LastPart(path), attributes, content};
}

std::string FakeFileSystem::Content(const std::string& path) const {
  const auto entry = entries_.find(Folded(path));
  return entry == entries_.end() ? "" : entry->second.content;
}

bool FakeFileSystem::IsFolder(const std::string& path) const {
  if (IsDriveRoot(path)) return drives_.count(DriveOf(path)) > 0;
  const auto entry = entries_.find(Folded(path));
  return entry != entries_.end() && (entry->second.attributes & platform::kAttrDirectory);
}

platform::SysError FakeFileSystem::Error(std::uint32_t code) {
  return {code, "fake error " + std::to_string(code)};
}

std::optional<std::uint32_t> FakeFileSystem::FindEntry(const std::string& path) noexcept {
  if (faults_.ShouldFail("files.FindEntry", path)) return std::nullopt;
  const auto entry = entries_.find(Folded(path));
  if (entry == entries_.end()) return std::nullopt;
  return entry->second.attributes;
}

bool FakeFileSystem::SameFile(const std::string& first, const std::string& second) noexcept {
  const auto a = entries_.find(Folded(first));
  return a != entries_.end() && a == entries_.find(Folded(second));
}

platform::FileResult FakeFileSystem::CopyFile(const std::string& from,
                                              const std::string& to) noexcept {
  if (faults_.ShouldFail("files.CopyFile", to)) {
    return Error(faults_.CodeFor("files.CopyFile", kErrorAccessDenied));
  }
  const auto source = entries_.find(Folded(from));
  if (source == entries_.end() || (source->second.attributes & platform::kAttrDirectory)) {
    return Error(kErrorFileNotFound);
  }
  if (!IsFolder(Parent(to))) return Error(kErrorPathNotFound);
  const auto target = entries_.find(Folded(to));
  // CopyFile will not overwrite a read-only or hidden file.
  constexpr std::uint32_t kNotOverwritten =
      platform::kAttrReadOnly | platform::kAttrHidden | platform::kAttrDirectory;
  if (target != entries_.end() && (target->second.attributes & kNotOverwritten)) {
    return Error(kErrorAccessDenied);
  }
  entries_[Folded(to)] = Entry{LastPart(to), platform::kAttrArchive, source->second.content};
  return std::nullopt;
}

platform::FileResult FakeFileSystem::DeleteFile(const std::string& path) noexcept {
  if (faults_.ShouldFail("files.DeleteFile", path)) {
    return Error(faults_.CodeFor("files.DeleteFile", kErrorAccessDenied));
  }
  const auto entry = entries_.find(Folded(path));
  if (entry == entries_.end()) {
    return Error(IsFolder(Parent(path)) ? kErrorFileNotFound : kErrorPathNotFound);
  }
  if (entry->second.attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) {
    return Error(kErrorAccessDenied);
  }
  entries_.erase(entry);
  return std::nullopt;
}

platform::FileResult FakeFileSystem::AppendToFile(const std::string& path,
                                                  const std::string& text) {
  const auto entry = entries_.find(Folded(path));
  if (entry == entries_.end()) {
    if (!IsFolder(Parent(path))) return Error(kErrorPathNotFound);
    entries_[Folded(path)] = Entry{LastPart(path), platform::kAttrArchive, text};
    return std::nullopt;
  }
  if (entry->second.attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) {
    return Error(kErrorAccessDenied);
  }
  entry->second.content += text;
  return std::nullopt;
}

platform::FileResult FakeFileSystem::CreateFolder(const std::string& path) noexcept {
  if (faults_.ShouldFail("files.CreateFolder", path)) {
    return Error(faults_.CodeFor("files.CreateFolder", kErrorAccessDenied));
  }
  if (entries_.count(Folded(path))) return Error(kErrorAlreadyExists);
  if (!IsFolder(Parent(path))) return Error(kErrorPathNotFound);
  entries_[Folded(path)] = Entry{LastPart(path), platform::kAttrDirectory, ""};
  return std::nullopt;
}

std::optional<std::vector<platform::DirEntry>> FakeFileSystem::Enumerate(
    const std::string& pattern) noexcept {
  if (faults_.ShouldFail("files.Enumerate", pattern)) return std::nullopt;
  const std::string folder = Folded(Parent(pattern));
  std::vector<platform::DirEntry> found;
  for (const auto& [path, entry] : entries_) {
    if (Parent(path) == folder && Matches(entry.name, LastPart(pattern))) {
      found.push_back({entry.name, entry.attributes});
    }
  }
  if (found.empty()) return std::nullopt;
  return found;
}

platform::FileResult FakeFileSystem::DeleteFolderTree(const std::string& path) noexcept {
  if (faults_.ShouldFail("files.DeleteFolderTree", path)) return Error(kErrorAccessDenied);
  if (!IsFolder(path)) return platform::SysError{kFsoFileNotFound, "File not found"};
  const std::string prefix = Folded(path) + "\\";
  for (const auto& [p, entry] : entries_) {
    if (p.rfind(prefix, 0) == 0 && (entry.attributes & platform::kAttrReadOnly)) {
      return platform::SysError{0x800A0046, "Permission denied"};
    }
  }
  std::erase_if(entries_, [&](const auto& e) { return e.first == Folded(path) || e.first.rfind(prefix, 0) == 0; });
  return std::nullopt;
}

platform::FileResult FakeFileSystem::SetCurrentDrive(char letter) noexcept {
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (faults_.ShouldFail("files.SetCurrentDrive") || !drives_.count(drive)) {
    return Error(kErrorInvalidDrive);
  }
  currentDirectory_ = std::string(1, drive) + ":\\";
  return std::nullopt;
}

platform::FileResult FakeFileSystem::SetCurrentDirectory(const std::string& path) noexcept {
  if (faults_.ShouldFail("files.SetCurrentDirectory", path) || !IsFolder(path)) {
    return Error(kErrorPathNotFound);
  }
  currentDirectory_ = path;
  return std::nullopt;
}

}  // namespace fakes
