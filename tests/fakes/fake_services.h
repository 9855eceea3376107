#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fake_files.h"
#include "fake_registry.h"
#include "faults.h"
#include "platform/automation.h"
#include "platform/components.h"
#include "platform/os_version.h"
#include "platform/processes.h"
#include "platform/shell_folders.h"

namespace fakes {

class FakeOsVersion : public platform::OsVersion {
 public:
  explicit FakeOsVersion(Faults& faults) : faults_(faults) {}
  platform::OsVersionInfo info{5, 1, 2600, platform::kPlatformWin32Nt, "Service Pack 2"};
  platform::OsVersionInfo Get() noexcept override {
    return faults_.ShouldFail(Operation::OsVersionGet) ? platform::OsVersionInfo{} : info;
  }

 private:
  Faults& faults_;
};

class FakeShellFolders : public platform::ShellFolders {
 public:
  explicit FakeShellFolders(Faults& faults) : faults_(faults) {}
  std::optional<std::string> appData = "C:\\Documents and Settings\\user\\Application Data";
  std::optional<std::string> profiles = "C:\\Documents and Settings";
  std::optional<std::string> AppDataFolder() noexcept override {
    if (faults_.ShouldFail(Operation::ShellAppDataFolder)) return std::nullopt;
    return appData;
  }
  std::optional<std::string> ProfilesDirectory() noexcept override {
    if (faults_.ShouldFail(Operation::ShellProfilesDirectory)) return std::nullopt;
    return profiles;
  }

 private:
  Faults& faults_;
};

// Records the programs started; a started process ends at once. As
// CreateProcess given the program's path, it starts only a file that is
// there, and searches for nothing.
class FakeProcesses : public platform::Processes {
 public:
  FakeProcesses(Faults& faults, const FakeFileSystem& files) : faults_(faults), files_(files) {}
  struct Started {
    std::string program, commandLine;
    bool ran = false;  // the system gave it a process
  };
  std::string commandLine;
  std::vector<Started> started;
  platform::SystemFolderSet systemFolders{"C:\\WINDOWS\\system32", "C:\\WINDOWS\\System",
                                          "C:\\WINDOWS"};
  int waits = 0;
  std::set<platform::KernelHandle> open;
  // The process's environment, by name as written; names match without regard to case.
  std::map<std::string, std::string> environment{
      {"SystemRoot", "C:\\WINDOWS"},
      {"ProgramFiles", "C:\\Program Files"},
      {"USERPROFILE", "C:\\Documents and Settings\\user"},
      {"APPDATA", "C:\\Documents and Settings\\user\\Application Data"}};

  std::string CommandLineArguments() noexcept override {
    faults_.Record(Operation::ProcessesCommandLineArguments);
    return commandLine;
  }
  std::optional<platform::KernelHandle> Start(const std::string& program,
                                              const std::string& line) noexcept override;
  platform::SystemFolderSet SystemFolders() noexcept override {
    faults_.Record(Operation::ProcessesSystemFolders);
    return systemFolders;
  }
  std::optional<std::string> ExpandEnvironment(const std::string& text) noexcept override;
  // A wait that fails returns at once, as WaitForSingleObject does.
  void Wait(platform::KernelHandle) noexcept override {
    if (!faults_.ShouldFail(Operation::ProcessesWait)) ++waits;
  }
  void Close(platform::KernelHandle process) noexcept override {
    faults_.Record(Operation::ProcessesClose);
    open.erase(process);
  }
  // The account the program runs as, and whether elevated; nullopt: the system does not tell.
  std::optional<std::string> userName = "PC\\user";
  std::optional<bool> elevated = false;
  std::optional<std::string> UserName() noexcept override {
    if (faults_.ShouldFail(Operation::ProcessesUserName)) return std::nullopt;
    return userName;
  }
  std::optional<bool> IsElevated() noexcept override {
    if (faults_.ShouldFail(Operation::ProcessesIsElevated)) return std::nullopt;
    return elevated;
  }

