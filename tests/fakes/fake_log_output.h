#pragma once
#include <optional>
#include <string>

#include "fake_files.h"
#include "faults.h"
#include "platform/log_output.h"

namespace fakes {

// Log files live on the fake machine's disk; the console is a string; the
// clock stands still unless a test moves it.
class FakeLogOutput : public platform::LogOutput {
 public:
  FakeLogOutput(FakeFileSystem& files, Faults& faults) : files_(files), faults_(faults) {}

  bool hasConsole = true;  // false: started from no console, output not redirected
  std::string console;     // everything written to it
  platform::LocalTime now{2024, 4, 1, 9, 30, 5, 7};
  std::optional<std::string> tempFolder = "C:\\Documents and Settings\\user\\Local Settings\\Temp";

  bool AppendToFile(const std::string& path, const std::string& text) noexcept override {
    if (faults_.ShouldFail(Operation::LogOutputAppendToFile, path)) return false;
    return !files_.AppendToFile(path, text);
  }
  bool WriteToConsole(const std::string& text) noexcept override {
    if (faults_.ShouldFail(Operation::LogOutputWriteToConsole) || !hasConsole) return false;
    console += text;
    return true;
  }
  platform::LocalTime Now() noexcept override {
    faults_.Record(Operation::LogOutputNow);
    return now;
  }
  std::optional<std::string> TempFolder() noexcept override {
    if (faults_.ShouldFail(Operation::LogOutputTempFolder)) return std::nullopt;
    return tempFolder;
  }

 private:
  FakeFileSystem& files_;
  Faults& faults_;
};

}  // namespace fakes
