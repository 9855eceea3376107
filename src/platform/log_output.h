#pragma once
#include <optional>
#include <string>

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

  // Appends UTF-8 text to the file at path, making the file when it is
  // missing (never its folder); false when it cannot be written.
  [[nodiscard]] virtual bool AppendToFile(const std::string& path,
                                          const std::string& text) noexcept = 0;
  // Writes the text to the standard output the starter redirected, else to
  // the console of the process that started this one; false when there is neither.
  [[nodiscard]] virtual bool WriteToConsole(const std::string& text) noexcept = 0;
  // The local date and time now.
  virtual LocalTime Now() noexcept = 0;
  // The current user's folder for temporary files, without a trailing
  // separator; nullopt when the system names none.
  [[nodiscard]] virtual std::optional<std::string> TempFolder() noexcept = 0;
};

}  // namespace platform