 private:
  Faults& faults_;
  const FakeFileSystem& files_;
  platform::KernelHandle next_ = 0x500;
};

// The product's component library: answers by flag from a table, once it
// is found by full path in one of the folders it is looked for in.
class FakeComponentQuery : public platform::ComponentQuery {
 public:
  explicit FakeComponentQuery(Faults& faults) : faults_(faults) {}
  platform::ComponentAnswer::Status status = platform::ComponentAnswer::Status::Answered;
  std::map<long, long> answers;  // flag -> value; missing flags answer 0
  // The folders that hold the library, as the program names them; none:
  // the first full path looked in holds it.
  std::vector<std::string> heldIn;
  struct Call {
    long flag;
    std::string product, version;
    std::string loadedFrom;  // "": the library was not found
  };
  std::vector<Call> calls;

  // Answers every flag in the set with itself: those components are installed.
  void Install(std::initializer_list<long> flags) {
    for (long flag : flags) answers[flag] = flag;
  }
  platform::ComponentAnswer InstalledApplication(
      long flag, const std::string& product, const std::string& version,
      const std::vector<std::string>& folders) noexcept override {
    calls.push_back({flag, product, version, LoadedFrom(folders)});
    if (faults_.ShouldFail(Operation::ComponentsInstalledApplication, std::to_string(flag))) {
      return {platform::ComponentAnswer::Status::LibraryNotLoaded, 0};
    }
    if (calls.back().loadedFrom.empty()) {
      return {platform::ComponentAnswer::Status::LibraryNotFound, 0};
    }
    const auto answer = answers.find(flag);
    return {status, answer == answers.end() ? 0 : answer->second};
  }

 private:
  // The first folder named from its drive or server that holds the library.
  std::string LoadedFrom(const std::vector<std::string>& folders) const {
    for (const std::string& folder : folders) {
      const bool full =
          (folder.size() >= 3 && folder.compare(1, 2, ":\\") == 0) || folder.starts_with("\\\\");
      if (!full) continue;
      if (heldIn.empty() || std::find(heldIn.begin(), heldIn.end(), folder) != heldIn.end()) {
        return folder;
      }
    }
    return "";
  }

  Faults& faults_;
};

// How COM reports an application that is registered but does not start:
// its server failed, or the user may not launch it.
inline const platform::SysError kServerExecutionFailed{0x80080005, "Server execution failed"};
inline const platform::SysError kLaunchAccessDenied{0x80070005, "Access is denied."};

// Word's and Excel's add-in lists, and which versioned classes run. A class
// that is not in apps is not registered: its start fails with "invalid class string".
class FakeOfficeAutomation : public platform::OfficeAutomation {
 public:
  FakeOfficeAutomation(Faults& faults, FakeRegistry& registry)
      : faults_(faults), registry_(registry) {}
  struct AddIn {
    std::string name;
    bool installed = true;
    std::string file;  // as given to AddIns.Add
  };
  struct App {
    std::optional<platform::SysError> startFailure;
    std::vector<AddIn> addIns;
    int starts = 0, quits = 0, workbooksAdded = 0;
    // Excel's "Add-in Manager" key ("HKCU\...\Excel\Add-in Manager"); "" for Word. As
    // Excel quits, an add-in listed but not installed gets a value there named
    // by its file; as it starts, such an add-in without its value is dropped.
    std::string addInManager;
  };
  std::map<std::string, App> apps;  // by prog id, e.g. "Word.Application"
  std::set<std::string> running;    // versioned class names, e.g. "Excel.Application.11"

  std::unique_ptr<platform::OfficeApplication> Start(const std::string& progId,
                                                     platform::SysError& error) noexcept override;
  bool IsRunning(const std::string& className) noexcept override {
    return !faults_.ShouldFail(Operation::AutomationIsRunning, className) &&
           running.count(className) > 0;
  }

 private:
  Faults& faults_;
  FakeRegistry& registry_;
};

}  // namespace fakes
