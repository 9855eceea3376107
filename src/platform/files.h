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

// The error of a delete refused because what it would act on is a link
// (ERROR_STOPPED_ON_SYMLINK).
inline constexpr std::uint32_t kErrorLinkRefused = 681;

// The result of a file operation: no value on success, the system's error otherwise.
using FileResult = std::optional<SysError>;

// A temporary copy of an earlier run that was stopped before it put the copy
// in place is named for the file it was to become: that file's name, a
// point, eight hexadecimal digits, then this ending ("VELTA130.xla.
// 0123abcd.LinkPrep.tmp"). Excel opens every file in its XLStart folder:
// a leftover must not stay there.
inline constexpr const char* kTemporaryCopyEnding = ".LinkPrep.tmp";

// Files and folders, and the process's notion of where it is.
//
// Whatever deletes or replaces opens what it acts on without following a
// link and acts on what it opened, with no second look-up of the path: the
// last name of the path is opened as itself (a link is not followed), checked
// to be a plain entry of the folder the path names (not a link, no device,
// no stream, a file with one name only), and deleted on that handle. The
// folders on the way to it are taken as the path names them, links
// included: they are the administrator's. A walk from a folder of its own
// (DeleteFileBelow, DeleteFolderTree) holds each folder from that one down
// open against deletion and opens each entry inside it in the same way.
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
  // Puts a copy of the file from in place at to, whole or not at all: the
  // copy is written to a temporary name in to's folder, given from's
  // attributes without the read-only one, flushed, and put in place by one
  // replace, which takes the place of a link at to rather than writing
  // through it. A temporary copy that an earlier run left for to is removed
  // first. Refused as a copy onto it would be: a read-only or hidden file, a
  // folder, a file another program holds open, a device or stream name.
  [[nodiscard]] virtual FileResult PlaceCopy(const std::string& from,
                                             const std::string& to) noexcept = 0;
  // Deletes one file (see above): refused when it is a link, a folder, a
  // file with more than one name, read-only, in use, a device or a stream.
  [[nodiscard]] virtual FileResult DeleteFile(const std::string& path) noexcept = 0;
  // Deletes the file at root\below (below: names separated by "\") as
  // DeleteFile does, with root and every folder below it opened without
  // following a link and refused when one is a link.
  [[nodiscard]] virtual FileResult DeleteFileBelow(const std::string& root,
                                                   const std::string& below) noexcept = 0;
  // Creates one folder whose parent exists.
  [[nodiscard]] virtual FileResult CreateFolder(const std::string& path) noexcept = 0;
  // Lists the entries matching a wildcard pattern ("C:\dir\*"): nothing when
  // nothing matches or the folder is not there; failed when the system could not list.
  [[nodiscard]] virtual LookUp<std::vector<DirEntry>> Enumerate(
      const std::string& pattern) noexcept = 0;
  // Deletes a folder and everything in it by its own walk: the folder (not
  // a link) and each entry in it opened as above; a link inside is deleted as
  // the link itself and never entered, files on their handles, folders from
  // the bottom up. The first entry refused or failed (a read-only file, a
  // file in use, an entry that is not what the listing showed, or, where the
  // system cannot open a link as itself, a link) ends the walk, and the
  // folder stays with what was not yet deleted.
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
