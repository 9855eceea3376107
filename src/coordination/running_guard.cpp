/*
 * Builds the warning shown before removal. Each row whose running name is set and whose runsNow
 * reports true joins a comma-joined list. The Outlook hint is added when any listed row allows it.
 * The box's answer is returned, and every text comes in both languages through Txt.
 */
#include "coordination/running_guard.h"

#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "core/message_boxes.h"
#include "core/titles.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace {

constexpr long kGuardStyle = 82226;
constexpr long kGuardHelpContext = 52330;

std::string GuardHead() {
  return Txt("以下の製品が起動中のため、連携翻訳機能をアンインストールできません。\r\n\r\n",
             "Because the following products are running, \r\n"
             "the coordinated translation functions will not be uninstalled.\r\n\r\n");
}

std::string GuardInstructions(bool outlookHint) {
  std::string text = Txt("対象製品を終了後、[再試行]ボタンを押してください。\r\n",
                         "Please quit the target products and push the [Retry] button.\r\n");
  if (outlookHint) {
    text +=
        Txt(" * Outlookのメール形式にWordが指定されいる場合は、Outlookも終了させてください。\r\n",
            " * When Word is specified for a mail form of Outlook, quit Outlook, too.\r\n");
  }
  text +=
      Txt("\r\nアンインストールを中止する場合は、[中止]ボタンを押してください。\r\n"
          "このままアンインストールを続ける場合は、[無視]ボタンを押してください。",
          "\r\nTo abort uninstallation, push the [Abort] button.\r\n"
          "To continue uninstallation, push the [Ignore] button.");
  return text;
}

// The running applications as the guard lists them: "  Word,  Excel".
class RunningList {
 public:
  // The separator goes before every name after the first: Add("Word"), then Add("Excel"), gives "
  // Word,  Excel".
  void Add(const std::string& name) {
    if (!text_.empty()) text_ += ",";
    text_ += "  " + name;
  }
  [[nodiscard]] bool Empty() const { return text_.empty(); }
  [[nodiscard]] const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

std::int16_t CheckRunningProducts() {
  RunningList running;
  bool outlookHint = false;
  for (const AppRow& row : AppRows()) {
    // The name is tested first, so a row without one (Reader, Pelix), whose runsNow is null, is
    // never called.
    if (!row.runningName || !row.runsNow()) continue;
    running.Add(row.runningName);
    outlookHint = outlookHint || row.outlookMayUseIt;
  }
  // Nothing runs, so no box appears; Ignore lets the removal go on as if the user had chosen it.
  if (running.Empty()) return platform::kIdIgnore;
  const std::string message =
      GuardHead() + running.Text() + "\r\n\r\n" + GuardInstructions(outlookHint);
  // The answer is the button pressed; the style and help context are passed as they stand.
  return ShowBoxWithHelp(message, kGuardStyle, ApplicationTitle(), App.HelpFile, kGuardHelpContext);
}
