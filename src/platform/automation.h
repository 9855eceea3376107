#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/handles.h"

namespace platform {

// The result of an automation call: no value on success, the server's error otherwise.
using AutomationResult = std::optional<SysError>;

// One add-in object that the application gave back; released when destroyed.
class OfficeAddIn {
 public:
  virtual ~OfficeAddIn() = default;

  // Sets its Installed property.
  [[nodiscard]] virtual AutomationResult SetInstalled(bool installed) noexcept = 0;
};

// One started Office application (Word or Excel), driven through its object
// model; released when destroyed. Add-ins are counted from 1 as Office does.
class OfficeApplication {
 public:
  virtual ~OfficeApplication() = default;

  // The number of entries in the application's AddIns collection.
  [[nodiscard]] virtual std::optional<long> AddInCount(SysError& error) noexcept = 0;
  // The Name of add-in number index.
  [[nodiscard]] virtual std::optional<std::string> AddInName(long index,
                                                             SysError& error) noexcept = 0;
  // Sets the Installed property of add-in number index.
  [[nodiscard]] virtual AutomationResult SetAddInInstalled(long index, bool installed) noexcept = 0;
  // Deletes add-in number index from the collection.
  [[nodiscard]] virtual AutomationResult DeleteAddIn(long index) noexcept = 0;
  // AddIns.Add(file, flag) (Word: Install, Excel: CopyFile): the add-in object it gave back;
  // null, with the error, when none came back.
  [[nodiscard]] virtual std::unique_ptr<OfficeAddIn> AddAddIn(const std::string& file, bool flag,
                                                              SysError& error) noexcept = 0;
  // Workbooks.Add (Excel only).
  [[nodiscard]] virtual AutomationResult AddWorkbook() noexcept = 0;
  // Quit with every optional argument omitted.
  [[nodiscard]] virtual AutomationResult Quit() noexcept = 0;
};

class OfficeAutomation {
 public:
  virtual ~OfficeAutomation() = default;

  // Starts a new instance of progId ("Word.Application"); null, with the error, when it does not
  // start.
  [[nodiscard]] virtual std::unique_ptr<OfficeApplication> Start(const std::string& progId,
                                                                 SysError& error) noexcept = 0;
  // Whether an instance of the versioned class ("Excel.Application.11") is registered as running.
  [[nodiscard]] virtual bool IsRunning(const std::string& className) noexcept = 0;
};

}  // namespace platform
