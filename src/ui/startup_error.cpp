/*
 * Shows a failed start to the user. The language is read again so the text follows Vida.ini, then
 * one box appears and the form is unloaded.
 */
#include "ui/startup_error.h"

#include <string>

#include "core/global_settings.h"
#include "core/message_boxes.h"
#include "core/settings_file.h"
#include "core/titles.h"
#include "platform/message_box.h"
#include "ui/frm_setup.h"

std::string StartupErrorMessage(const RuntimeFailure& failure) {
  const std::string text = Txt("連携翻訳のｾｯﾄｱｯﾌﾟでｴﾗｰが発生しました。",
                               "An error occurred during the setup of Application Translation.");
  // The failure {7, "Out of memory"} gives the second line "7 Out of memory".
  return text + "\r\n" + std::to_string(failure.number) + " " + failure.description;
}

void ShowStartupError(const RuntimeFailure& failure) {
  ReadLanguage();
  ShowBox(StartupErrorMessage(failure), platform::kMbIconExclamation, ApplicationTitle());
  UnloadFrmSetup();
}
