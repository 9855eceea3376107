/*
 * Builds the texts of the switch and word problems and the usage line, each in the current
 * language by Txt; a message about a word appends it through EchoedWord. UsageMessage lists the
 * fixed switches, then one bracketed OptionUsage per application row in the rows' order.
 */
#include "ui/switch_messages.h"

#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "core/message_text.h"

std::string UnknownSwitchMessage(const std::string& word) {
  return Txt("不明なｽｲｯﾁです：", "Unknown switch: ") + EchoedWord(word);
}

std::string LogGivenTwiceMessage() {
  return Txt("ｽｲｯﾁ /log が複数指定されています。", "The switch /log is given more than once.");
}

std::string LogNamesNoFileMessage() {
  return Txt("/log: にﾌｧｲﾙが指定されていません。", "/log: names no file.");
}

std::string LogNotFullPathMessage(const std::string& path) {
  return Txt("ﾛｸﾞﾌｧｲﾙはﾄﾞﾗｲﾌﾞ名またはｻｰﾊﾞｰ名から始まるﾌﾙﾊﾟｽで指定してください：",
             "Name the log file by its full path, from a drive or a server: ") +
         EchoedWord(path);
}

std::string LogPathTooLongMessage(const std::string& path) {
  return Txt("ﾛｸﾞﾌｧｲﾙのﾊﾟｽが長すぎます：", "The path of the log file is too long: ") +
         EchoedWord(path);
}

std::string LogNotWritableMessage(const std::string& path) {
  return Txt("ﾛｸﾞﾌｧｲﾙに書き込めません：", "The log file cannot be written: ") + EchoedWord(path);
}

std::string NoTempFolderMessage() {
  return Txt("ﾛｸﾞﾌｧｲﾙを置く一時ﾌｫﾙﾀﾞがありません。",
             "There is no temporary folder for the log file.");
}

// Without option words the run would show the dialog, which needs a person, so /quiet is refused
// there.
std::string QuietNeedsOptionsMessage() {
  return Txt(
      "/quiet にはｱﾌﾟﾘｹｰｼｮﾝを指定するｵﾌﾟｼｮﾝが必要です。"
      "ｵﾌﾟｼｮﾝがなければﾀﾞｲｱﾛｸﾞを表示するしかありません。",
      "/quiet needs options that name the applications: "
      "without them only the dialog could be shown.");
}

std::string StatusTakesOptionsOnlyMessage(const std::string& word) {
  return Txt("/status にはｱﾌﾟﾘｹｰｼｮﾝを指定するｵﾌﾟｼｮﾝだけを指定できます：",
             "/status takes only options that name applications: ") +
         EchoedWord(word);
}

std::string NotUnderstoodMessage(const std::string& word) {
  return Txt("解釈できません：", "Not understood: ") + EchoedWord(word);
}

std::string NoApplicationNamedMessage() {
  return Txt("ｱﾌﾟﾘｹｰｼｮﾝが指定されていません。", "No application is named.");
}

std::string UsageMessage() {
  std::string options;
  for (const AppRow& row : AppRows()) options += " [" + OptionUsage(row) + "]";
  // With rows whose options are -W, which takes a folder, and -AF, the English line ends "[U |
  // U-All] [-W [FOLDER]] [-AF]".
  return Txt("使い方：", "Usage: ") + std::string("linkprep.exe [/quiet] [/log") +
         Txt("[:ﾊﾟｽ]", "[:PATH]") + "] [/status] [U | U-All]" + options;
}

std::string OptionUsage(const AppRow& row) {
  // Only rows with install information take the folder placeholder. This matches the words that
  // may follow such an option when installing.
  return row.option + std::string(row.installInfo ? Txt(" [ﾌｫﾙﾀﾞ]", " [FOLDER]") : "");
}
