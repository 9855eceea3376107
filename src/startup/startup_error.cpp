/*
 * Shows a start-up failure in one exclamation box under the application title, then unloads the
 * setup dialog. ReadLanguage runs again first, so Txt and ApplicationTitle follow the language
 * setting even if the failure struck before it was applied.
 */
#include "startup/startup_error.h"

#include <string>

#include "dialog/frm_setup.h"
#include "dialog/titles.h"
#include "platform/platform.h"
#include "startup/global_settings.h"
#include "startup/settings_file.h"

void ShowStartupError(const RuntimeFailure& failure) {
  ReadLanguage();
  const std::string title = ApplicationTitle();
  const std::string text = Txt("連携翻訳のｾｯﾄｱｯﾌﾟでｴﾗｰが発生しました。",
                               "An error occurred during the setup of Application Translation.");
  const std::string message =
      text + "\r\n" + std::to_string(failure.number) + " " + failure.description;
  sys().messageBoxes.Show(message, title, platform::kMbIconExclamation, "", 0);
  UnloadFrmSetup();
}
