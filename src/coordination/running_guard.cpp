#include "coordination/running_guard.h"

#include "core/message_boxes.h"
#include "office/app_running.h"
#include "core/titles.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "core/global_settings.h"

namespace {

constexpr long kGuardStyle = 82226;
constexpr long kGuardHelpContext = 52330;

std::string GuardHead() {
  return Txt("以下の製品が起動中のため、連携翻訳機能をアンインストールできません。\r\n\r\n",
             "Because the following products are running, \r\n"
             "the coordinated translation functions will not be uninstalled.\r\n\r\n");
}

std::string GuardInstructions(bool wordRunning) {
  std::string text = Txt("対象製品を終了後、[再試行]ボタンを押してください。\r\n",
                         "Please quit the target products and push the [Retry] button.\r\n");
  if (wordRunning) {
    text += Txt(" * Outlookのメール形式にWordが指定されいる場合は、Outlookも終了させてください。\r\n",
                " * When Word is specified for a mail form of Outlook, quit Outlook, too.\r\n");
  }
  text += Txt("\r\nアンインストールを中止する場合は、[中止]ボタンを押してください。\r\n"
              "このままアンインストールを続ける場合は、[無視]ボタンを押してください。",
              "\r\nTo abort uninstallation, push the [Abort] button.\r\n"
              "To continue uninstallation, push the [Ignore] button.");
  return text;
}

// The running applications as the guard lists them: "  Word,  Excel".
class RunningList {
 public:
  void Add(const std::string& name) {
    if (!text_.empty()) text_ += ",";
    text_ += "  " + name;
  }
  bool Empty() const { return text_.empty(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

bool OfficeRunning(const char* name, const std::string& version, bool linked) {
  std::string scratch;
  return !version.empty() && linked && IsAppRunning(name, version, scratch);
}

}  // namespace

std::int16_t CheckRunningProducts() {
  const auto& s = GlobalSettings;
  RunningList running;
  const bool wordRunning = OfficeRunning("Word", s.WordVersion, s.WordLinked);
  if (wordRunning) running.Add("Word");
  if (OfficeRunning("Excel", s.ExcelVersion, s.ExcelLinked)) running.Add("Excel");
  if (OfficeRunning("PowerPoint", s.PowerPointVersion, s.PowerPointLinked)) {
    running.Add("PowerPoint");
  }
  if (!s.AcrobatVersion.empty() && (s.AcroLinked || s.ReaderLinked) &&
      sys().windowing.FindWindowByClass("AdobeAcrobat")) {
    running.Add("Acrobat / Reader");
  }
  if (running.Empty()) return platform::kIdIgnore;
  const std::string message = GuardHead() + running.Text() + "\r\n\r\n" + GuardInstructions(wordRunning);
  return ShowBoxWithHelp(message, kGuardStyle, ApplicationTitle(), App.HelpFile, kGuardHelpContext);
}
