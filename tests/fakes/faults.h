#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fakes {

// Every call of every platform interface the fakes stand behind: what a
// test names to make a call fail, and what a run's record lists.
enum class Operation {
  RegistryOpenKey,
  RegistryCreateKey,
  RegistryQueryValue,
  RegistrySetValue,
  RegistryDeleteKey,
  RegistryDeleteValue,
  RegistryCloseKey,
  ProfileReadString,
  ProfileReadSectionNames,
  OsVersionGet,
  ShellAppDataFolder,
  ShellProfilesDirectory,
  FilesFindEntry,
  FilesSameFile,
  FilesPlaceCopy,
  FilesDeleteFile,
  FilesDeleteFileBelow,
  FilesCreateFolder,
  FilesEnumerate,
  FilesDeleteFolderTree,
  FilesSetCurrentDrive,
  FilesSetCurrentDirectory,
  FilesCurrentDirectory,
  FilesFullPathName,
  FilesProgramFolder,
  AutomationStart,
  AutomationIsRunning,
  AutomationAddInCount,
  AutomationAddInName,
  AutomationSetAddInInstalled,
  AutomationDeleteAddIn,
  AutomationAddAddIn,
  AutomationAddWorkbook,
  AutomationQuit,
  AutomationSetInstalled,
  WindowingCreateMutex,
  WindowingCloseHandle,
  WindowingEnumTopLevelWindows,
  WindowingSetProp,
  WindowingGetProp,
  WindowingIsIconic,
  WindowingShowWindow,
  WindowingForegroundWindow,
  WindowingWindowThreadId,
  WindowingAttachThreadInput,
  WindowingSetForegroundWindow,
  WindowingFindWindowByClass,
  WindowingSetWindowPos,
  WindowingTwipsPerPixel,
  ProcessesCommandLineArguments,
  ProcessesStart,
  ProcessesSystemFolders,
  ProcessesExpandEnvironment,
  ProcessesWait,
  ProcessesClose,
  ProcessesUserName,
  ProcessesIsElevated,
  MessageBoxesShow,
  MessageBoxesShowHelpContext,
  MessageBoxesCloseAllHelp,
  ComponentsInstalledApplication,
  FormHostCreate,
  FormHostSetVisible,
  FormHostSetEnabled,
  FormHostSetChecked,
  FormHostIsChecked,
  FormHostSetCaption,
  FormHostPlacement,
  FormHostDestroy,
  FormHostRunUntilClosed,
  LogOutputOpenLog,
  LogOutputAppendToLog,
  LogOutputCloseLog,
  LogOutputWriteToConsole,
  LogOutputNow,
  LogOutputTempFolder,
};

// The operation as "interface.Call", for messages.
std::string_view NameOf(Operation operation);
// Whether the system call behind the operation can fail at all; a call that
// cannot (closing a handle, reading the clock) is recorded but never failed.
bool CanFail(Operation operation);

// One call a fake received: its operation and its main argument (a path, a
// value name, a class name; "" when the call has none).
struct Call {
  Operation operation;
  std::string argument;
};

// Lets a test make any fake operation fail: for every call, for calls whose
// main argument matches, or for the nth call only; and records every call.
class Faults {
 public:
  void Fail(Operation operation) {
    rules_[operation] = [](const std::string&) { return true; };
  }
  void FailWhen(Operation operation, std::function<bool(const std::string&)> match) {
    rules_[operation] = std::move(match);
  }
  // The same, failing with a chosen system error code where the operation reports one.
  void FailWithCode(Operation operation, std::uint32_t code) {
    Fail(operation);
    codes_[operation] = code;
  }
  // Fails only the nth call of the operation (counted from 1) after the record was last cleared.
  void FailNth(Operation operation, std::size_t nth) { nth_.push_back({operation, nth}); }
  void Clear(Operation operation) {
    rules_.erase(operation);
    codes_.erase(operation);
    std::erase_if(nth_, [&](const Nth& n) { return n.operation == operation; });
  }

  // Every fake operation that can fail comes here first: the call is
  // recorded, and the answer says whether the fake is to fail it.
  bool ShouldFail(Operation operation, const std::string& argument = "") {
    const std::size_t count = Record(operation, argument);
    for (const Nth& n : nth_) {
      if (n.operation == operation && n.nth == count) return Failed(operation, argument);
    }
    const auto rule = rules_.find(operation);
    return rule != rules_.end() && rule->second(argument) && Failed(operation, argument);
  }
  // Every other fake operation reports its call here; returns how many calls of it were made.
  std::size_t Record(Operation operation, const std::string& argument = "") {
    calls_.push_back({operation, argument});
    return ++counts_[operation];
  }
  // The code an injected failure of operation reports: the chosen one, else otherwise.
  std::uint32_t CodeFor(Operation operation, std::uint32_t otherwise) const {
    const auto code = codes_.find(operation);
    return code == codes_.end() ? otherwise : code->second;
  }

  // The calls received since the record was last cleared, in order.
  const std::vector<Call>& Calls() const { return calls_; }
  // The calls that were made to fail.
  const std::vector<Call>& Failures() const { return failures_; }
  // The arguments of one operation's calls, in order.
  std::vector<std::string> ArgumentsOf(Operation operation) const {
    std::vector<std::string> arguments;
    for (const Call& call : calls_) {
      if (call.operation == operation) arguments.push_back(call.argument);
    }
    return arguments;
  }
  void ClearRecord() {
    calls_.clear();
    failures_.clear();
    counts_.clear();
  }

 private:
  struct Nth {
    Operation operation;
    std::size_t nth;
  };
  bool Failed(Operation operation, const std::string& argument) {
    failures_.push_back({operation, argument});
    return true;
  }

  std::map<Operation, std::function<bool(const std::string&)>> rules_;
  std::map<Operation, std::uint32_t> codes_;
  std::vector<Nth> nth_;
  std::vector<Call> calls_;
  std::vector<Call> failures_;
  std::map<Operation, std::size_t> counts_;
};

// Windows compares names without regard to case.
std::string Folded(const std::string& text);

}  // namespace fakes
