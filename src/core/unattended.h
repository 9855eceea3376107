#pragma once
#include <optional>
#include <string>

#include "platform/handles.h"

// How a run that was given a "/" switch ends; listed from the mildest to
// the gravest, and a run ends with the gravest it came to.
enum class RunOutcome {
  Done,             // 0
  NotCoordinated,   // 1: /status found an application not coordinated
  Failed,           // 1603: a requested operation failed
  Stopped,          // 1602: the removal of everything stopped before a running application
  AnotherCopyRuns,  // 1618
  BadSwitches,      // 87: switches or options that cannot be understood
};

// What the "/" switches in front of the command line's words asked for,
// and how the run has gone so far.
struct UnattendedRunRecord {
  bool switched = false;  // some switch was given: the run ends with an exit code
  bool quiet = false;     // no window and no box: each box is answered without a person
  bool status = false;    // the survey is reported and nothing is changed
  std::optional<platform::KernelHandle> log;  // the log being written, nullopt when none
  RunOutcome outcome = RunOutcome::Done;
};

inline UnattendedRunRecord UnattendedRun;

// Keeps the graver of the outcome so far and this one.
void NoteOutcome(RunOutcome outcome);
// The process's exit code: the outcome's when a switch was given, else 0 as ever.
[[nodiscard]] int ExitCode();
