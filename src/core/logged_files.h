/*
 * LoggedFileSystem forwards every call to the file system it was built on. The five calls that
 * change the disk are defined in the .cpp and pass through its Logged helper. Lookups,
 * enumeration, drive and directory changes and path queries return the wrapped result directly and
 * write nothing.
 */
#pragma once
#include "platform/files.h"

// The file system of a logged run: each change the program makes or tries
// to make (copy, delete, new folder) is written to the log with its outcome;
// everything else passes straight through.
class LoggedFileSystem final : public platform::FileSystem {
 public:
  // Only a reference is kept, so the wrapped file system must outlive this object.
  explicit LoggedFileSystem(platform::FileSystem& files) : files_(files) {}

  platform::LookUp<std::uint32_t> FindEntry(const std::string& path) noexcept override {
    return files_.FindEntry(path);
  }
  bool SameFile(const std::string& first, const std::string& second) noexcept override {
    return files_.SameFile(first, second);
  }
  platform::FileResult PlaceCopy(const std::string& from, const std::string& to) noexcept override;
  platform::FileResult DeleteFile(const std::string& path) noexcept override;
  platform::FileResult DeleteFileBelow(const std::string& root,
                                       const std::string& below) noexcept override;
  platform::FileResult CreateFolder(const std::string& path) noexcept override;
  platform::LookUp<std::vector<platform::DirEntry>> Enumerate(
      const std::string& pattern) noexcept override {
    return files_.Enumerate(pattern);
  }
  platform::FileResult DeleteFolderTree(const std::string& path) noexcept override;
  // Changing the current drive or directory alters the process's state, yet it is forwarded
  // without a log line.
  platform::FileResult SetCurrentDrive(char letter) noexcept override {
    return files_.SetCurrentDrive(letter);
  }
  platform::FileResult SetCurrentDirectory(const std::string& path) noexcept override {
    return files_.SetCurrentDirectory(path);
  }
  std::string CurrentDirectory() noexcept override { return files_.CurrentDirectory(); }
  std::optional<std::string> FullPathName(const std::string& path) noexcept override {
    return files_.FullPathName(path);
  }
  std::string ProgramFolder() noexcept override { return files_.ProgramFolder(); }

 private:
  // The single delegate that every override calls.
  platform::FileSystem& files_;
};
