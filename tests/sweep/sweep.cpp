// Runs each entry operation once recording every platform call, then once
// per call failing exactly that call (and, for a sample, two calls), and
// judges every run against the end state its scenario states: the places of
// the product's coordination as a success leaves them, nothing else changed,
// and every failure told right.
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <map>
#include <random>

#include "judge.h"
#include "machine_state.h"
#include "scenarios.h"
#include "telling.h"

namespace sweep {

namespace {

struct Fault {
  fakes::Operation operation;
  std::size_t nth;  // counted from 1 among that operation's calls
};

struct Figure {
  std::size_t entries = 0;
  std::size_t callsRecorded = 0;
  std::size_t callsFailed = 0;
  std::size_t runsJudged = 0;
  std::size_t successesHeld = 0;
  std::size_t failuresFound = 0;
  std::size_t discoveryExcuses = 0;
};
Figure figure;

constexpr std::size_t kPairsPerEntry = 24;
constexpr std::size_t kReportedPerEntry = 12;

// The end states a scenario states depend only on its arranged machine,
// which is the same for every run: the fault-free run asks for them once.
RunResult RunOnce(const EntryOperation& entry, const std::vector<Fault>& faults,
                  const RunResult* clean = nullptr) {
  RunResult result;
  const auto scenario = entry.make();
  fakes::FakeMachine& machine = scenario->Machine();
  result.done = clean ? clean->done : scenario->Done();
  result.stopped = clean ? clean->stopped : scenario->Stopped();
  machine.messageBoxes.shown.clear();
  machine.messageBoxes.unshown.clear();
  machine.processes.started.clear();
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
  result.shown = machine.messageBoxes.shown;
  result.unshown = machine.messageBoxes.unshown;
  return result;
}

// The failed calls, each with the first line of its argument.
std::string Described(const std::vector<fakes::Call>& calls) {
  std::string text;
  for (const auto& call : calls) {
    const std::string argument = call.argument.substr(0, call.argument.find('\n'));
    text += (text.empty() ? "" : " and ") + std::string(fakes::NameOf(call.operation)) + "(" +
            argument + ")";
  }
  return text.empty() ? "nothing" : text;
}

class Sweep : public testing::TestWithParam<EntryOperation> {
 protected:
  // The pairs are a sample that any new call reshuffles, so only the runs
  // with one failed call count towards the excuses an entry states.
  void Judge(const RunResult& run, const RunResult& clean, bool oneFault) {
    const Judgement judgement = Judged(GetParam(), run, clean);
    ++figure.runsJudged;
    figure.successesHeld += judgement.successesHeld;
    if (oneFault) excuses_ += judgement.discoveryExcuses;
    if (judgement.problems.empty()) return;
    ++figure.failuresFound;
    if (++reported_ > kReportedPerEntry) return;
    std::string text;
    for (const auto& problem : judgement.problems) text += "\n  " + problem;
    ADD_FAILURE() << "failing " << Described(run.failed) << ":" << text;
  }
  std::size_t reported_ = 0;
  std::size_t excuses_ = 0;
};

TEST_P(Sweep, EveryFailedCallEndsSoundly) {
  const EntryOperation& entry = GetParam();
  const RunResult clean = RunOnce(entry, {});
  ++figure.entries;
  figure.callsRecorded += clean.calls.size();
  const Judgement cleanJudgement = Judged(entry, clean, clean);
  ASSERT_TRUE(cleanJudgement.problems.empty() && cleanJudgement.failuresTold.empty() &&
              cleanJudgement.discoveryExcuses == 0 &&
              cleanJudgement.stopped == (entry.ending == Ending::Stopped))
      << "the fault-free run did not end as stated (" << clean.outcome.how
      << "): " << Summary(cleanJudgement);
  Judge(clean, clean, true);

  std::vector<Fault> failable;
  std::map<fakes::Operation, std::size_t> counts;
  for (const auto& call : clean.calls) {
    const std::size_t nth = ++counts[call.operation];
    if (fakes::CanFail(call.operation)) failable.push_back({call.operation, nth});
  }
  for (const Fault& fault : failable) {
    const RunResult run = RunOnce(entry, {fault}, &clean);
    if (run.failed.empty()) {
      ADD_FAILURE() << "the run did not reach " << fakes::NameOf(fault.operation) << " #"
                    << fault.nth << " again";
      continue;
    }
    ++figure.callsFailed;
    Judge(run, clean, true);
  }
  if (failable.size() >= 2) {
    std::mt19937 pick(static_cast<unsigned>(failable.size()));
    std::uniform_int_distribution<std::size_t> any(0, failable.size() - 1);
    for (std::size_t i = 0; i < kPairsPerEntry; ++i) {
      const std::size_t first = any(pick), second = any(pick);
      if (first == second) continue;
      const RunResult run = RunOnce(entry, {failable[first], failable[second]}, &clean);
      figure.callsFailed += run.failed.size();
      Judge(run, clean, false);
    }
  }
  figure.discoveryExcuses += excuses_;
  EXPECT_EQ(excuses_, entry.discoveryExcuses)
      << "runs in which an application went unfound after a discovery look-up failed: the "
         "figure stated in the scenario table no longer holds";
}

}  // namespace

// GoogleTest names a failing entry by its name.
void PrintTo(const EntryOperation& entry, std::ostream* os) { *os << entry.name; }

namespace {

INSTANTIATE_TEST_SUITE_P(EntryOperations, Sweep, testing::ValuesIn(EntryOperations()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace sweep

// Thousands of runs make millions of small allocations, and AddressSanitizer
// records where each was made: two frames of it keep every error it finds
// and a fifth of the sweep's time.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "malloc_context_size=2";
}

int main(int argc, char** argv) {
  sweep::LearnFailureTexts();
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const auto& tests = *testing::UnitTest::GetInstance();
  const auto& f = sweep::figure;
  std::printf(
      "sweep figure: %zu entry operations covered, %zu calls recorded, %zu calls failed, "
      "%zu runs judged against the stated end states (%zu applications that reported success "
      "held to exactly that state), %zu failures found\n",
      f.entries, f.callsRecorded, f.callsFailed, f.runsJudged, f.successesHeld, f.failuresFound);
  std::printf(
      "sweep: %zu runs left an application unfound and untouched after a look-up of its "
      "installation key, program file or add-in folder failed\n",
      f.discoveryExcuses);
  std::printf("sweep: %d passed, %d failed\n", tests.successful_test_count(),
              tests.failed_test_count());
  return status;
}
