/*
 * Reports each application's state. StateLine builds one row's line from its dialog name, option,
 * version and version name, and its component and coordination flags; LogApplications logs one
 * such line per row. ReportStatus writes every row's line and a verdict to the console and the
 * verdict to the log. It notes the not-coordinated outcome when an asked-about row is not
 * coordinated, then unloads the form.
 */
#include "ui/status_report.h"

#include <algorithm>

#include "coordination/app_rows.h"
#include "core/path_text.h"
#include "core/run_log.h"
#include "core/unattended.h"
#include "core/versions.h"
#include "platform/platform.h"
#include "ui/form_design.h"
#include "ui/frm_setup.h"

namespace {

std::string StateLine(const AppRow& row) {
  const auto& s = GlobalSettings;
  const std::string& version = s.*row.version;
  std::string line = AppName(row) + " (" + row.option + ")" + Txt("：", ": ");
  if (version.empty()) {
    line += Txt("未ｲﾝｽﾄｰﾙ", "not installed");
  } else {
    const std::string name = GetVersionName(static_cast<std::int16_t>(row.kind), version);
    line += Txt("ﾊﾞｰｼﾞｮﾝ ", "version ") + version + " (" + name + ")";
  }
  line += s.*row.component ? Txt("、ｺﾝﾎﾟｰﾈﾝﾄ ｲﾝｽﾄｰﾙ済み", ", component installed")
                           : Txt("、ｺﾝﾎﾟｰﾈﾝﾄ 未ｲﾝｽﾄｰﾙ", ", component not installed");
  line += s.*row.linked ? Txt("、連携済み", ", coordinated") : Txt("、未連携", ", not coordinated");
  return line;
}

// The rows the options name; every usable row when they name none.
std::vector<const AppRow*> AskedAbout(const std::vector<std::string>& words) {
  // Index 0 is skipped; with fewer than two words the range is empty.
  const auto first = words.size() > 1 ? words.begin() + 1 : words.end();
  // Empty words do not count, so a list padded with empty entries still means every usable row.
  const bool named =
      std::any_of(first, words.end(), [](const std::string& word) { return !word.empty(); });
  std::vector<const AppRow*> asked;
  for (const AppRow& row : AppRows()) {
    const bool byOption = std::any_of(
        first, words.end(), [&](const std::string& word) { return UpperCase(word) == row.option; });
    // Option words are compared in upper case against each row's option.
    if (named ? byOption : IsUsable(row)) asked.push_back(&row);
  }
  return asked;
}

std::string Verdict(const std::vector<const AppRow*>& asked) {
  if (asked.empty()) {
    return Txt("連携できるｱﾌﾟﾘｹｰｼｮﾝがありません。", "There is no application to coordinate.");
  }
  std::string missing;
  for (const AppRow* row : asked) {
    if (GlobalSettings.*row->linked) continue;
    if (!missing.empty()) missing += Txt("、", ", ");
    missing += AppName(*row);
  }
  if (missing.empty()) {
    return Txt("指定したｱﾌﾟﾘｹｰｼｮﾝはすべて連携済みです。",
               "Every application asked about is coordinated.");
  }
  return Txt("未連携：", "Not coordinated: ") + missing;
}

}  // namespace

void LogApplications() {
  for (const AppRow& row : AppRows()) LogEntry([&] { return StateLine(row); });
}

void ReportStatus(const std::vector<std::string>& words) {
  const auto asked = AskedAbout(words);
  std::string report;
  // Every row is listed, not only those asked about; the verdict concerns only the asked rows.
  for (const AppRow& row : AppRows()) report += StateLine(row) + "\r\n";
  const std::string verdict = Verdict(asked);
  report += verdict + "\r\n";
  LogLine(verdict);
  // Without a console the log and the exit code tell.
  static_cast<void>(sys().logOutput.WriteToConsole(report));
  // With no rows asked about, all_of is true, so the outcome stays unchanged even though the
  // verdict says there is nothing to coordinate.
  const bool allCoordinated = std::all_of(
      asked.begin(), asked.end(), [](const AppRow* row) { return GlobalSettings.*row->linked; });
  if (!allCoordinated) NoteOutcome(RunOutcome::NotCoordinated);
  UnloadFrmSetup();
}
