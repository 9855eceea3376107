/*
 * Builds the failure message for a plug-in set-up. MakeSetupErrorMessage reads the platform id
 * from the system and the language from the settings, then passes application, feature and
 * operation to Japanese or English. Each of those picks a shorter list of checks for a system
 * outside the NT family, and a longer list with administrator rights and a closing note for the NT
 * family. Both hand their lines to JoinWithCr.
 */
#include "plugins/setup_error_message.h"

#include <initializer_list>

#include "core/global_settings.h"
#include "platform/platform.h"

namespace {

// The lines joined by a lone CR: this message has always broken its lines so.
std::string JoinWithCr(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    // The CR goes before every line except the first, which is found by comparing addresses with
    // lines.begin(). Three lines give "a\rb\rc", with no CR at either end. An empty string still
    // counts as a line, and that is how the blank lines in the lists come out. An empty list gives
    // "".
    if (&line != lines.begin()) text += '\r';
    text += line;
  }
  return text;
}

std::string Japanese(bool ntFamily, const std::string& a, const std::string& f,
                     const std::string& o) {
  const std::string head = "VELTA/" + f + "の" + o + "に失敗しました。";
  // Outside the NT family there are three checks and no note about administrator rights.
  if (!ntFamily) {
    return JoinWithCr({head, "以下の点を確認してください。", "",
                       "  1)  " + a + " を終了しているか。",
                       "  2)  " + a + " がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能か。",
                       "  3)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在するか。"});
  }
  // The NT family adds the rights check as point 1, which moves the others down to 2–4. A blank
  // line then separates the final note.
  return JoinWithCr({head, "以下の点を確認してください。", "",
                     "  1)  ﾛｸﾞｲﾝしているﾕｰｻﾞには管理者権限があること。",
                     "  2)  " + a + " を終了していること。",
                     "  3)  " + a + " がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能であること。",
                     "  4)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在すること。", "",
                     "なお、管理者ﾕｰｻﾞで既に設定済みの場合は、このﾒｯｾｰｼﾞを無視してください。"});
}

// Follows Japanese line for line, so both languages give the same number of lines on each system
// family.
std::string English(bool ntFamily, const std::string& a, const std::string& f,
                    const std::string& o) {
  const std::string head = "VELTA/" + f + " " + o + " failed.";
  if (!ntFamily) {
    return JoinWithCr({head, "Please verify the following points:", "",
                       "  1)  " + a + " is not running.",
                       "  2)  The folder in which " + a + " is installed can be written in.",
                       "  3)  The file necessary for setup exists."});
  }
  return JoinWithCr({head, "Please verify the following points:", "",
                     "  1)  The user who is logging in has the administrator authority.",
                     "  2)  " + a + " is not running.",
                     "  3)  The folder in which " + a + " is installed can be written in.",
                     "  4)  The file necessary for setup exists.", "",
                     "Disregard this message if administrator users have already set it up."});
}

}  // namespace

void MakeSetupErrorMessage(const std::string& application, const std::string& feature,
                           const std::string& operation, std::string& message) {
  // Only the NT platform id selects the longer list; any other id gets the shorter one.
  const bool ntFamily = sys().osVersion.Get().platformId == platform::kPlatformWin32Nt;
  message = IsJapanese() ? Japanese(ntFamily, application, feature, operation)
                         : English(ntFamily, application, feature, operation);
}
