#pragma once
#include <map>
#include <string>

#include "faults.h"
#include "platform/profile.h"

namespace fakes {

// INI files held as text, read the way GetPrivateProfileString reads them.
class FakeProfileFiles : public platform::ProfileFiles {
 public:
  explicit FakeProfileFiles(const Faults& faults) : faults_(faults) {}

  void Write(const std::string& path, const std::string& content) { files_[Folded(path)] = content; }
  void Remove(const std::string& path) { files_.erase(Folded(path)); }

  platform::ProfileRead ReadString(const std::string& section,
                                   const std::optional<std::string>& key,
                                   const std::string& defaultText, long bufferSize,
                                   const std::string& path) noexcept override;
  platform::ProfileRead ReadSectionNames(long bufferSize,
                                         const std::string& path) noexcept override;

 private:
  const Faults& faults_;
  std::map<std::string, std::string> files_;
};

}  // namespace fakes
