/*
 * Tells whether an Office application of a given version is already running, by asking the
 * automation layer about its versioned class name, and builds the message telling the user to quit
 * it first.
 */
#include "office/app_running.h"

#include "core/classic_convert.h"
#include "core/global_settings.h"
#include "core/runtime_failure.h"
#include "platform/platform.h"

std::string AppRunningMessage(const std::string& a) {
  if (IsJapanese()) {
    return a + " が起動しているため、" + "VELTA/" + a + " 連携翻訳をｾｯﾄｱｯﾌﾟできませんでした。" +
           "\r\n" + a + " を終了してから、" + "VELTA/" + a + " 連携翻訳をｾｯﾄｱｯﾌﾟしてください。";
  }
  return "Unable to setup VELTA/" + a + " Application Translation " + "because " + a +
         " is running." + "\r\n" + "Exit " + a + " and set up VELTA/" + a +
         " Application Translation again. ";
}

bool IsAppRunning(const std::string& appName, const std::string& version, std::string& message) {
  // An empty version counts as not running and leaves message untouched.
  if (version.empty()) return false;
  try {
    // The version is converted to a whole number, so Excel at version 11 is looked for as
    // "Excel.Application.11"; a version that cannot be converted throws.
    const std::string className = appName + ".Application." + std::to_string(ToInteger16(version));
    if (!sys().automation.IsRunning(className)) return false;
  } catch (const RuntimeFailure&) {
    return false;  // a version that is no number cannot be running
  }
  message = AppRunningMessage(appName);
  return true;
}
