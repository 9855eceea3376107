/*
 * Passes DetectOtherVersions the Word details it needs to find other versions' templates. These
 * are the ".DOT" extension, this version's template name, a finder over the Startup folders, the
 * question to ask, and the Word title in the current language.
 */
#include "word/word_other_versions.h"

#include "core/global_settings.h"
#include "core/message_text.h"
#include "core/titles.h"
#include "office/other_versions.h"
#include "word/word_folders.h"
#include "word/word_startup.h"

namespace {

std::string QuestionText() {
  if (IsJapanese()) {
    return JoinLines({
        "VELTAの他のﾊﾞｰｼﾞｮﾝのWord連携機能が検出されました。",
        "",
        "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）",
    });
  }
  return JoinLines({
      "Another version of the VELTA Word coordinated function was detected.",
      "",
      "Uninstall it? (Recommended to uninstall.)",
  });
}

// Word's templates of other versions lie in the Startup folders, whatever the version.
std::int16_t FindInStartupFolders(const std::string& file, const std::string&, bool checkOnly) {
  // The folder argument is ignored because FindOtherWordAddin searches the option, user and
  // installation Startup folders itself. Its 1, 0 or -1 result is returned unchanged.
  return FindOtherWordAddin(file, checkOnly);
}

}  // namespace

bool DetectOtherWordVersions() {
  return DetectOtherVersions(
      {1, ".DOT", kWordTemplate, FindInStartupFolders, QuestionText(), InLanguage(kWordTitle)});
}
