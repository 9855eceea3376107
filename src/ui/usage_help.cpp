/*
 * Builds the command-line help text and shows it. The text is a usage line followed by four
 * sections: arguments, options, switches and exit codes. Each section is a heading line followed
 * by indented entries made by Entry, and every line ends in CR LF. Each string is picked for the
 * current language through Txt, and ShowHelp sends the finished text to the console or, failing
 * that, to a message box.
 */
#include "ui/usage_help.h"

#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "core/message_boxes.h"
#include "core/titles.h"
#include "platform/platform.h"
#include "ui/form_design.h"
#include "ui/switch_messages.h"

namespace {

constexpr long kInformationStyle = 64;  // OK button, information icon

// One entry: what is typed, then what it does. No columns: a message box
// draws in a proportional font, where no tab stop lines the entries up.
std::string Entry(const std::string& typed, const std::string& what) {
  // For example, Entry("A", "opens the dialog after an automatic start") gives "  A: opens the
  // dialog after an automatic start\r\n" in English; the Japanese text uses the full-width colon
  // instead.
  return "  " + typed + Txt("：", ": ") + what + "\r\n";
}

// Untranslated words such as "A" and "U-All" are typed as they stand in either language; only
// their descriptions are translated.
std::string Arguments() {
  std::string text = Txt("引数：", "Arguments:") + std::string("\r\n");
  text += Txt("  引数がなければｾｯﾄｱｯﾌﾟ ﾀﾞｲｱﾛｸﾞを表示します。",
              "  Without arguments the set-up dialog opens.") +
          std::string("\r\n");
  text += Entry(
      "A", Txt("自動起動のあとにﾀﾞｲｱﾛｸﾞを表示します", "opens the dialog after an automatic start"));
  text +=
      Entry(Txt("ｵﾌﾟｼｮﾝ", "options"), Txt("指定したｱﾌﾟﾘｹｰｼｮﾝとの連携をﾀﾞｲｱﾛｸﾞなしでｾｯﾄｱｯﾌﾟします",
                                          "set up the applications they name, without the dialog"));
  text += Entry(Txt("U ｵﾌﾟｼｮﾝ", "U options"),
                Txt("指定したｱﾌﾟﾘｹｰｼｮﾝとの連携を解除します",
                    "remove the coordination of the applications they name"));
  text += Entry("U-All", Txt("すべてのﾕｰｻﾞｰのすべての連携を解除します（製品のｱﾝｲﾝｽﾄｰﾙ用）",
                             "removes every coordination of every user, for the product's "
                             "uninstaller"));
  return text;
}

std::string Options() {
  std::string text = Txt("ｵﾌﾟｼｮﾝ：", "Options:") + std::string("\r\n");
  // One entry per application row, in the order AppRows gives them, then the folder entry after
  // the last row.
  for (const AppRow& row : AppRows()) text += Entry(OptionUsage(row), AppName(row));
  text += Entry(Txt("ﾌｫﾙﾀﾞ", "FOLDER"), Txt("ｾｯﾄｱｯﾌﾟするときにｱﾄﾞｲﾝを置く専用のﾌｫﾙﾀﾞ",
                                            "a folder of its own for the add-in, when setting up"));
  return text;
}

// Switches are listed apart from arguments because they must come before them on the command line.
std::string Switches() {
  std::string text = Txt("ｽｲｯﾁ（引数の前に指定します）：", "Switches, before the arguments:") +
                     std::string("\r\n");
  text += Entry("/quiet", Txt("ｳｨﾝﾄﾞｳもﾒｯｾｰｼﾞも表示しません。応答は自動で選ばれ、ﾛｸﾞに記録されます",
                              "shows no window and no box; each answer is taken for you and "
                              "logged"));
  text += Entry(Txt("/log[:ﾊﾟｽ]", "/log[:PATH]"),
                Txt("ﾌﾙﾊﾟｽで指定したﾛｸﾞに追記します。/log だけなら一時ﾌｫﾙﾀﾞの LinkPrep.log",
                    "appends a log to PATH, a full path; /log alone: LinkPrep.log in the "
                    "temporary folder"));
  text += Entry("/status", Txt("各ｱﾌﾟﾘｹｰｼｮﾝの連携状態を報告します。何も変更しません",
                               "reports whether each application is coordinated; changes "
                               "nothing"));
  text += Entry("/? /help", Txt("このﾍﾙﾌﾟを表示します", "shows this help"));
  return text;
}

// The numbers here are only text: nothing in this function sets an exit code, so they must be kept
// in step by hand.
std::string ExitCodes() {
  std::string text =
      Txt("終了ｺｰﾄﾞ（ｽｲｯﾁを指定したとき）：", "Exit codes, when a switch is given:") +
      std::string("\r\n");
  text += Entry("0", Txt("完了。/status：指定したｱﾌﾟﾘｹｰｼｮﾝはすべて連携済み",
                         "done; /status: every application asked about is coordinated"));
  text += Entry("1", Txt("/status：連携していないｱﾌﾟﾘｹｰｼｮﾝがあります",
                         "/status: an application asked about is not coordinated"));
  text += Entry(
      "87", Txt("解釈できないｽｲｯﾁまたはｵﾌﾟｼｮﾝ", "switches or options that cannot be understood"));
  text += Entry("1602", Txt("製品のｱﾌﾟﾘｹｰｼｮﾝが実行中のため U-All を中止しました",
                            "U-All stopped: a product application is running"));
  text += Entry("1603", Txt("要求された処理が失敗しました", "a requested operation failed"));
  text +=
      Entry("1618", Txt("このﾌﾟﾛｸﾞﾗﾑが既に実行中です", "another copy of the program is running"));
  return text;
}

}  // namespace

std::string HelpMessage() {
  // The double break ends the usage line and leaves one blank line after it. Each section already
  // ends with CR LF, so the sections follow one another with no blank line between them.
  std::string help =
      UsageMessage() + "\r\n\r\n" + Arguments() + Options() + Switches() + ExitCodes();
  // The two characters cut here are always CR LF, because ExitCodes ends with an Entry.
  help.resize(help.size() - 2);  // the last line's break: a box's text ends without one
  return help;
}

void ShowHelp() {
  const std::string help = HelpMessage();
  // The break taken off in HelpMessage is put back for the console. Only when the console write
  // reports failure does the box below appear.
  if (sys().logOutput.WriteToConsole(help + "\r\n")) return;
  // The answer is OK whatever closed the box.
  static_cast<void>(ShowBox(help, kInformationStyle, ApplicationTitle()));
}
