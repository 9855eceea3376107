#include "ui/run_switches.h"

#include <cctype>
#include <optional>

#include "coordination/app_rows.h"
#include "core/path_text.h"
#include "core/run_log.h"
#include "core/run_started.h"
#include "core/unattended.h"
#include "platform/platform.h"
#include "ui/command_line.h"
#include "ui/switch_messages.h"
#include "ui/usage_help.h"

namespace {

constexpr const char* kLogFileName = "LinkPrep.log";
// What the system's file calls take without the long-path prefix, NUL excluded.
constexpr std::size_t kLongestPath = 259;

bool IsSwitch(const std::string& word) { return !word.empty() && word[0] == '/'; }

std::size_t SwitchCount(const std::vector<std::string>& words) {
  std::size_t count = 0;
  while (count + 1 < words.size() && IsSwitch(words[count + 1])) ++count;
  return count;
}

struct Switches {
  bool quiet = false;
  bool status = false;
  bool help = false;
  std::vector<std::optional<std::string>> logs;  // each /log given: its path, nullopt when none
  std::vector<std::string> problems;
};

void Read(const std::string& word, Switches& switches) {
  const std::string name = UpperCase(word);
  if (name == "/QUIET") {
    switches.quiet = true;
  } else if (name == "/STATUS") {
    switches.status = true;
  } else if (name == "/?" || name == "/HELP") {
    switches.help = true;
  } else if (name == "/LOG") {
    switches.logs.emplace_back(std::nullopt);
  } else if (name.starts_with("/LOG:")) {
    switches.logs.emplace_back(word.substr(5));
  } else {
    switches.problems.push_back(UnknownSwitchMessage(word));
  }
}

// A drive's root or a server's share; the device and long-path forms are
// for other purposes than a log.
bool IsFullPath(const std::string& path) {
  const bool fromDrive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                         path[1] == ':' && (path[2] == '\\' || path[2] == '/');
  const bool fromServer =
      path.size() > 2 && path.starts_with("\\\\") && path[2] != '?' && path[2] != '.';
  return fromDrive || fromServer;
}

// Its length as the system counts it, in UTF-16 units.
std::size_t SystemLength(const std::string& path) {
  std::size_t units = 0;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // each character starts once
    if (byte >= 0xF0) ++units;           // and beyond the first plane takes two units
  }
  return units;
}

// The log's path, or nullopt with the problem noted.
std::optional<std::string> LogPath(const std::optional<std::string>& given,
                                   std::vector<std::string>& problems) {
  if (!given) {
    const auto temp = sys().logOutput.TempFolder();
    if (!temp) problems.push_back(NoTempFolderMessage());
    if (!temp) return std::nullopt;
    return WithSeparator(*temp) + kLogFileName;
  }
  if (given->empty()) {
    problems.push_back(LogNamesNoFileMessage());
  } else if (!IsFullPath(*given)) {
    problems.push_back(LogNotFullPathMessage(*given));
  } else if (SystemLength(*given) > kLongestPath) {
    problems.push_back(LogPathTooLongMessage(*given));
  } else {
    return given;
  }
  return std::nullopt;
}

// The log's path as the switches give it; nullopt, with the problem noted, when none.
std::optional<std::string> GivenLogPath(const Switches& switches,
                                        std::vector<std::string>& problems) {
  if (switches.logs.empty()) return std::nullopt;
  if (switches.logs.size() > 1) {
    problems.push_back(LogGivenTwiceMessage());
    return std::nullopt;
  }
  return LogPath(switches.logs.front(), problems);
}

// Opened once everything else is judged: a run that cannot go on makes no
// file, and tells a log that is there already why it ended.
void StartLog(const std::string& path, std::vector<std::string>& problems) {
  const bool goesOn = problems.empty();
  if (!OpenRunLog(path, goesOn, RunStartedEntry()) && goesOn)
    problems.push_back(LogNotWritableMessage(path));
}

const AppRow* OptionRow(const std::string& word) {
  for (const AppRow& row : AppRows()) {
    if (UpperCase(word) == row.option) return &row;
  }
  return nullptr;
}

// The first word from first on that is neither an option nor, when
// installing, the folder that may follow -W, -E or -P; nullopt when none.
std::optional<std::string> NotAnOption(const std::vector<std::string>& words, std::size_t first,
                                       bool install) {
  for (std::size_t i = first; i < words.size(); ++i) {
    const AppRow* row = OptionRow(words[i]);
    if (!row) return words[i];
    const bool valueFollows = i + 1 < words.size() && !words[i + 1].starts_with('-');
    if (row->installInfo && install && valueFollows) ++i;
  }
  return std::nullopt;
}

// What is wrong with the command line's own words (from index 0 here) for
// these switches; nullopt when they can be carried out.
std::optional<std::string> WordsProblem(const std::vector<std::string>& words,
                                        const Switches& switches) {
  if (switches.status) {
    for (const std::string& word : words) {
      if (!OptionRow(word)) return StatusTakesOptionsOnlyMessage(word);
    }
    return std::nullopt;
  }
  const std::string first = words.empty() ? "" : words[0];
  const bool dialog = first.empty() || first == "A";
  if (dialog && switches.quiet) return QuietNeedsOptionsMessage();
  if (dialog || first == "U-All") {
    if (words.size() > 1) return NotUnderstoodMessage(words[1]);
    return std::nullopt;
  }
  const bool removal = first == "U";
  if (!removal && !first.starts_with('-')) return NotUnderstoodMessage(first);
  if (removal && words.size() < 2) return NoApplicationNamedMessage();
  if (const auto word = NotAnOption(words, removal ? 1 : 0, !removal)) {
    return NotUnderstoodMessage(*word);
  }
  return std::nullopt;
}

// Problems go where a person or a deployment tool will look: the log when
// there is one, and the console that started the run.
void Report(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) {
    LogLine(problem);
    text += problem + "\r\n";
  }
  // Without a console the log is the only place left.
  static_cast<void>(sys().logOutput.WriteToConsole(text + UsageMessage() + "\r\n"));
}

}  // namespace

bool ReadRunSwitches() {
  std::vector<std::string> words(2);
  ParseCommandLine(words);
  const std::size_t count = SwitchCount(words);
  if (count == 0) return true;
  UnattendedRun.switched = true;
  Switches switches;
  for (std::size_t i = 1; i <= count; ++i) Read(words[i], switches);
  std::vector<std::string> problems = switches.problems;
  const auto logPath = GivenLogPath(switches, problems);
  const std::vector<std::string> rest(words.begin() + 1 + static_cast<std::ptrdiff_t>(count),
                                      words.end());
  // The help stands for the whole run: the words after it are not carried out.
  const auto problem = switches.help ? std::nullopt : WordsProblem(rest, switches);
  if (problem) problems.push_back(*problem);
  if (logPath) StartLog(*logPath, problems);
  if (!problems.empty()) {
    Report(problems);
    NoteOutcome(RunOutcome::BadSwitches);
    return false;
  }
  UnattendedRun.quiet = switches.quiet;
  if (switches.help) {
    ShowHelp();
    return false;
  }
  UnattendedRun.status = switches.status;
  return true;
}

void DropSwitchWords(std::vector<std::string>& words) {
  const std::size_t count = SwitchCount(words);
  words.erase(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(count));
  if (words.size() < 2) words.resize(2);
}
