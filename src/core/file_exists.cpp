/*
 * Classifies a path as a present ordinary file, absent, or unknown when the look-up itself failed;
 * hidden, system and directory entries count as absent.
 */
#include "core/file_exists.h"

#include "platform/platform.h"

Presence FilePresence(const std::string& path) {
  const auto attributes = sys().files.FindEntry(path);
  if (attributes.failed()) return Presence::Unknown;
  constexpr std::uint32_t kNotAFile =
      platform::kAttrHidden | platform::kAttrSystem | platform::kAttrDirectory;
  return attributes && (*attributes & kNotAFile) == 0 ? Presence::Present : Presence::Absent;
}

bool FileExists(const std::string& path) { return FilePresence(path) == Presence::Present; }
