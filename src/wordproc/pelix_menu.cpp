#include "wordproc/pelix_menu.h"

#include <optional>

#include "core/folder_setting.h"
#include "platform/platform.h"

namespace {

constexpr long kProfileBuffer = 260;
constexpr const char* kPelixMenuItem = "VELTA:翻訳";

}  // namespace

// The menu file has a section per menu item, read name by name from a list
// the system cuts at the buffer's size.
bool IsPelixMenuItemInPlace() {
  const auto stored = RegReadFolder(platform::kHkeyLocalMachine,
                                    "Software\\Meridon\\Pelix_Common\\PELIXOPT", "Path");
  // A setting that names no folder has no menu file: none at the root of a drive.
  const auto folder = stored ? FullFolder(*stored) : std::nullopt;
  if (!folder) return false;
  const std::string ini = *folder + "\\pelixapl.ini";
  auto& profile = sys().profile;
  const auto sections = profile.ReadSectionNames(kProfileBuffer, ini);
  if (sections.count < 1) return false;
  const std::string& list = sections.text;
  for (std::size_t at = 0; at < list.size() && list[at] != '\0';) {
    const std::string section = list.substr(at, list.find('\0', at) - at);
    at += section.size() + 1;
    const auto item = profile.ReadString(section, "ITEM", "", kProfileBuffer, ini);
    if (item.count <= 0) continue;
    const std::string text = item.text.substr(0, item.text.find('\0'));
    if (text.rfind(kPelixMenuItem, 0) == 0) return true;
  }
  return false;
}
