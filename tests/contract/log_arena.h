#pragma once
// The machine a log-output contract case runs on: the fake in the unit
// suite, the real system in the win32 suite.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/log_output.h"

namespace contract {

class LogArena {
 public:
  virtual ~LogArena() = default;

  // An empty folder the case works in, its full path without a trailing separator.
  virtual const std::string& Root() const = 0;
  virtual platform::LogOutput& Output() = 0;
  // Set-up with full paths.
  virtual void AddFolder(const std::string& path) = 0;
  virtual void AddFile(const std::string& path, const std::string& bytes,
                       std::uint32_t attributes = platform::kAttrArchive) = 0;
  // A second name for an existing file.
  virtual void AddHardLink(const std::string& path, const std::string& existing) = 0;
  // A symbolic link at path to the file target.
  virtual void AddFileLink(const std::string& path, const std::string& target) = 0;
  // The bytes of the file at path, looked at past the adapter; nullopt when
  // there is no file there.
  virtual std::optional<std::string> Content(const std::string& path) = 0;
};

std::unique_ptr<LogArena> MakeLogArena();

}  // namespace contract
