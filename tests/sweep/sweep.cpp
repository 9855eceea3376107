// Runs each entry operation once recording every platform call, then once
// per call failing exactly that call (and, for a sample, two calls), and
// judges every run by the machine it leaves and what it reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <random>
#include <set>

#include "machine_state.h"
#include "scenarios.h"

namespace sweep {

namespace {

struct Fault {
  fakes::Operation operation;
  std::size_t nth;  // counted from 1 among that operation's calls
};

struct RunResult {
  MachineState before, after;
  Outcome outcome;
  std::vector<fakes::Call> calls;
  std::vector<fakes::Call> failed;
  std::vector<std::string> boxes;  // every box the run tried to show
  std::string exception;           // what left the entry; "" when nothing did
};

struct Figure {
  std::size_t entries = 0;
  std::size_t callsRecorded = 0;
  std::size_t callsFailed = 0;
  std::size_t failuresFound = 0;
  // Runs that reported success with less done after a look-up for an
  // application, the system or its folders failed.
  std::size_t applicationsMissed = 0;
};
Figure figure;

constexpr std::size_t kPairsPerEntry = 24;
constexpr std::size_t kReportedPerEntry = 12;

RunResult RunOnce(const EntryOperation& entry, const std::vector<Fault>& faults) {
  RunResult result;
  const auto scenario = entry.make();
  fakes::FakeMachine& machine = scenario->Machine();
  machine.faults.ClearRecord();
  for (const Fault& fault : faults) machine.faults.FailNth(fault.operation, fault.nth);
  result.before = StateOf(machine);
  try {
    result.outcome = scenario->Run();
  } catch (const std::exception& e) {
    result.exception = e.what();
  } catch (...) {
    result.exception = "an exception of no standard type";
  }
  result.after = StateOf(machine);
  result.calls = machine.faults.Calls();
  result.failed = machine.faults.Failures();
  result.boxes = machine.faults.ArgumentsOf(fakes::Operation::MessageBoxesShow);
  return result;
}

std::string Described(const std::vector<fakes::Call>& calls) {
  std::string text;
  for (const auto& call : calls) {
    text += (text.empty() ? "" : " and ") + std::string(fakes::NameOf(call.operation)) + "(" +
            call.argument + ")";
  }
  return text.empty() ? "nothing" : text;
}

// Records the program keeps as a courtesy and passes over when they cannot be
// written or deleted: the product's list of installed plug-ins, and the
// record of an unattended installation's folder (a stale one names a folder
// where nothing is left), and the result of a removal of everything told to
// the product's uninstaller.
bool IsCourtesyRecord(const std::string& path) {
  return path.find("\\system info -> installed plugins") != std::string::npos ||
         path.find("\\v13.0\\linkprep") != std::string::npos ||
         path.find("\\client\\installinfo -> ms-") != std::string::npos;
}

// The machine as a run leaves it, without the log, whose lines differ from
// run to run, and without the courtesy records.
MachineState Comparable(MachineState state) {
  state.erase(fakes::Folded(kLogPath));
  std::erase_if(state, [](const auto& entry) { return IsCourtesyRecord(entry.first); });
  return state;
}

// Calls that only look.
bool IsLookUp(fakes::Operation operation) {
  using fakes::Operation;
  switch (operation) {
    case Operation::RegistryOpenKey:
    case Operation::RegistryQueryValue:
    case Operation::ProfileReadString:
    case Operation::ProfileReadSectionNames:
    case Operation::OsVersionGet:
    case Operation::ShellAppDataFolder:
    case Operation::ShellProfilesDirectory:
    case Operation::FilesFindEntry:
    case Operation::FilesSameFile:
    case Operation::FilesEnumerate:
    case Operation::FilesCurrentDirectory:
    case Operation::FilesFullPathName:
    case Operation::FilesProgramFolder:
    case Operation::AutomationIsRunning:
    case Operation::ProcessesExpandEnvironment:
    case Operation::ComponentsInstalledApplication:
    case Operation::LogOutputTempFolder:
      return true;
    default:
      return false;
  }
}

// Whether a look-up for something other than the product's own add-ins,
// plug-ins, registrations and records failed: the applications are found
// through their keys and files, and one whose look-up fails is not found;
// the system's version and folders have no second source. A failed look-up
// of the product's own things must not read as "not there".
bool LookUpForOthersFailed(const RunResult& run) {
  return std::any_of(run.failed.begin(), run.failed.end(), [](const fakes::Call& call) {
    return IsLookUp(call.operation) &&
           fakes::Folded(call.argument).find("velta") == std::string::npos;
  });
}

bool BoxFailed(const RunResult& run) {
  for (const auto& call : run.failed) {
    if (call.operation == fakes::Operation::MessageBoxesShow ||
        call.operation == fakes::Operation::MessageBoxesShowHelpContext) {
      return true;
    }
  }
  return false;
}

// A copy that cannot make its single-instance mutex takes another copy to be
// running, and ends without a word as a second copy does.
bool MutexFailed(const RunResult& run) {
  return std::any_of(run.failed.begin(), run.failed.end(), [](const fakes::Call& call) {
    return call.operation == fakes::Operation::WindowingCreateMutex;
  });
}

// What is wrong with a run; empty when it is sound.
std::vector<std::string> Problems(const EntryOperation& entry, const RunResult& run,
                                  const RunResult& clean) {
  std::vector<std::string> problems;
  if (!run.exception.empty()) problems.push_back("an exception left the entry: " + run.exception);
  for (const std::string& path : Changed(run.before, run.after)) {
    if (IsBesideProgram(path)) {
      problems.push_back("changed " + path + " beside the program");
    } else if (!IsProductsOwn(path, run.before, run.after)) {
      problems.push_back("changed " + path + ", which is not the product's");
    }
  }
  // A box that could not be shown leaves the program to go on as it can.
  if (BoxFailed(run)) return problems;
  if (MutexFailed(run)) {
    if (!Changed(Comparable(run.before), Comparable(run.after)).empty()) {
      problems.push_back("a second copy changed things");
    }
    return problems;
  }
  Outcome outcome = run.outcome;
  if (entry.toldByBoxes) {
    const std::set<std::string> expected(clean.boxes.begin(), clean.boxes.end());
    outcome.succeeded = run.boxes == clean.boxes;
    outcome.toldFailure = false;
    for (const auto& box : run.boxes) {
      if (!expected.count(box)) {
        outcome.toldFailure = true;
        outcome.how = "showed \"" + box + "\"";
      }
    }
  }
  if (outcome.succeeded) {
    const auto differences = Changed(Comparable(clean.after), Comparable(run.after));
    if (!differences.empty() && LookUpForOthersFailed(run)) {
      ++figure.applicationsMissed;
    } else if (!differences.empty()) {
      problems.push_back("reported success (" + outcome.how +
                         ") but left the machine unlike a successful run: " + differences.front());
    }
  } else if (!outcome.toldFailure && run.exception.empty()) {
    problems.push_back("failed without telling (" + outcome.how + ")");
  }
  return problems;
}

class Sweep : public testing::TestWithParam<EntryOperation> {
 protected:
  void Judge(const RunResult& run, const RunResult& clean) {
    const auto problems = Problems(GetParam(), run, clean);
    if (problems.empty()) return;
    ++figure.failuresFound;
    if (++reported_ > kReportedPerEntry) return;
    std::string text;
    for (const auto& problem : problems) text += "\n  " + problem;
    ADD_FAILURE() << "failing " << Described(run.failed) << ":" << text;
  }
  std::size_t reported_ = 0;
};

TEST_P(Sweep, EveryFailedCallEndsSoundly) {
  const EntryOperation& entry = GetParam();
  const RunResult clean = RunOnce(entry, {});
  ++figure.entries;
  figure.callsRecorded += clean.calls.size();
  if (!entry.toldByBoxes) {
    ASSERT_TRUE(clean.outcome.succeeded) << "the fault-free run failed: " << clean.outcome.how;
  }
  Judge(clean, clean);

  std::vector<Fault> failable;
  std::map<fakes::Operation, std::size_t> counts;
  for (const auto& call : clean.calls) {
    const std::size_t nth = ++counts[call.operation];
    if (fakes::CanFail(call.operation)) failable.push_back({call.operation, nth});
  }
  for (const Fault& fault : failable) {
    const RunResult run = RunOnce(entry, {fault});
    if (run.failed.empty()) {
      ADD_FAILURE() << "the run did not reach " << fakes::NameOf(fault.operation) << " #"
                    << fault.nth << " again";
      continue;
    }
    ++figure.callsFailed;
    Judge(run, clean);
  }
  if (failable.size() < 2) return;
  std::mt19937 pick(static_cast<unsigned>(failable.size()));
  std::uniform_int_distribution<std::size_t> any(0, failable.size() - 1);
  for (std::size_t i = 0; i < kPairsPerEntry; ++i) {
    std::size_t first = any(pick), second = any(pick);
    if (first == second) continue;
    const RunResult run = RunOnce(entry, {failable[first], failable[second]});
    figure.callsFailed += run.failed.size();
    Judge(run, clean);
  }
}

INSTANTIATE_TEST_SUITE_P(EntryOperations, Sweep, testing::ValuesIn(EntryOperations()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace sweep

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const auto& tests = *testing::UnitTest::GetInstance();
  const auto& f = sweep::figure;
  std::printf(
      "sweep figure: %zu entry operations covered, %zu calls recorded, %zu calls failed, "
      "%zu failures found\n",
      f.entries, f.callsRecorded, f.callsFailed, f.failuresFound);
  std::printf(
      "sweep: %zu runs did less, and said nothing, after a look-up for an application, "
      "the system or its folders failed\n",
      f.applicationsMissed);
  std::printf("sweep: %d passed, %d failed\n", tests.successful_test_count(),
              tests.failed_test_count());
  return status;
}
