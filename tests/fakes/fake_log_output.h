#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "fake_files.h"
#include "fake_paths.h"
#include "faults.h"
#include "platform/log_output.h"

namespace fakes {

// Log files live on the fake machine's disk; the console is a string; the
// clock stands still unless a test moves it. A log is opened as Windows
// opens it with the last name taken as itself: what it finds there decides
// whether it is a file of its own, and the lines then go to that file.
class FakeLogOutput : public platform::LogOutput {
 public:
  FakeLogOutput(FakeFileSystem& files, Faults& faults) : files_(files), faults_(faults) {}

  bool hasConsole = true;      // false: started from no console, output not redirected
  bool consoleStalls = false;  // a pipe nobody reads: a write is given up, and so is the console
  std::string console;         // everything written to it
  platform::LocalTime now{2024, 4, 1, 9, 30, 5, 7};
  std::optional<std::string> tempFolder = "C:\\Documents and Settings\\user\\Local Settings\\Temp";
  // What the disk holds besides files and folders, by folded full path: symbolic
  // links to files (to their targets), and files with a second name.
  std::map<std::string, std::string> fileLinks;
  std::set<std::string> hardLinked;

  std::optional<platform::KernelHandle> OpenLog(const std::string& path,
                                                bool create) noexcept override {
    if (faults_.ShouldFail(Operation::LogOutputOpenLog, path)) return std::nullopt;
    const std::string full = FullPath(path, "C:\\");
    if (NamesStream(path) || IsDevice(full) || fileLinks.count(Folded(full)) ||
        hardLinked.count(Folded(full))) {
      return std::nullopt;
    }
    const auto attributes = files_.Attributes(full);
    if (!attributes && !create) return std::nullopt;
    if (attributes && (*attributes & (platform::kAttrDirectory | platform::kAttrReadOnly))) {
      return std::nullopt;
    }
    if (!attributes && files_.AppendToFile(full, "")) return std::nullopt;  // no folder for it
    logs_[next_] = full;
    return next_++;
  }
  bool AppendToLog(platform::KernelHandle log, const std::string& text) noexcept override {
    const auto open = logs_.find(log);
    if (faults_.ShouldFail(Operation::LogOutputAppendToLog) || open == logs_.end()) return false;
    return !files_.AppendToFile(open->second, text);
  }
  void CloseLog(platform::KernelHandle log) noexcept override {
    faults_.Record(Operation::LogOutputCloseLog);
    logs_.erase(log);
  }
  bool WriteToConsole(const std::string& text) noexcept override {
    if (faults_.ShouldFail(Operation::LogOutputWriteToConsole) || !hasConsole) return false;
    if (consoleStalls) {  // given up, and with it every later write
      hasConsole = false;
      return false;
    }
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
  // Logs opened and not closed yet.
  std::size_t OpenLogCount() const { return logs_.size(); }

 private:
  // A colon after the drive: a stream of a file.
  static bool NamesStream(const std::string& path) {
    return path.find(':', path.size() >= 2 && path[1] == ':' ? 2 : 0) != std::string::npos;
  }
  // A name Windows keeps for a device in every folder, whatever its extension.
  static bool IsDevice(const std::string& path) {
    std::string base = Folded(path.substr(path.rfind('\\') + 1));
    base = base.substr(0, base.find('.'));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) &&
           base[3] >= '1' && base[3] <= '9';
  }

  FakeFileSystem& files_;
  Faults& faults_;
  std::map<platform::KernelHandle, std::string> logs_;  // handle -> the file's full path
  platform::KernelHandle next_ = 0x700;
};

}  // namespace fakes
