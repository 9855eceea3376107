#pragma once
#include <string>

// The log of an unattended run: UTF-8 lines appended to a file, each with
// the local date and time. A text of several lines is written with each
// further line indented below the first, so that every line of the file
// begins with its time.

// Starts the log at path with its first entry; false, and no log, when
// that entry cannot be written.
[[nodiscard]] bool OpenRunLog(const std::string& path, const std::string& firstEntry);
// Whether a log is being written.
[[nodiscard]] bool RunLogOpen();
// Appends one entry; nothing without a log. A log that cannot be written,
// for whatever reason, never stops the run.
void LogLine(const std::string& text) noexcept;

// Builds and appends an entry only when a log is written; whatever goes
// wrong in building it is passed over like a write that failed.
template <typename Build>
void LogEntry(Build&& build) noexcept {
  if (!RunLogOpen()) return;
  try {
    LogLine(build());
  } catch (...) {  // NOLINT(bugprone-empty-catch): the log never stops the run
  }
}
