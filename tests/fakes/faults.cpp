/*
 * Gives each fault operation its printable name, and says whether the system call behind it can
 * fail, from one constant table. The table is indexed directly by the enumerator's numeric value,
 * so NameOf and CanFail are a single array read with no search. A compile-time check walks the
 * table and stops the build if any row sits at the wrong index, which keeps the enumeration and
 * the table in step when either is edited.
 */
#include "faults.h"

#include <array>

namespace fakes {

namespace {

// One row of the table: the enumerator it describes, so that its position can be checked, its
// name, and whether it may be failed.
struct OperationInfo {
  Operation operation;
  // In the form "interface.Call". It views a string literal, so the view stays valid for the
  // program's lifetime.
  std::string_view name;
  // False for calls such as closing a handle or reading the clock. In the windowing fake, each
  // operation marked false here is reported through Faults::Record rather than ShouldFail, so no
  // rule can make it fail.
  bool canFail;
};

// In the order of the enumeration, so that an operation is its own index.
constexpr std::array kOperations{
    OperationInfo{Operation::RegistryOpenKey, "registry.OpenKey", true},
    OperationInfo{Operation::RegistryCreateKey, "registry.CreateKey", true},
    OperationInfo{Operation::RegistryQueryValue, "registry.QueryValue", true},
    OperationInfo{Operation::RegistrySetValue, "registry.SetValue", true},
    OperationInfo{Operation::RegistryDeleteKey, "registry.DeleteKey", true},
    OperationInfo{Operation::RegistryDeleteValue, "registry.DeleteValue", true},
    OperationInfo{Operation::RegistryCloseKey, "registry.CloseKey", false},
    OperationInfo{Operation::ProfileReadString, "profile.ReadString", true},
    OperationInfo{Operation::ProfileReadSectionNames, "profile.ReadSectionNames", true},
    OperationInfo{Operation::OsVersionGet, "osVersion.Get", true},
    OperationInfo{Operation::ShellAppDataFolder, "shellFolders.AppDataFolder", true},
    OperationInfo{Operation::ShellProfilesDirectory, "shellFolders.ProfilesDirectory", true},
    OperationInfo{Operation::FilesFindEntry, "files.FindEntry", true},
    OperationInfo{Operation::FilesSameFile, "files.SameFile", true},
    OperationInfo{Operation::FilesPlaceCopy, "files.PlaceCopy", true},
    OperationInfo{Operation::FilesDeleteFile, "files.DeleteFile", true},
    OperationInfo{Operation::FilesDeleteFileBelow, "files.DeleteFileBelow", true},
    OperationInfo{Operation::FilesCreateFolder, "files.CreateFolder", true},
    OperationInfo{Operation::FilesEnumerate, "files.Enumerate", true},
    OperationInfo{Operation::FilesDeleteFolderTree, "files.DeleteFolderTree", true},
    OperationInfo{Operation::FilesSetCurrentDrive, "files.SetCurrentDrive", true},
    OperationInfo{Operation::FilesSetCurrentDirectory, "files.SetCurrentDirectory", true},
    OperationInfo{Operation::FilesCurrentDirectory, "files.CurrentDirectory", true},
    OperationInfo{Operation::FilesFullPathName, "files.FullPathName", true},
    OperationInfo{Operation::FilesProgramFolder, "files.ProgramFolder", true},
    OperationInfo{Operation::AutomationStart, "automation.Start", true},
    OperationInfo{Operation::AutomationIsRunning, "automation.IsRunning", true},
    OperationInfo{Operation::AutomationAddInCount, "automation.AddInCount", true},
    OperationInfo{Operation::AutomationAddInName, "automation.AddInName", true},
    OperationInfo{Operation::AutomationSetAddInInstalled, "automation.SetAddInInstalled", true},
    OperationInfo{Operation::AutomationDeleteAddIn, "automation.DeleteAddIn", true},
    OperationInfo{Operation::AutomationAddAddIn, "automation.AddAddIn", true},
    OperationInfo{Operation::AutomationAddWorkbook, "automation.AddWorkbook", true},
    OperationInfo{Operation::AutomationQuit, "automation.Quit", true},
    OperationInfo{Operation::AutomationSetInstalled, "automation.SetInstalled", true},
    OperationInfo{Operation::WindowingCreateMutex, "windowing.CreateMutex", true},
    OperationInfo{Operation::WindowingCloseHandle, "windowing.CloseHandle", false},
    OperationInfo{Operation::WindowingEnumTopLevelWindows, "windowing.EnumTopLevelWindows", true},
    OperationInfo{Operation::WindowingSetProp, "windowing.SetProp", true},
    OperationInfo{Operation::WindowingGetProp, "windowing.GetProp", true},
    OperationInfo{Operation::WindowingIsIconic, "windowing.IsIconic", false},
    OperationInfo{Operation::WindowingShowWindow, "windowing.ShowWindow", false},
    OperationInfo{Operation::WindowingForegroundWindow, "windowing.ForegroundWindow", true},
    OperationInfo{Operation::WindowingWindowThreadId, "windowing.WindowThreadId", true},
    OperationInfo{Operation::WindowingAttachThreadInput, "windowing.AttachThreadInput", true},
    OperationInfo{Operation::WindowingSetForegroundWindow, "windowing.SetForegroundWindow", true},
    OperationInfo{Operation::WindowingFindWindowByClass, "windowing.FindWindowByClass", true},
    OperationInfo{Operation::WindowingSetWindowPos, "windowing.SetWindowPos", true},
    OperationInfo{Operation::WindowingTwipsPerPixel, "windowing.TwipsPerPixel", false},
    OperationInfo{Operation::ProcessesCommandLineArguments, "processes.CommandLineArguments",
                  false},
    OperationInfo{Operation::ProcessesStart, "processes.Start", true},
    OperationInfo{Operation::ProcessesSystemFolders, "processes.SystemFolders", false},
    OperationInfo{Operation::ProcessesExpandEnvironment, "processes.ExpandEnvironment", true},
    OperationInfo{Operation::ProcessesWait, "processes.Wait", true},
    OperationInfo{Operation::ProcessesClose, "processes.Close", false},
    OperationInfo{Operation::ProcessesUserName, "processes.UserName", true},
    OperationInfo{Operation::ProcessesIsElevated, "processes.IsElevated", true},
    OperationInfo{Operation::MessageBoxesShow, "messageBoxes.Show", true},
    OperationInfo{Operation::MessageBoxesShowHelpContext, "messageBoxes.ShowHelpContext", true},
    OperationInfo{Operation::MessageBoxesCloseAllHelp, "messageBoxes.CloseAllHelp", false},
    OperationInfo{Operation::ComponentsInstalledApplication, "components.InstalledApplication",
                  true},
    OperationInfo{Operation::FormHostCreate, "formHost.Create", true},
    OperationInfo{Operation::FormHostSetVisible, "formHost.SetVisible", false},
    OperationInfo{Operation::FormHostSetEnabled, "formHost.SetEnabled", false},
    OperationInfo{Operation::FormHostSetChecked, "formHost.SetChecked", false},
    OperationInfo{Operation::FormHostIsChecked, "formHost.IsChecked", false},
    OperationInfo{Operation::FormHostSetCaption, "formHost.SetCaption", false},
    OperationInfo{Operation::FormHostPlacement, "formHost.Placement", false},
    OperationInfo{Operation::FormHostDestroy, "formHost.Destroy", false},
    OperationInfo{Operation::FormHostRunUntilClosed, "formHost.RunUntilClosed", false},
    OperationInfo{Operation::LogOutputOpenLog, "logOutput.OpenLog", true},
    OperationInfo{Operation::LogOutputAppendToLog, "logOutput.AppendToLog", true},
    OperationInfo{Operation::LogOutputCloseLog, "logOutput.CloseLog", false},
    OperationInfo{Operation::LogOutputWriteToConsole, "logOutput.WriteToConsole", true},
    OperationInfo{Operation::LogOutputNow, "logOutput.Now", false},
    OperationInfo{Operation::LogOutputTempFolder, "logOutput.TempFolder", true},
};

// True when every row's enumerator equals its index and the last row is LogOutputTempFolder, the
// enumeration's last member. Example: swapping the first two rows puts value 1 at index 0, and the
// loop returns false at i = 0.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < kOperations.size(); ++i) {
    // A missing row shifts later rows down by one, and a duplicated row shifts them up, so either
    // fails at the first affected index.
    if (static_cast<std::size_t>(kOperations[i].operation) != i) return false;
  }
  // Rows missing from the end escape the loop but fail here. Appending an enumerator means
  // changing this name together with adding its row.
  return kOperations.back().operation == Operation::LogOutputTempFolder;
}
// Evaluated at compile time, so a table out of step with the enumeration stops the build instead
// of misnaming operations at run time.
static_assert(InOrder(), "one entry per operation, in the enumeration's order");

// Plain indexing without bounds checking: the operation must be a declared enumerator that has its
// row, which the assertion above ensures up to LogOutputTempFolder.
const OperationInfo& InfoOf(Operation operation) {
  return kOperations[static_cast<std::size_t>(operation)];
}

}  // namespace

// Returns the row's view directly; callers may keep it, since it refers to a literal.
std::string_view NameOf(Operation operation) { return InfoOf(operation).name; }
// Only looks the flag up. ShouldFail does not consult it, so honouring it rests on each fake's
// choice between ShouldFail and Record.
bool CanFail(Operation operation) { return InfoOf(operation).canFail; }

}  // namespace fakes
