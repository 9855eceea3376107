#include "coordination/survey.h"

#include "core/file_exists.h"
#include "core/path_text.h"
#include "core/registry.h"
#include "platform/platform.h"
#include "coordination/components.h"
#include "core/global_settings.h"
#include "word/word_startup.h"

namespace {

constexpr long kProfileBuffer = 260;
constexpr const char* kPelixMenuItem = "VELTA:翻訳";

// A template in the Startup folder the installation would use, or in
// Word's option or installation Startup folder.
bool WordTemplatePresent() {
  return FileExists(WithSeparator(GetWordStartupPath()) + "VELTA130.dot") ||
         IsWordAddinInMachineStartup();
}

bool AcrobatPluginPresent() {
  const std::string& dir = GlobalSettings.AcrobatPluginDir;
  if (FileExists(dir + "\\VelAcroF.api")) return true;
  return IsAcrobatProductType() && FileExists(dir + "\\VELACRO.API");
}

// The word processor's menu file has a section per menu item; ours is the
// one whose ITEM begins with the product's entry.
bool PelixMenuHasOurItem() {
  std::string folder;
  if (!RegReadString(platform::kHkeyLocalMachine, "Software\\Meridon\\Pelix_Common\\PELIXOPT",
                     "Path", folder)) {
    return false;
  }
  const std::string ini = WithSeparator(folder) + "pelixapl.ini";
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

}  // namespace

void SurveyLinkedState() {
  auto& s = GlobalSettings;
  if (!s.WordVersion.empty()) s.WordLinked = WordTemplatePresent();
  if (!s.AcrobatVersion.empty() && AcrobatPluginPresent()) s.AcroLinked = true;
  if (!s.ReaderVersion.empty() && FileExists(s.ReaderPluginDir + "\\VELACRO.API")) {
    s.ReaderLinked = true;
  }
  if (!s.PelixVersion.empty() && PelixMenuHasOurItem()) s.PelixLinked = true;
}
