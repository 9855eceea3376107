#include "judge.h"

#include <algorithm>
#include <map>

#include "fixture_places.h"
#include "platform/message_box.h"
#include "telling.h"

namespace sweep {

namespace {

constexpr int kExitFailed = 1603;
constexpr int kExitStopped = 1602;
constexpr int kExitBadSwitches = 87;
constexpr int kExitAnotherCopy = 1618;

// An entry as a message shows it.
std::string Shown(const Entry& entry) {
  if (!entry) return "nothing";
  std::string text;
  for (const char c : *entry) {
    if (c == '\0') {
      text += "\\0";
    } else if (c == '\r' || c == '\n') {
      text += ' ';
    } else {
      text += c;
    }
  }
  return text.size() > 90 ? text.substr(0, 90) + "..." : text;
}

std::string AsLeft(const std::string& key, const MachineState& after) {
  return key + " as " + Shown(EntryAt(after, key));
}

bool Failed(const RunResult& run, fakes::Operation operation) {
  return std::any_of(run.failed.begin(), run.failed.end(),
                     [&](const fakes::Call& call) { return call.operation == operation; });
}

// What changed beyond the product's own places, and what no run may leave at
// them, whether it did its work or stopped.
void JudgeChanges(const RunResult& run, Judgement& j) {
  for (const std::string& key : Changed(run.before, run.after)) {
    if (IsBesideProgram(key)) {
      j.problems.push_back("changed " + key + " beside the program");
    } else if (key.rfind("running:", 0) == 0) {
      // An application that refused to quit is left as it is: the program
      // asked, and has no other way to end it.
      if (!Failed(run, fakes::Operation::AutomationQuit)) {
        j.problems.push_back("left " + key.substr(8) + " running");
      }
    } else if (!run.done.Find(key)) {
      j.problems.push_back("changed " + AsLeft(key, run.after) + ", which is not the product's");
    }
  }
  for (const Place& place : run.done.Places()) {
    const Place* stopped = run.stopped.Find(place.key);
    if (!LeftAsAnyRun(place, run.before, run.after) &&
        !(stopped && LeftAsAnyRun(*stopped, run.before, run.after))) {
      j.problems.push_back("left " + AsLeft(place.key, run.after) + ", which no run may");
    }
  }
}

// Another version's add-ins go only when the user said Yes to the question
// about them; a quiet run answers Yes by rule, and logs it.
void JudgeConsent(const EntryOperation& entry, const RunResult& run, Judgement& j) {
  for (const Place& place : run.done.Places()) {
    if (!place.needsConsent || !EntryAt(run.before, place.key) || EntryAt(run.after, place.key))
      continue;
    const bool asked = std::any_of(run.shown.begin(), run.shown.end(), [&](const auto& box) {
      return IsQuestionStyle(box.style) && AppOfTitle(box.title) == place.app;
    });
    if (!entry.quiet && !asked) j.problems.push_back("took " + place.key + " away unasked");
  }
}

// A box the fault-free run did not show tells of a failure, in the failing
// application's words under its title, or of the start-up error; the guard's
// question and the other versions' questions may come and go with the faults.
void JudgeBoxes(const EntryOperation& entry, const RunResult& run, const RunResult& clean,
                Judgement& j) {
  std::multiset<std::string> seen;
  for (const auto& box : clean.shown) seen.insert(box.title + "\n" + box.text);
  std::vector<fakes::FakeMessageBoxes::Box> boxes = run.shown;
  boxes.insert(boxes.end(), run.unshown.begin(), run.unshown.end());
  for (const auto& box : boxes) {
    const auto same = seen.find(box.title + "\n" + box.text);
    if (same != seen.end()) {
      seen.erase(same);
      continue;
    }
    const auto app = AppOfTitle(box.title);
    if (IsFailureStyle(box.style)) {
      if (app && IsFailureText(*app, entry.install, box.text)) {
        j.failuresTold.insert(*app);
      } else if (box.title == ProgramTitle() && IsStartupErrorText(box.text)) {
        j.toldAll = true;
      } else {
        j.problems.push_back("told a failure under \"" + box.title +
                             "\" in words not its own: " + Shown(box.text));
      }
    } else if (!(IsQuestionStyle(box.style) && app) &&
               (box.style & 0xF) != platform::kMbAbortRetryIgnore) {
      j.problems.push_back("showed \"" + box.title + "\" (style " + std::to_string(box.style) +
                           "), which tells of no failure: " + Shown(box.text));
    }
  }
}

// A guard nobody saw gave no consent: the removal must not go on.
bool GuardUnseen(const RunResult& run) {
  return std::any_of(run.unshown.begin(), run.unshown.end(), [](const auto& box) {
    return (box.style & 0xF) == platform::kMbAbortRetryIgnore;
  });
}

void JudgeTelling(const EntryOperation& entry, const RunResult& run, const RunResult& clean,
                  Judgement& j) {
  JudgeBoxes(entry, run, clean, j);
  const Outcome& outcome = run.outcome;
  switch (entry.telling) {
    case Telling::Result:
      if (outcome.done) break;
      if (IsFailureText(*entry.app, entry.install, outcome.message)) {
        j.failuresTold.insert(*entry.app);
      } else {
        j.problems.push_back("failed (" + outcome.how + ") without " + NameOf(*entry.app) +
                             "'s failure text");
      }
      break;
    case Telling::Boxes:
      // A copy that cannot make its single-instance mutex takes another copy
      // to be running, and ends without a word as a second copy does.
      j.stopped = Failed(run, fakes::Operation::WindowingCreateMutex);
      break;
    case Telling::ExitCode:
      if (outcome.exitCode == kExitFailed) {
        j.toldAll = true;
      } else if ((outcome.exitCode == kExitStopped && !entry.install) ||
                 outcome.exitCode == kExitBadSwitches || outcome.exitCode == kExitAnotherCopy) {
        // The guard stopped the removal, or the run was refused before its work.
        j.stopped = true;
      } else if (outcome.exitCode != 0) {
        j.problems.push_back("ended with exit code " + std::to_string(outcome.exitCode));
      }
      break;
  }
  if (GuardUnseen(run) && !j.stopped) {
    j.problems.push_back("went on after the running-application guard's box could not be shown (" +
                         outcome.how + ")");
  }
}

// The look-ups that find an application: its installation key, and a reader's program file.
bool DiscoveryFailed(const RunResult& run, AppKind app) {
  struct Finding {
    AppKind app;
    const char* product;  // in the key's path
    const char* key;      // the key that tells where it is installed
    const char* folder;   // a reader's folder as that key names it, made full
    const char* programFile;
  };
  static constexpr Finding kFindings[] = {
      {AppKind::Word, "\\word\\", "\\installroot", nullptr, nullptr},
      {AppKind::Excel, "\\excel\\", "\\installroot", nullptr, nullptr},
      {AppKind::PowerPoint, "\\powerpoint\\", "\\installroot", nullptr, nullptr},
      {AppKind::Acrobat, "\\adobe acrobat\\", "\\installpath", layout::kAcrobatFolder,
       "\\acrobat.exe"},
      {AppKind::Reader, "\\acrobat reader\\", "\\installpath", layout::kReaderFolder,
       "\\acrord32.exe"},
      {AppKind::Pelix, "\\pelix\\", "\\apppath", nullptr, nullptr},
  };
  const auto finding = std::find_if(std::begin(kFindings), std::end(kFindings),
                                    [&](const Finding& f) { return f.app == app; });
  const auto endsWith = [](const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  return std::any_of(run.failed.begin(), run.failed.end(), [&](const fakes::Call& call) {
    const std::string argument = fakes::Folded(call.argument);
    switch (call.operation) {
      case fakes::Operation::RegistryOpenKey:
      case fakes::Operation::RegistryQueryValue:
        return argument.find(finding->product) != std::string::npos &&
               argument.find(finding->key) != std::string::npos;
      case fakes::Operation::FilesFullPathName:
        // Making the folder full asks once more, for a file named in it.
        return finding->folder && (argument == fakes::Folded(finding->folder) ||
                                   argument == fakes::Folded(finding->folder) + "\\name");
      case fakes::Operation::FilesFindEntry:
        return finding->programFile && endsWith(argument, finding->programFile);
      default:
        return false;
    }
  });
}

bool Untouched(const RunResult& run, AppKind app) {
  const auto& places = run.done.Places();
  return std::all_of(places.begin(), places.end(), [&](const Place& place) {
    return place.app != app || EntryAt(run.before, place.key) == EntryAt(run.after, place.key);
  });
}

// Excel's XLStart folder lies below the user's application-data folder; with
// that look-up failed the removal looks for the add-in in the machine-wide
// folder only, as its Part has it, and is done: what it left is what it
// could not see, there and as it was.
bool AddinFolderUnseen(const RunResult& run, AppKind app, const std::vector<const Place*>& left) {
  if (app != AppKind::Excel || !Failed(run, fakes::Operation::ShellAppDataFolder)) return false;
  const std::string xlStart =
      fakes::Folded(std::string(layout::kAppData) + "\\Microsoft\\Excel\\XLStart\\");
  return std::all_of(left.begin(), left.end(), [&](const Place* place) {
    return fakes::Folded(place->key).rfind(xlStart, 0) == 0 &&
           EntryAt(run.before, place->key) == EntryAt(run.after, place->key);
  });
}

// Every place as the run's ending leaves it; an application that reported
// success leaves exactly the state of a success.
void JudgeEndState(const RunResult& run, Judgement& j) {
  const EndState& expected = j.stopped ? run.stopped : run.done;
  std::map<AppKind, std::vector<const Place*>> left;  // each application's places not as stated
  for (const Place& place : expected.Places()) {
    if (LeftAsDone(place, run.before, run.after)) continue;
    if (j.stopped || !place.app) {
      j.problems.push_back(std::string(j.stopped ? "stopped, yet left " : "left ") +
                           AsLeft(place.key, run.after));
    } else {
      left[*place.app].push_back(&place);
    }
  }
  std::set<AppKind> apps;
  for (const Place& place : expected.Places()) {
    if (place.app) apps.insert(*place.app);
  }
  for (const AppKind app : apps) {
    const bool told = j.toldAll || j.failuresTold.count(app);
    const auto wrong = left.find(app);
    if (wrong == left.end()) {
      if (!told && !j.stopped) ++j.successesHeld;
    } else if (!told) {
      if ((DiscoveryFailed(run, app) && Untouched(run, app)) ||
          AddinFolderUnseen(run, app, wrong->second)) {
        j.discoveryExcuses = 1;
      } else {
        j.problems.push_back(std::string("told no failure of ") + NameOf(app) + " (" +
                             run.outcome.how + ") but left " +
                             AsLeft(wrong->second.front()->key, run.after));
      }
    }
  }
}

}  // namespace

Judgement Judged(const EntryOperation& entry, const RunResult& run, const RunResult& clean) {
  Judgement j;
  if (!run.exception.empty()) j.problems.push_back("an exception left the entry: " + run.exception);
  JudgeChanges(run, j);
  JudgeConsent(entry, run, j);
  JudgeTelling(entry, run, clean, j);
  JudgeEndState(run, j);
  return j;
}

std::string Summary(const Judgement& judgement) {
  std::string text = judgement.stopped ? "stopped" : "went on";
  for (const AppKind app : judgement.failuresTold) text += std::string(", told ") + NameOf(app);
  if (judgement.toldAll) text += ", told a failure of the run";
  if (judgement.discoveryExcuses) text += ", an application unfound";
  for (const std::string& problem : judgement.problems) text += "; " + problem;
  return text;
}

}  // namespace sweep
