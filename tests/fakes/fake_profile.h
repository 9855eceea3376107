#pragma once
#include <string>

#include "fake_files.h"
#include "faults.h"
#include "platform/profile.h"

namespace fakes {

// INI files read from the file store the way GetPrivateProfileString reads
// them: through the same paths as every other file, a Unicode file by its
// byte-order mark and any other in the system's code page.
class FakeProfileFiles : public platform::ProfileFiles {
 public:
  FakeProfileFiles(Faults& faults, const FakeFileSystem& files, const unsigned& codePage)
      : faults_(faults), files_(files), codePage_(codePage) {}

  platform::ProfileRead ReadString(const std::string& section,
                                   const std::optional<std::string>& key,
                                   const std::string& defaultText, long bufferSize,
                                   const std::string& path) noexcept override;
  platform::ProfileRead ReadSectionNames(long bufferSize,
                                         const std::string& path) noexcept override;

 private:
  // The file's text as UTF-8; nullopt when there is no file to read.
  std::optional<std::string> Text(const std::string& path) const;

  Faults& faults_;
  const FakeFileSystem& files_;
  const unsigned& codePage_;
};

}  // namespace fakes
