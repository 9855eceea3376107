#include "ui/command_line.h"

#include <cmath>

#include "coordination/app_rows.h"
#include "coordination/remove_all.h"
#include "coordination/running_guard.h"
#include "core/global_settings.h"
#include "core/message_boxes.h"
#include "core/path_text.h"
#include "core/product.h"
#include "core/registry.h"
#include "core/titles.h"
#include "core/unattended.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/frm_setup.h"

namespace {

constexpr std::intptr_t kTopmost = -1;
constexpr std::uint32_t kShowWithoutMoving = 0x43;
constexpr long kInstallFailureStyle = platform::kMbHelp | platform::kMbIconExclamation;
constexpr long kInstallFailureHelpContext = 50311;

// Marks the rows the options name, taking the folder that may follow -W, -E
// or -P when installing. The marks are by row, so a repeated option counts once.
std::vector<bool> ParseOptions(const std::vector<std::string>& words, std::size_t first,
                               bool install) {
  const auto rows = AppRows();
  std::vector<bool> marked(rows.size(), false);
  for (const AppRow& row : rows) {
    if (row.installInfo) GlobalSettings.*row.installInfo = "";
  }
  for (std::size_t i = first; i < words.size(); ++i) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (UpperCase(words[i]) != rows[r].option) continue;
      marked[r] = true;
      const bool valueFollows = i + 1 < words.size() && words[i + 1].rfind('-', 0) != 0;
      if (rows[r].installInfo && install && valueFollows)
        GlobalSettings.*rows[r].installInfo = words[++i];
      break;
    }
  }
  return marked;
}

void RunSilently(const std::vector<std::string>& words, std::size_t first, bool install) {
  GlobalSettings.CmdLineMode = true;
  const std::vector<bool> marked = ParseOptions(words, first, install);
  const auto rows = AppRows();
  std::string message;  // one message string serves every call
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (!marked[r] || rows[r].entry(install, message)) continue;
    if (install) {
      ShowBoxWithHelp(message, kInstallFailureStyle, InLanguage(*rows[r].title), App.HelpFile,
                      kInstallFailureHelpContext);
    } else {
      ShowBox(message, platform::kMbIconExclamation, InLanguage(*rows[r].title));
    }
  }
  UnloadFrmSetup();
}

void ShowDialog() {
  if (!frmSetup().InitDialog()) {
    UnloadFrmSetup();
    return;
  }
  // The form is made hidden: one that cannot be raised is still shown, or
  // nobody could ever close it and the program would wait for ever.
  if (!SetFormTopmost(frmSetup(), kTopmost, kShowWithoutMoving))
    sys().formHost.SetVisible("", true);
}

void RemoveAll() {
  std::int16_t answer;
  do {
    answer = CheckRunningProducts();
  } while (answer == platform::kIdRetry);
  // Only Ignore, or nothing running, lets the removal go on: a guard box that
  // could not be shown (answer 0) was seen by nobody, and is no consent.
  const bool goOn = answer == platform::kIdIgnore;
  if (!goOn) NoteOutcome(RunOutcome::Stopped);
  // The uninstaller's result is written once, as what happens: a "0" written
  // first could stay behind a stop. It is a courtesy: nobody is told when it
  // cannot be written.
  const std::string key = std::string(kProductVersionKey) + "\\LINKPREP";
  if (RegCreateSubKey(platform::kHkeyCurrentUser, kProductVersionKey, "LINKPREP")) {
    static_cast<void>(
        RegWriteString(platform::kHkeyCurrentUser, key, "ReturnNo", goOn ? "0" : "-1"));
  }
  if (goOn) {
    GlobalSettings.RemoveAllMode = true;
    RemoveAllCoordinations();
  }
  UnloadFrmSetup();
}

}  // namespace

std::int16_t ParseCommandLine(std::vector<std::string>& words) {
  const std::string line = sys().processes.CommandLineArguments();
  if (words.empty()) words.resize(1);  // a blank quoted before any word goes to entry 0
  std::size_t n = 0;
  bool inWord = false;
  bool inQuotes = false;
  for (const char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c != ' ' && c != '\t') {
      if (!inWord) {
        ++n;
        inWord = true;
        words.resize(std::max(words.size(), n + 1));
        words[n] = "";
      }
      words[n] += c;
    } else if (inQuotes) {
      words[n] += c;
    } else {
      inWord = false;
    }
  }
  return static_cast<std::int16_t>(n);
}

void ExecCommandLine(std::vector<std::string>& words) {
  const std::string& first = words.size() > 1 ? words[1] : "";
  if (first.empty()) return ShowDialog();
  if (first == "A") {
    GlobalSettings.AutoStarted = true;
    return ShowDialog();
  }
  if (first == "U-All") return RemoveAll();
  if (first == "U") return RunSilently(words, 2, false);
  if (first[0] == '-') return RunSilently(words, 1, true);
  UnloadFrmSetup();
}

bool SetFormTopmost(FrmSetup& form, std::intptr_t insertAfter, std::uint32_t flags) {
  auto& windowing = sys().windowing;
  const auto [twipsX, twipsY] = windowing.TwipsPerPixel();
  const platform::FormPlacement at = sys().formHost.Placement();
  const auto pixels = [](int twips, int perPixel) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / perPixel));
  };
  return windowing.SetWindowPos(form.hWnd(), insertAfter, pixels(at.left, twipsX),
                                pixels(at.top, twipsY), pixels(at.width, twipsX),
                                pixels(at.height, twipsY), flags);
}
