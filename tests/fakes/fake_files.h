#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "faults.h"
#include "platform/files.h"

namespace fakes {

// Win32 error codes the fake reports, as Windows does for the same cases.
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorPathNotFound = 3;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorSharingViolation = 32;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
inline constexpr std::uint32_t kErrorInvalidName = 123;
inline constexpr std::uint32_t kErrorDirectory = 267;
// What Scripting.FileSystemObject raises for a missing folder (53, file not found)
// and for a tree it may not delete (70, permission denied).
inline constexpr std::uint32_t kFsoFileNotFound = 0x800A0035;
inline constexpr std::uint32_t kFsoPermissionDenied = 0x800A0046;

// Drives, folders, files and junctions in memory, with DOS attributes, reached
// the way Win32 reaches them: every path is made full against the current
// directory first (".", "..", "/", doubled "\", trailing periods and blanks),
// names match without regard to case or by their 8.3 short names, and a
// junction leads to its target; a name with a control character or one of
// <>"|?* is refused. Windows rules the fake keeps: a copy keeps the
// source's attributes; a read-only file cannot be deleted or overwritten, nor a
// hidden one overwritten by a copy.
class FakeFileSystem : public platform::FileSystem {
 public:
  explicit FakeFileSystem(Faults& faults) : faults_(faults) {}

  // Test set-up, with full paths: parents are made as needed; the drive comes into being.
  void AddFolder(const std::string& path, std::uint32_t attributes = platform::kAttrDirectory);
  void AddFile(const std::string& path, const std::string& content = "",
               std::uint32_t attributes = platform::kAttrArchive);
  // A junction at path leading to the folder target, hidden and system as Windows makes its own.
  void AddJunction(const std::string& path, const std::string& target,
                   std::uint32_t attributes = platform::kAttrHidden | platform::kAttrSystem);
  // Whether a file (not a folder) lies at this path.
  bool IsFile(const std::string& path) const;
  void SetProgramFolder(const std::string& path) { programFolder_ = path; }

  // Inspection through any alias of a path.
  bool Exists(const std::string& path) const { return Attributes(path).has_value(); }
  std::optional<std::uint32_t> Attributes(const std::string& path) const;
  std::string Content(const std::string& path) const;
  // A file's content as a program that opens it reads it; nullopt when it cannot be opened.
  std::optional<std::string> Read(const std::string& path) const;
  // The path with each name that has a short name written short ("C:\PROGRA~1\...").
  std::string ShortPath(const std::string& path) const;
  // Every folder and file by its full path in lower case, with its attributes
  // and content: what comparing the machine before and after a run needs.
  std::map<std::string, std::string> Snapshot() const;
  // Where a path leads, as Snapshot names it: made full against the current
  // directory, junctions on the way followed (the last one only with
  // followLast), case and 8.3 names seen through; a name that is not there
  // yet as the path gives it. "" for a path this machine cannot name (a
  // share, a name Windows refuses for a file).
  std::string PlaceOf(const std::string& path, bool followLast = true) const;

  platform::LookUp<std::uint32_t> FindEntry(const std::string& path) noexcept override;
  bool SameFile(const std::string& first, const std::string& second) noexcept override;
  platform::FileResult CopyFile(const std::string& from, const std::string& to) noexcept override;
  platform::FileResult ClearReadOnly(const std::string& path) noexcept override;
  platform::FileResult DeleteFile(const std::string& path) noexcept override;
  platform::FileResult CreateFolder(const std::string& path) noexcept override;
  platform::LookUp<std::vector<platform::DirEntry>> Enumerate(
      const std::string& pattern) noexcept override;
  platform::FileResult DeleteFolderTree(const std::string& path) noexcept override;
  platform::FileResult SetCurrentDrive(char letter) noexcept override;
  platform::FileResult SetCurrentDirectory(const std::string& path) noexcept override;
  // A failed call gives "", as GetCurrentDirectory's adapter does.
  std::string CurrentDirectory() noexcept override {
    return faults_.ShouldFail(Operation::FilesCurrentDirectory) ? "" : currentDirectory_;
  }
  std::optional<std::string> FullPathName(const std::string& path) noexcept override;
  // What appending to a file does (the log's output uses it): the file is
  // made when missing, never its folder; a folder or a read-only file refuses.
  platform::FileResult AppendToFile(const std::string& path, const std::string& text);
  std::string ProgramFolder() noexcept override {
    return faults_.ShouldFail(Operation::FilesProgramFolder) ? "" : programFolder_;
  }

 private:
  struct Entry {
    std::string name;       // as created
    std::string shortName;  // "" when the name is an 8.3 name itself
    std::uint32_t attributes;
    std::string content;
    std::string junction;  // the key of the folder a junction leads to
  };
  // Where a path leads: the key of the entry (a drive root is "c:"), whether
  // something is there, and whether the folder that would hold it exists.
  struct Place {
    std::string key;
    std::string parentKey;
    std::string name;  // the last name as the path gave it
    bool exists = false;
    bool parentIsFolder = false;
    bool invalidName = false;  // a name on the path Windows refuses for a file
  };
  Place Locate(const std::string& path, bool followLastJunction) const;
  std::optional<std::string> ChildKey(const std::string& folderKey, const std::string& name) const;
  bool IsFolder(const std::string& key) const;
  const Entry* Find(const std::string& key) const;
  void Create(const std::string& parentKey, const std::string& name, Entry entry);
  static platform::SysError Error(std::uint32_t code);
  platform::SysError Missing(const Place& place) const;

  Faults& faults_;
  std::map<std::string, Entry> entries_;  // by folded full path
  std::set<char> drives_;                 // upper-case letters
  std::string currentDirectory_ = "C:\\";
  std::string programFolder_ = "C:\\Program Files\\Meridon\\LinkPrep";
};

}  // namespace fakes
