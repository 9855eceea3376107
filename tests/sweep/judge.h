#pragma once
#include <set>
#include <string>
#include <vector>

#include "end_state.h"
#include "fake_machine.h"
#include "scenarios.h"

namespace sweep {

// One run of an entry operation, as the sweep saw it.
struct RunResult {
  EndState done, stopped;  // as the scenario states them before the run
  MachineState before, after;
  Outcome outcome;
  std::vector<fakes::Call> calls;
  std::vector<fakes::Call> failed;
  std::vector<fakes::FakeMessageBoxes::Box> shown, unshown;
  std::string exception;  // what left the entry; "" when nothing did
};

struct Judgement {
  std::vector<std::string> problems;
  bool stopped = false;              // judged against the state of a run stopped or refused
  std::set<AppKind> failuresTold;    // applications whose failure the run told
  bool toldAll = false;              // a failure told for the whole run (1603, the start-up error)
  std::size_t successesHeld = 0;     // applications held to the state of a success
  std::size_t discoveryExcuses = 0;  // 0 or 1: an application unfound and untouched
};

// Judges a run against its end states; clean is the fault-free run, whose
// boxes the run may show as well.
Judgement Judged(const EntryOperation& entry, const RunResult& run, const RunResult& clean);

// The judgement in a line, for the message of a fault-free run that went wrong.
std::string Summary(const Judgement& judgement);

}  // namespace sweep
