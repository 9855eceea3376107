/*
 * Checks the failure text MakeSetupErrorMessage builds for a plug-in install or uninstall, with
 * the language taken from GlobalSettings.Lang and the form taken from the reported OS platform.
 */
#include "plugins/setup_error_message.h"

#include "machine_test.h"

namespace {

class SetupErrorMessageTest : public MachineTest {};

// Windows NT and later name administrator rights too; the lines break with a lone CR.
TEST_F(SetupErrorMessageTest, LongOnWindowsNtShortBeforeInEitherLanguage) {
  struct Case {
    const char* lang;
    std::uint32_t platformId;
    const char* application;
    const char* feature;
    const char* operation;
    const char* text;
  };
  // Only the exact code JPN gives Japanese; lowercase jpn and an empty Lang give English. On
  // kPlatformWin32Nt the text lists four points, the first about administrator rights, and ends
  // with a closing note; platformId 1 gives three points and no note.
  const Case cases[] = {
      {"JPN", platform::kPlatformWin32Nt, "Acrobat", "Acrobat連携", "ｲﾝｽﾄｰﾙ",
       "VELTA/Acrobat連携のｲﾝｽﾄｰﾙに失敗しました。\r"
       "以下の点を確認してください。\r"
       "\r"
       "  1)  ﾛｸﾞｲﾝしているﾕｰｻﾞには管理者権限があること。\r"
       "  2)  Acrobat を終了していること。\r"
       "  3)  Acrobat がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能であること。\r"
       "  4)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在すること。\r"
       "\r"
       "なお、管理者ﾕｰｻﾞで既に設定済みの場合は、このﾒｯｾｰｼﾞを無視してください。"},
      {"JPN", 1, "Adobe Reader/Acrobat Reader", "Acrobat連携(Reader)", "ｱﾝｲﾝｽﾄｰﾙ",
       "VELTA/Acrobat連携(Reader)のｱﾝｲﾝｽﾄｰﾙに失敗しました。\r"
       "以下の点を確認してください。\r"
       "\r"
       "  1)  Adobe Reader/Acrobat Reader を終了しているか。\r"
       "  2)  Adobe Reader/Acrobat Reader がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能か。\r"
       "  3)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在するか。"},
      {"", platform::kPlatformWin32Nt, "Acrobat", "Acrobat Translation", "Uninstall",
       "VELTA/Acrobat Translation Uninstall failed.\r"
       "Please verify the following points:\r"
       "\r"
       "  1)  The user who is logging in has the administrator authority.\r"
       "  2)  Acrobat is not running.\r"
       "  3)  The folder in which Acrobat is installed can be written in.\r"
       "  4)  The file necessary for setup exists.\r"
       "\r"
       "Disregard this message if administrator users have already set it up."},
      {"jpn", 1, "Adobe Reader/Acrobat Reader", "Acrobat Translation (Reader)", "Install",
       "VELTA/Acrobat Translation (Reader) Install failed.\r"
       "Please verify the following points:\r"
       "\r"
       "  1)  Adobe Reader/Acrobat Reader is not running.\r"
       "  2)  The folder in which Adobe Reader/Acrobat Reader is installed can be written in.\r"
       "  3)  The file necessary for setup exists."},
  };
  for (const Case& c : cases) {
    GlobalSettings.Lang = c.lang;
    machine.osVersion.info.platformId = c.platformId;
    // The message starts as other text, so a correct result shows the call replaces it whole
    // rather than appending.
    std::string message = "before";
    // Application, feature and operation are placed into the text as given; the caller passes them
    // already in the chosen language.
    MakeSetupErrorMessage(c.application, c.feature, c.operation, message);
    EXPECT_EQ(message, c.text);
  }
}

}  // namespace
