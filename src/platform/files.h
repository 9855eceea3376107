#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/look_up.h"

namespace platform {

inline constexpr std::uint32_t kAttrReadOnly = 0x1;
inline constexpr std::uint32_t kAttrHidden = 0x2;
inline constexpr std::uint32_t kAttrSystem = 0x4;
inline constexpr std::uint32_t kAttrDirectory = 0x10;
inline constexpr std::uint32_t kAttrArchive = 0x20;
inline constexpr std::uint32_t kAttrNormal = 0x80;
inline constexpr std::uint32_t kAttrReparsePoint = 0x400;  // a junction or link

// One entry of a directory listing.
struct DirEntry {
  std::string name;
  std::uint32_t attributes = 0;
};

// The result of a file operation: no value on success, the system's error otherwise.
using FileResult = std::optional<SysError>;

// Files and folders, and the process's notion of where it is.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Looks up the exact path in its directory: the entry's attributes; nothing
  // when the path or a folder on it is not there; failed when the system
  // could not look.
  [[nodiscard]] virtual LookUp<std::uint32_t> FindEntry(const std::string& path) noexcept = 0;
  // Whether both paths name one existing file, told by volume serial number
  // and file index, so that aliases of a path (".", "..", "/", 8.3 names)
  // are seen through; false when either cannot be opened.
  [[nodiscard]] virtual bool SameFile(const std::string& first,
                                      const std::string& second) noexcept = 0;
  // Copies a file, overwriting the target; the copy keeps the source's attributes.
  [[nodiscard]] virtual FileResult CopyFile(const std::string& from,
                                            const std::string& to) noexcept = 0;
  // Takes the read-only attribute off a file, keeping its others.
  [[nodiscard]] virtual FileResult ClearReadOnly(const std::string& path) noexcept = 0;
  // Deletes one file.
  [[nodiscard]] virtual FileResult DeleteFile(const std::string& path) noexcept = 0;
  // Creates one folder whose parent exists.
  [[nodiscard]] virtual FileResult CreateFolder(const std::string& path) noexcept = 0;
  // Lists the entries matching a wildcard pattern ("C:\dir\*"): nothing when
  // nothing matches or the folder is not there; failed when the system could not list.
  [[nodiscard]] virtual LookUp<std::vector<DirEntry>> Enumerate(
      const std::string& pattern) noexcept = 0;
  // Deletes a folder and everything in it through the scripting file-system component.
  [[nodiscard]] virtual FileResult DeleteFolderTree(const std::string& path) noexcept = 0;
  // Makes the drive named by the letter the current drive.
  [[nodiscard]] virtual FileResult SetCurrentDrive(char letter) noexcept = 0;
  // Makes the folder the current directory.
  [[nodiscard]] virtual FileResult SetCurrentDirectory(const std::string& path) noexcept = 0;
  // The current directory.
  virtual std::string CurrentDirectory() noexcept = 0;
  // The full path the system makes of path against the current directory
  // (GetFullPathName): "/" read as "\", "." and ".." taken out, trailing
  // periods and blanks dropped from the last name, a trailing separator
  // kept, a device name ("CON") given as "\\.\CON"; nullopt when it makes none.
  [[nodiscard]] virtual std::optional<std::string> FullPathName(
      const std::string& path) noexcept = 0;
  // The folder that holds the running program, without a trailing separator.
  virtual std::string ProgramFolder() noexcept = 0;
};

}  // namespace platform
