#pragma once
#include <cstddef>
#include <map>
#include <memory>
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
inline constexpr std::uint32_t kErrorDiskFull = 112;
inline constexpr std::uint32_t kErrorInvalidName = 123;
inline constexpr std::uint32_t kErrorDirNotEmpty = 145;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
inline constexpr std::uint32_t kErrorDirectory = 267;
inline constexpr std::uint32_t kErrorStoppedOnSymlink = 681;

// Drives, folders, files, junctions and links in memory, with DOS
// attributes, reached the way Win32 reaches them: every path is made full
// against the current directory first (".", "..", "/", doubled "\",
// trailing periods and blanks), names match without regard to case or by
// their 8.3 short names, and a junction or link leads to its target. A file
// may have several names (hard links), and other programs may hold it open.
// Windows rules the fake keeps: a copy keeps the source's attributes but the
// read-only one; a read-only file cannot be deleted or replaced, nor a hidden
// one replaced by a copy; a file held open without sharing deletion can be
// neither deleted nor replaced, and one held open at all cannot be replaced;
// device names (NUL, COM1) and stream names ("a.log:hidden") name no file,
// and a name with a control character or one of <>"|?* is refused.
class FakeFileSystem : public platform::FileSystem {
  struct Node;

 public:
  explicit FakeFileSystem(Faults& faults) : faults_(faults) {}

  // A file another program holds open, as long as this object lives.
  class Holder {
   public:
    Holder(std::shared_ptr<Node> node, bool sharesDelete);
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder();
    // What the other program reads through its handle: the file it opened,
    // even after another took its name.
    std::string Read() const;

   private:
    std::shared_ptr<Node> node_;
    bool sharesDelete_;
  };

  // Test set-up, with full paths: parents are made as needed; the drive comes into being.
  void AddFolder(const std::string& path, std::uint32_t attributes = platform::kAttrDirectory);
  void AddFile(const std::string& path, const std::string& content = "",
               std::uint32_t attributes = platform::kAttrArchive);
  // A junction at path leading to the folder target, hidden and system as Windows makes its own.
  void AddJunction(const std::string& path, const std::string& target,
                   std::uint32_t attributes = platform::kAttrHidden | platform::kAttrSystem);
  // A symbolic link at path to the existing file target.
  void AddFileLink(const std::string& path, const std::string& target);
  // One more name for the existing file target.
  void AddHardLink(const std::string& path, const std::string& target);
  // Holds the existing file open as another program would: sharing deletion
  // or not, sharing reading always.
  std::unique_ptr<Holder> Hold(const std::string& path, bool sharesDelete);
  // The next PlaceCopy writes this many bytes of its copy, then its write
  // fails (the disk is full): the copy is taken away and the error reported.
  // With stopped, the run is taken to stop there instead (the power went):
  // the copy written so far stays under its temporary name.
  void CutNextCopyAfter(std::size_t bytes, bool stopped = false) { cut_ = Cut{bytes, stopped}; }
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
  platform::FileResult PlaceCopy(const std::string& from, const std::string& to) noexcept override;
  platform::FileResult DeleteFile(const std::string& path) noexcept override;
  platform::FileResult DeleteFileBelow(const std::string& root,
                                       const std::string& below) noexcept override;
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
  // A file or folder itself, which each of its names leads to.
  struct Node {
    std::uint32_t attributes = 0;
    std::string content;
    std::string link;          // the key of what a junction or link leads to
    std::size_t names = 1;     // hard links
    std::size_t holders = 0;   // other programs holding it open
    std::size_t unshared = 0;  // of them, those that do not share deletion
  };
  struct Entry {
    std::string name;       // as created
    std::string shortName;  // "" when the name is an 8.3 name itself
    std::shared_ptr<Node> node;
  };
  struct Cut {
    std::size_t bytes;
    bool stopped;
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
  void Create(const std::string& parentKey, const std::string& name, std::shared_ptr<Node> node);
  static std::shared_ptr<Node> NewNode(std::uint32_t attributes, std::string content = "",
                                       std::string link = "");
  void Erase(const std::string& key);
  static platform::SysError Error(std::uint32_t code);
  platform::SysError Missing(const Place& place) const;
  // Why a file may not be deleted by a handle opened on its own name; nothing when it may.
  std::optional<platform::SysError> Undeletable(const Entry& entry) const;
  std::optional<platform::SysError> Unreplaceable(const Entry& target, const Node& source) const;
  void RemoveLeftoverCopies(const Place& target);
  std::optional<platform::SysError> DeleteTreeBelow(const std::string& key);

  Faults& faults_;
  std::map<std::string, Entry> entries_;  // by folded full path
  std::optional<Cut> cut_;
  unsigned copies_ = 0;    // numbers the temporary copies
  std::set<char> drives_;  // upper-case letters
  std::string currentDirectory_ = "C:\\";
  std::string programFolder_ = "C:\\Program Files\\Meridon\\LinkPrep";
};

}  // namespace fakes
