#pragma once
#include <string>

// The frame of a run given "/" switches: what they ask for is read before
// anything else, and the run's exit code is told at the very end.

// Reads the switches; with a log, the changes to files and registry are
// logged from now on. False when the run must end at once (87).
[[nodiscard]] bool BeginRun();
// Writes the settings read and the applications found, with their state, to the log.
void LogStartUpState(const std::string& systemFolder);
// The end of the process: its exit code, written last to the log; the
// services are the ones they were before the run began.
[[nodiscard]] int FinishRun() noexcept;
