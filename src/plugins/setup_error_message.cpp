#include "plugins/setup_error_message.h"

#include "core/global_settings.h"
#include "platform/platform.h"

namespace {

std::string Japanese(bool ntFamily, const std::string& a, const std::string& f,
                     const std::string& o) {
  const std::string head = "VELTA/" + f + "の" + o + "に失敗しました。\r以下の点を確認してください。\r\r";
  if (!ntFamily) {
    return head + "  1)  " + a + " を終了しているか。\r" +
           "  2)  " + a + " がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能か。\r" +
           "  3)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在するか。";
  }
  return head + "  1)  ﾛｸﾞｲﾝしているﾕｰｻﾞには管理者権限があること。\r" +
         "  2)  " + a + " を終了していること。\r" +
         "  3)  " + a + " がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能であること。\r" +
         "  4)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在すること。\r\r" +
         "なお、管理者ﾕｰｻﾞで既に設定済みの場合は、このﾒｯｾｰｼﾞを無視してください。";
}

std::string English(bool ntFamily, const std::string& a, const std::string& f,
                    const std::string& o) {
  const std::string head = "VELTA/" + f + " " + o + " failed.\rPlease verify the following points:\r\r";
  if (!ntFamily) {
    return head + "  1)  " + a + " is not running.\r" +
           "  2)  The folder in which " + a + " is installed can be written in.\r" +
           "  3)  The file necessary for setup exists.";
  }
  return head + "  1)  The user who is logging in has the administrator authority.\r" +
         "  2)  " + a + " is not running.\r" +
         "  3)  The folder in which " + a + " is installed can be written in.\r" +
         "  4)  The file necessary for setup exists.\r\r" +
         "Disregard this message if administrator users have already set it up.";
}

}  // namespace

void MakeSetupErrorMessage(const std::string& application, const std::string& feature,
                           const std::string& operation, std::string& message) {
  const bool ntFamily = sys().osVersion.Get().platformId == platform::kPlatformWin32Nt;
  message = IsJapanese() ? Japanese(ntFamily, application, feature, operation)
                         : English(ntFamily, application, feature, operation);
}
