#pragma once
#include <optional>
#include <string>

#include "platform/handles.h"

namespace platform {

// The local date and time, to the millisecond.
struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Where an unattended run tells what it did: a log file, and the console of
// whoever started it.
class LogOutput {
 public:
  virtual ~LogOutput() = default;

  // Opens the file at path to append to it, making it when create is true and
  // it is missing (never its folder). nullopt when it cannot be opened for
  // writing, or when what the path names is not a file of its own on a disk,
  // which a log might write through or lose: a link at the last name (opened
  // as itself, never followed; a file the system shows by another name than
  // the one asked for counts as one), a device ("NUL", "COM1"), a stream of a
  // file ("a.log:more", a colon after the drive), a file with more than one
  // name (hard links), a folder, a read-only file.
  [[nodiscard]] virtual std::optional<KernelHandle> OpenLog(const std::string& path,
                                                            bool create) noexcept = 0;
  // Appends UTF-8 text at the end of the opened log, through its handle alone;
  // false when it cannot be written.
  [[nodiscard]] virtual bool AppendToLog(KernelHandle log, const std::string& text) noexcept = 0;
  // Closes the opened log.
  virtual void CloseLog(KernelHandle log) noexcept = 0;
  // Writes the text to the standard output the starter redirected, else to
  // the console of the process that started this one; false when there is
  // neither. A write that has not ended within a few seconds (a pipe nobody
  // reads) is given up, with every later one: false, and the run goes on.
  [[nodiscard]] virtual bool WriteToConsole(const std::string& text) noexcept = 0;
  // The local date and time now.
  virtual LocalTime Now() noexcept = 0;
  // The current user's folder for temporary files, without a trailing
  // separator; nullopt when the system names none.
  [[nodiscard]] virtual std::optional<std::string> TempFolder() noexcept = 0;
};

}  // namespace platform
