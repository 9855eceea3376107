#pragma once
#include <optional>
#include <string>

namespace platform {

// What a private-profile read stored: the number of characters the system
// reports and the buffer's text up to that count (NULs inside a key list kept).
struct ProfileRead {
  long count = 0;
  std::string text;
};

// Windows profile (INI) files, read only: the program never writes one.
class ProfileFiles {
 public:
  virtual ~ProfileFiles() = default;

  // Reads section/key of the file at path into a buffer of bufferSize
  // characters, falling back to defaultText; with no key, lists the section's
  // key names, each followed by a NUL, cut by the system to fit the buffer.
  virtual ProfileRead ReadString(const std::string& section, const std::optional<std::string>& key,
                                 const std::string& defaultText, long bufferSize,
                                 const std::string& path) noexcept = 0;
  // Lists the file's section names, each followed by a NUL, in a buffer of
  // bufferSize characters, cut by the system to fit.
  virtual ProfileRead ReadSectionNames(long bufferSize, const std::string& path) noexcept = 0;
};

}  // namespace platform
