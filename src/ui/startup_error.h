#pragma once
#include <new>
#include <string>

#include "core/runtime_failure.h"

// The text of the start-up error box, in the language of "Vida.ini" as read last.
std::string StartupErrorMessage(const RuntimeFailure& failure);

// The end of a start that failed: one box with the failure's number and
// description in the language of "Vida.ini", then the dialog goes.
void ShowStartupError(const RuntimeFailure& failure);

// Runs work; a failure that nobody on the way handled ends the run the way a
// failed start does, so that none escapes into the system's window procedure.
template <typename Work>
void EndRunOnFailure(Work&& work) noexcept {
  try {
    work();
  } catch (const RuntimeFailure& failure) {
    ShowStartupError(failure);
  } catch (const std::bad_alloc&) {
    ShowStartupError({7, "Out of memory"});
  } catch (...) {
    ShowStartupError({51, "Internal error"});
  }
}
