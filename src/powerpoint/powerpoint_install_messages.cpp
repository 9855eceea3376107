/*
 * Composes the messages shown when the add-in's installation fails, each in the language of the
 * settings. Some messages branch on IsJapanese and join whole line lists with JoinLines. Others
 * pick one sentence with Txt, and the registry failures pass that sentence through WithTerminated,
 * which appends a shared sentence saying the installation is stopped.
 */
#include "powerpoint/powerpoint_install_messages.h"

#include "core/global_settings.h"
#include "core/message_text.h"

namespace {

// The closing sentence of the registry failures.
std::string Terminated() {
  return Txt("VELTA/PowerPoint 連携翻訳のｲﾝｽﾄｰﾙを中止します。",
             "The installation of the VELTA/PowerPoint Translation will be terminated.");
}

// The failure line comes first and the closing sentence second. Both follow the same language
// setting, because both are chosen by Txt.
std::string WithTerminated(const char* japanese, const char* english) {
  return JoinLines({
      Txt(japanese, english),
      Terminated(),
  });
}

}  // namespace

// The version check itself is made by the caller, which refuses version numbers of 8 and below.
std::string PowerPointTooOldMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "VELTA/PowerPoint 連携翻訳を使用するには、PowerPoint2000 以降が必要です。",
        "お使いの PowerPoint のﾊﾞｰｼﾞｮﾝを確認してください。",
    });
  }
  return JoinLines({
      "PowerPoint2000 or later is necessary to use the VELTA/PowerPoint Translation.",
      "Please check the version of your PowerPoint.",
  });
}

std::string PowerPointAddinMissingMessage() {
  if (IsJapanese()) {
    return JoinLines({
        "ｲﾝｽﾄｰﾙに必要なﾌｧｲﾙが見つかりません。",
        "VELTA ﾕｰｻﾞｰｽﾞ･ｶﾞｲﾄﾞの手順に従って、ｲﾝｽﾄｰﾙを再実行してください。",
    });
  }
  return JoinLines({
      "Files necessary for installation cannot be found.",
      "Please reinstall following the steps in the VELTA Users Guide.",
  });
}

std::string PowerPointKeyNotCreatedMessage() {
  return WithTerminated("ﾚｼﾞｽﾄﾘｷｰの作成に失敗しました。", "Creation of the registry key failed.");
}

std::string PowerPointRegistrationNotCreatedMessage() {
  return WithTerminated("ﾚｼﾞｽﾄﾘ値の作成に失敗しました。", "Creation of the registry value failed.");
}

std::string PowerPointPathNotRegisteredMessage() {
  return WithTerminated("VELTA/PowerPoint 連携翻訳のﾊﾟｽの登録に失敗しました。",
                        "The registration of the installation pass of the VELTA/PowerPoint "
                        "Translation failed.");
}

std::string PowerPointAutoLoadNotSetMessage() {
  return WithTerminated("VELTA/PowerPoint 連携翻訳の設定に失敗しました。",
                        "The setting of the VELTA/PowerPoint Translation failed.");
}

// Unlike the registry key and value failures, this message has no closing sentence. The record is
// written only after registration has already succeeded.
std::string PowerPointRecordNotWrittenMessage() {
  return Txt("VELTA/PowerPoint 連携翻訳のｲﾝｽﾄｰﾙﾊﾟｽの登録に失敗しました。",
             "The registration of the installation pass of the VELTA/PowerPoint Translation "
             "failed.");
}

// ntFamily is never read, so the wording is the same on every system. The folder appears indented
// on the last line.
std::string PowerPointNoWritePermissionMessage(bool /*ntFamily*/, const std::string& folder) {
  if (IsJapanese()) {
    return JoinLines({
        "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/PowerPoint 連携翻訳をｲﾝｽﾄｰﾙ",
        "することができません。",
        "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator ",
        "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。",
        "  ﾌｫﾙﾀﾞ: " + folder,
    });
  }
  return JoinLines({
      "VELTA/PowerPoint Translation cannot be installed because you do not have "
      "write privileges ",
      "to the following folders.",
      "Please ask your system administrator to set the write privilege, ",
      "or re-login using the User ID of an Administrator or Power user, then "
      "reinstall.",
      "  Folder: " + folder,
  });
}

// The folder is not used, so the caller may pass "" when no full folder could be formed. The text
// only points the user to help.
std::string PowerPointInstallationFailedMessage(const std::string& /*folder*/) {
  if (IsJapanese()) {
    return JoinLines({
        "VELTA/PowerPoint 連携のｲﾝｽﾄｰﾙに失敗しました。",
        "ﾍﾙﾌﾟ「連携翻訳のｲﾝｽﾄｰﾙに関する注意」をご確認ください。",
    });
  }
  return JoinLines({
      "VELTA/PowerPoint Translation installation failed.",
      "Please refer to [Precaution on Installing Application Translation] in Help.",
  });
}
