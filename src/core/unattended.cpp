/*
 * Keeps the gravest outcome a switched run came to and turns it into the process's exit code.
 */
#include "core/unattended.h"

void NoteOutcome(RunOutcome outcome) {
  // Enum order is gravity order, so a milder outcome noted later never lowers it.
  if (outcome > UnattendedRun.outcome) UnattendedRun.outcome = outcome;
}

int ExitCode() {
  if (!UnattendedRun.switched) return 0;
  switch (UnattendedRun.outcome) {
    case RunOutcome::Done:
      return 0;
    case RunOutcome::NotCoordinated:
      return 1;
    case RunOutcome::Failed:
      return 1603;
    case RunOutcome::Stopped:
      return 1602;
    case RunOutcome::AnotherCopyRuns:
      return 1618;
    case RunOutcome::BadSwitches:
      return 87;
  }
  return 0;
}
