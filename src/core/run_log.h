#pragma once
#include <string>

// The log of an unattended run: UTF-8 lines appended to one file, opened at
// the start and kept open to the end, each line with the local date and
// time. A record is one line: every character a reader could take for the
// end of a line or a terminal acts on (C0 controls, DEL, U+0085, U+2028,
// U+2029) is written as \uXXXX, so that no text the run logs can make a line
// of its own. Only a message box's text keeps its line breaks: each further
// line is indented below the first, so that every line of the file begins
// with its time and a record's own begins right after it.

// How the line breaks of a text are written.
enum class LineBreaks {
  Escaped,  // one record, one line
  Indented  // a text of several lines (a box's): each further line indented
};

// Starts the log at path with its first entry: the file is opened, made when
// create is true and it is missing, and refused when it is no file of its
// own (a link, a device, a stream, a file of several names). false, and no
// log, when it cannot be opened or that entry cannot be written.
[[nodiscard]] bool OpenRunLog(const std::string& path, bool create, const std::string& firstEntry);
// Whether a log is being written.
[[nodiscard]] bool RunLogOpen();
// Appends one entry; nothing without a log. A log that cannot be written,
// for whatever reason, never stops the run.
void LogLine(const std::string& text, LineBreaks breaks = LineBreaks::Escaped) noexcept;
// Closes the log at the end of the run.
void CloseRunLog() noexcept;
// The text with every character a record may not hold raw written as \uXXXX;
// line breaks ("\r\n", a lone CR or LF) too unless they are kept.
[[nodiscard]] std::string EscapedText(const std::string& text, bool keepLineBreaks = false);

// Builds and appends an entry only when a log is written; whatever goes
// wrong in building it is passed over like a write that failed.
template <typename Build>
void LogEntry(Build&& build, LineBreaks breaks = LineBreaks::Escaped) noexcept {
  if (!RunLogOpen()) return;
  try {
    LogLine(build(), breaks);
  } catch (...) {  // NOLINT(bugprone-empty-catch): the log never stops the run
  }
}
