#pragma once
// Folders and entries opened as themselves: what every delete and replace
// of the file-system adapter acts on, so that no link turns it elsewhere
// between a check and the act.
//
// Win32 has no "open relative to this folder handle". Instead a folder is
// held open without sharing deletion, which keeps anyone from renaming it
// or taking it away while it is held, and an entry in it is opened by the
// path the system gives that held folder, with FILE_FLAG_OPEN_REPARSE_POINT.
// The opened handle is then asked where it is (GetFinalPathNameByHandle):
// it must be exactly that folder's entry of that name. On Windows a link
// opens as itself and shows as a reparse point; where the system opens the
// link's target instead (Wine), the handle's place gives the link away.
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/win32/win32.h"

namespace win32 {

// How the adapter refuses a link where it may act on none.
// ERROR_STOPPED_ON_SYMLINK, which the headers here do not name.
inline constexpr DWORD kRefusedLink = 681;

// A folder held open against deletion and renaming, with the path the
// system gives it ("\\?\C:\...", any link above it resolved).
struct HeldFolder {
  UniqueFile handle;
  std::wstring path;
};

// An entry of a held folder opened as itself, with what its handle tells:
// its attributes and how many names (hard links) its file has.
struct OpenedEntry {
  UniqueFile handle;
  DWORD attributes = 0;
  DWORD names = 0;

  [[nodiscard]] bool IsLink() const { return attributes & FILE_ATTRIBUTE_REPARSE_POINT; }
  [[nodiscard]] bool IsFolder() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
};

// Access for an entry that is looked into, if a folder, and deleted.
inline constexpr DWORD kWalkAccess =
    FILE_LIST_DIRECTORY | DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
// Access for a file that is only deleted, as DeleteFile asks for it.
inline constexpr DWORD kDeleteAccess = DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
// Others may read and write what is held, but not delete or rename it.
inline constexpr DWORD kHoldSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
inline constexpr DWORD kAllSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A full path split into its folder and last name; nullopt, with
// ERROR_INVALID_NAME, for a device ("NUL", "COM1") or a stream ("a.log:x").
struct FolderAndName {
  std::wstring folder;
  std::wstring name;
};
std::optional<FolderAndName> SplitLastName(const std::string& path, platform::SysError& error);

// The folder as the path names it, links on the way and at its end followed
// (an administrator's folder may lie behind a junction), held. A folder that
// is not there, or a file, is ERROR_PATH_NOT_FOUND.
std::optional<HeldFolder> HoldFolder(const std::wstring& path, platform::SysError& error);

// The entry name of the held folder, opened without following a link, and
// checked to be that entry on a disk: what is elsewhere (a link the system
// followed) is kRefusedLink, a device ERROR_INVALID_NAME.
std::optional<OpenedEntry> OpenEntry(const HeldFolder& folder, const std::wstring& name,
                                     DWORD access, DWORD sharing, platform::SysError& error);

// The entry name of the held folder as a folder of a walk: not a link, a
// folder (else ERROR_PATH_NOT_FOUND), held.
std::optional<HeldFolder> HoldEntryFolder(const HeldFolder& parent, const std::wstring& name,
                                          platform::SysError& error);

// Why an opened file may not be deleted on its handle: a link, a folder,
// a second name (a hard link), the read-only attribute. Nothing when it may.
std::optional<platform::SysError> RefusedAsFile(const OpenedEntry& entry);

// Deletes what the handle was opened on (it must carry DELETE access).
std::optional<platform::SysError> DeleteOnHandle(HANDLE handle);

// The names in a held folder (opened with FILE_LIST_DIRECTORY), "." and ".." left out.
std::optional<std::vector<std::wstring>> ListHeldFolder(const HeldFolder& folder,
                                                        platform::SysError& error);

// folder + "\" + name, for a folder path with or without its trailing separator.
std::wstring InFolder(const std::wstring& folder, const std::wstring& name);

}  // namespace win32
