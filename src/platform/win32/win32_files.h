/*
 * Declares the Windows file system behind the platform interface, whose methods never throw, and
 * the free helper that finds the running program's folder, which ProgramFolder returns as UTF-8.
 */
#pragma once
#include "platform/files.h"

namespace win32 {

class Win32FileSystem final : public platform::FileSystem {
 public:
  platform::LookUp<std::uint32_t> FindEntry(const std::string& path) noexcept override;
  // True only when both paths open and name the same file on one volume.
  bool SameFile(const std::string& first, const std::string& second) noexcept override;
  platform::FileResult PlaceCopy(const std::string& from, const std::string& to) noexcept override;
  platform::FileResult DeleteFile(const std::string& path) noexcept override;
  platform::FileResult DeleteFileBelow(const std::string& root,
                                       const std::string& below) noexcept override;
  platform::FileResult CreateFolder(const std::string& path) noexcept override;
  platform::LookUp<std::vector<platform::DirEntry>> Enumerate(
      const std::string& pattern) noexcept override;
  platform::FileResult DeleteFolderTree(const std::string& path) noexcept override;
  // Takes only the drive letter, such as 'D', not a path.
  platform::FileResult SetCurrentDrive(char letter) noexcept override;
  platform::FileResult SetCurrentDirectory(const std::string& path) noexcept override;
  std::string CurrentDirectory() noexcept override;
  std::optional<std::string> FullPathName(const std::string& path) noexcept override;
  std::string ProgramFolder() noexcept override;
};

// The folder that holds the running program's file, without a trailing backslash.
std::wstring RunningProgramFolder();

}  // namespace win32
