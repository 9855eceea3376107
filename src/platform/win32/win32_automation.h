/*
 * Declares the Windows office automation, which starts an application from its ProgId and asks
 * whether one with a given class name is running.
 */
#pragma once
#include "platform/automation.h"

namespace win32 {

class Win32OfficeAutomation final : public platform::OfficeAutomation {
 public:
  std::unique_ptr<platform::OfficeApplication> Start(const std::string& progId,
                                                     platform::SysError& error) noexcept override;
  bool IsRunning(const std::string& className) noexcept override;
};

}  // namespace win32
