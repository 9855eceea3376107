#include "office/other_versions.h"

#include "core/get_field.h"
#include "core/last_error.h"
#include "core/message_boxes.h"
#include "core/path_text.h"
#include "core/settings_file.h"
#include "core/user_folders.h"
#include "platform/message_box.h"

namespace {

constexpr long kQuestionStyle = platform::kMbYesNo | platform::kMbIconInformation;
constexpr const char* kThisVersion = "VELTA130";

bool ListsEveryApplication(const std::string& key) {
  return key == "VELTA50" || key == "VELTA60" || key == "VELTA70";
}

// The add-in file another version's key names; nullopt when it names none,
// or names this version's own add-in under whatever spelling.
std::optional<std::string> OtherAddin(const OtherVersionSearch& search, const std::string& key) {
  if (UpperCase(key) == kThisVersion) return std::nullopt;
  const auto value = ReadVidaString("Addin", key, "");
  if (value.count <= 0) return std::nullopt;
  std::string name = UpToNul(value.text);
  if (ListsEveryApplication(key)) name = GetField(search.listField, name, ",");
  if (name.empty()) return std::nullopt;
  const std::string file = name + search.extension;
  if (UpperCase(file) == UpperCase(search.ownFile)) return std::nullopt;
  return file;
}

// Only an explicit Yes removes anything: a box that failed is no consent.
bool UserAgrees(const OtherVersionSearch& search) {
  return ShowBox(search.question, kQuestionStyle, search.title) == platform::kIdYes;
}

std::size_t KeyEnd(const std::string& list, std::size_t position) {
  const auto end = list.find('\0', position);
  return end == std::string::npos ? list.size() : end;
}

}  // namespace

bool DetectOtherVersions(const OtherVersionSearch& search) {
  const auto keys = ReadVidaString("Addin", std::nullopt, "");
  const std::string list = keys.count > 0 ? keys.text : "";
  bool agreed = false;
  std::size_t position = 0;
  std::size_t end = KeyEnd(list, position);
  while (position < end) {
    const std::string key = list.substr(position, end - position);
    if (const auto file = OtherAddin(search, key)) {
      const std::string versionFolder = VersionFolderOf(key);
      if (!agreed && search.find(*file, versionFolder, true) == 1) {
        if (!UserAgrees(search)) break;
        agreed = true;
      }
      if (agreed) static_cast<void>(search.find(*file, versionFolder, false));
    }
    position = end + 1;
    end = KeyEnd(list, position);
  }
  ClearLastError();
  return true;
}

std::string VersionFolderOf(const std::string& key) {
  const std::size_t digitsAt = key.find("VELTAM") != std::string::npos ? 6 : 5;
  if (key.size() <= digitsAt + 1) return "";
  return key.substr(digitsAt, key.size() - digitsAt - 1) + ".0";
}

std::optional<std::string> ProductDataCopy(const std::string& file,
                                           const std::string& versionFolder) {
  const auto appData = ApplicationDataFolder();
  // The version comes from a key of the settings file, where nothing stops a
  // separator or a "..": a key that leads out of the product's data folder names no copy.
  if (!appData || !IsPlainFileName(versionFolder)) return std::nullopt;
  const char* product = file.find("VELTAM") != std::string::npos ? "RIVIREVE" : "VELTA";
  return *appData + "\\Meridon\\" + product + "\\" + versionFolder + "\\" + file;
}
