#include "core/file_exists.h"

#include "platform/platform.h"

bool FileExists(const std::string& path) {
  const auto attributes = sys().files.FindEntry(path);
  constexpr std::uint32_t kNotAFile =
      platform::kAttrHidden | platform::kAttrSystem | platform::kAttrDirectory;
  return attributes && (*attributes & kNotAFile) == 0;
}
