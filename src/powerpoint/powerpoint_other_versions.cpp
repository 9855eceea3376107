#include "powerpoint/powerpoint_other_versions.h"

#include <array>
#include <optional>
#include <utility>

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"
#include "core/registry.h"
#include "core/titles.h"
#include "office/office_keys.h"
#include "office/other_versions.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "powerpoint/powerpoint_files.h"
#include "powerpoint/powerpoint_registration.h"

namespace {

constexpr std::size_t kExtensionLength = 4;  // ".PPA"

std::string QuestionText() {
  if (IsJapanese()) {
    return JoinLines({
        "VELTAの他のﾊﾞｰｼﾞｮﾝのPowerPoint連携機能が検出されました。",
        "",
        "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）",
    });
  }
  return JoinLines({
      "The VELTA PowerPoint coordinated function of other version was detected.",
      "",
      "Uninstall it? (Recommended to uninstall.)",
  });
}

// A name from the settings file must stay inside the folder, and below the
// key, it is looked for in.
bool IsPlainFileName(const std::string& name) {
  return name.size() > kExtensionLength && name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

// Another version's name may still lead to this version's add-in, by an
// alias of its folder or of its name. That file is never another's.
bool IsThisVersionsAddin(const std::string& path) {
  const std::string folder = path.substr(0, path.rfind('\\') + 1);
  return IsShippedPowerPointAddin(path) || sys().files.SameFile(path, folder + kPowerPointAddin);
}

// The copies an earlier version left, in the order they are searched.
std::array<std::optional<std::string>, 2> CopyPlaces(const std::string& fileName,
                                                     const std::string& versionFolder) {
  std::optional<std::string> installed;
  if (const auto folder = InstallRootFolder(GlobalSettings.PowerPointVersion, "PowerPoint")) {
    installed = *folder + fileName;
  }
  return {ProductDataCopy(fileName, versionFolder), installed};
}

}  // namespace

bool DetectOtherPowerPointVersions() {
  return DetectOtherVersions({3, ".PPA", kPowerPointAddin, FindOtherPowerPointAddin, QuestionText(),
                              InLanguage(kPowerPointTitle)});
}

std::int16_t FindOtherPowerPointAddin(const std::string& fileName, const std::string& versionFolder,
                                      bool checkOnly) {
  if (!IsPlainFileName(fileName)) return 0;
  std::int16_t result = 0;
  for (const auto& place : CopyPlaces(fileName, versionFolder)) {
    if (!place || !FileExists(*place) || IsThisVersionsAddin(*place)) continue;
    if (checkOnly) return 1;
    if (RecordFailure(sys().files.DeleteFile(*place))) result = -4;
  }
  const std::string addIns = PowerPointAddInsKey(GlobalSettings.PowerPointVersion);
  const std::string name = fileName.substr(0, fileName.size() - kExtensionLength);
  // Each hive's failures are told apart: the user's from -5 on, the machine's from -8.
  constexpr std::array<std::pair<std::uint32_t, std::int16_t>, 2> kHives{
      {{platform::kHkeyCurrentUser, -4}, {platform::kHkeyLocalMachine, -7}}};
  for (const auto& [hive, offset] : kHives) {
    if (!RegKeyExists(hive, addIns, name)) continue;
    if (checkOnly) return 1;
    const std::int16_t code = DeletePowerPointRegistration(hive, addIns, name);
    if (code != 0) return static_cast<std::int16_t>(code + offset);
  }
  return result;
}
