#pragma once
#include <map>
#include <set>
#include <string>

#include "faults.h"
#include "platform/files.h"

namespace fakes {

// Win32 error codes the fake reports, as Windows does for the same cases.
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorPathNotFound = 3;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorInvalidDrive = 15;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
// What Scripting.FileSystemObject raises for a missing folder (53, file not found).
inline constexpr std::uint32_t kFsoFileNotFound = 0x800A0035;

// Drives, folders and files in memory, with DOS attributes. Windows rules
// the fake keeps: a read-only file cannot be deleted or overwritten, nor a
// hidden one overwritten by a copy.
class FakeFileSystem : public platform::FileSystem {
 public:
  explicit FakeFileSystem(const Faults& faults) : faults_(faults) {}

  // Test set-up: parents are made as needed; the drive comes into being.
  void AddFolder(const std::string& path);
  void AddFile(const std::string& path, const std::string& content = "",
               std::uint32_t attributes = platform::kAttrArchive);
  bool Exists(const std::string& path) const { return entries_.count(Folded(path)) > 0; }
  std::string Content(const std::string& path) const;
  void SetProgramFolder(const std::string& path) { programFolder_ = path; }

  std::optional<std::uint32_t> FindEntry(const std::string& path) noexcept override;
  bool SameFile(const std::string& first, const std::string& second) noexcept override;
  platform::FileResult CopyFile(const std::string& from, const std::string& to) noexcept override;
  platform::FileResult DeleteFile(const std::string& path) noexcept override;
  platform::FileResult CreateFolder(const std::string& path) noexcept override;
  std::optional<std::vector<platform::DirEntry>> Enumerate(
      const std::string& pattern) noexcept override;
  platform::FileResult DeleteFolderTree(const std::string& path) noexcept override;
  platform::FileResult SetCurrentDrive(char letter) noexcept override;
  platform::FileResult SetCurrentDirectory(const std::string& path) noexcept override;
  std::string CurrentDirectory() noexcept override { return currentDirectory_; }
  // What appending to a file does (the log's output uses it): the file is
  // made when missing, never its folder; a folder or a read-only file refuses.
  platform::FileResult AppendToFile(const std::string& path, const std::string& text);
  std::string ProgramFolder() noexcept override { return programFolder_; }

 private:
  struct Entry {
    std::string name;  // as created
    std::uint32_t attributes;
    std::string content;
  };
  bool IsFolder(const std::string& path) const;
  static platform::SysError Error(std::uint32_t code);

  const Faults& faults_;
  std::map<std::string, Entry> entries_;  // by folded full path
  std::set<char> drives_;
  std::string currentDirectory_ = "C:\\";
  std::string programFolder_ = "C:\\Program Files\\Meridon\\LinkPrep";
};

}  // namespace fakes
