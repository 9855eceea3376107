#include "word/word_other_versions.h"

#include <optional>
#include <string>

#include "core/get_field.h"
#include "core/last_error.h"
#include "core/message_boxes.h"
#include "core/titles.h"
#include "platform/message_box.h"
#include "core/global_settings.h"
#include "core/settings_file.h"
#include "core/message_text.h"
#include "word/word_startup.h"

namespace {

constexpr long kQuestionStyle = platform::kMbYesNo | platform::kMbIconInformation;

platform::ProfileRead ReadAddinSection(const std::optional<std::string>& key) {
  return ReadVidaString("Addin", key, "");
}

// The template file of another version's key; nullopt when it names none.
std::optional<std::string> OtherTemplate(const std::string& key) {
  if (key == "VELTA130") return std::nullopt;
  const auto value = ReadAddinSection(key);
  if (value.count <= 0) return std::nullopt;
  std::string name = UpToNul(value.text);
  // These versions list their Word, Excel and PowerPoint add-ins together.
  if (key == "VELTA50" || key == "VELTA60" || key == "VELTA70") name = GetField(1, name, ",");
  if (name.empty()) return std::nullopt;
  return name + ".DOT";
}

std::string QuestionText() {
  if (IsJapanese()) {
    return JoinLines({"VELTAの他のﾊﾞｰｼﾞｮﾝのWord連携機能が検出されました。",
                      "",
                      "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）"});
  }
  return JoinLines({"Another version of the VELTA Word coordinated function was detected.",
                    "",
                    "Uninstall it? (Recommended to uninstall.)"});
}

bool UserAgreesToRemove() {
  const auto answer = ShowBox(QuestionText(), kQuestionStyle, AppTitle(AppKind::Word));
  return answer == platform::kIdYes;
}

std::size_t KeyEnd(const std::string& list, std::size_t position) {
  const auto end = list.find('\0', position);
  return end == std::string::npos ? list.size() : end;
}

}  // namespace

bool DetectOtherWordVersions() {
  const auto keys = ReadAddinSection(std::nullopt);
  const std::string list = keys.count > 0 ? keys.text : "";
  bool agreed = false;
  std::size_t position = 0;
  std::size_t end = KeyEnd(list, position);
  while (position < end) {
    if (const auto file = OtherTemplate(list.substr(position, end - position))) {
      if (!agreed && FindOtherWordAddin(*file, true) == 1) {
        // Only an explicit Yes removes anything: a box that failed is no consent.
        if (!UserAgreesToRemove()) break;
        agreed = true;
      }
      if (agreed) FindOtherWordAddin(*file, false);
    }
    position = end + 1;
    end = KeyEnd(list, position);
  }
  ClearLastError();
  return true;
}
