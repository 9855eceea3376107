/*
 * Holds one instance of each Win32 service together with a platform::Platform built from them,
 * ready for platform::Install. Because services is made from this object's own members, the object
 * is meant to stay in one place for as long as services is in use.
 */
#pragma once
#include "platform/platform.h"
#include "platform/win32/win32_automation.h"
#include "platform/win32/win32_components.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_form_host.h"
#include "platform/win32/win32_log_output.h"
#include "platform/win32/win32_message_boxes.h"
#include "platform/win32/win32_os_version.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell_folders.h"
#include "platform/win32/win32_windowing.h"

namespace win32 {

// Every real service, and the set that binds them for platform::Install.
struct Win32Platform {
  Win32Platform() = default;
  // Copying is deleted because services was built from the source object's members, not from those
  // of the copy.
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Win32Registry registry;
  Win32ProfileFiles profile;
  Win32OsVersion osVersion;
  Win32ShellFolders shellFolders;
  Win32FileSystem files;
  Win32OfficeAutomation automation;
  Win32Windowing windowing;
  Win32Processes processes;
  Win32MessageBoxes messageBoxes;
  Win32ComponentQuery components;
  Win32FormHost formHost;
  Win32LogOutput logOutput;
  // Declared last on purpose: members are built in declaration order, so every adapter exists
  // before services is constructed from them, and moving this line up would build it from
  // unconstructed objects.
  platform::Platform services{registry,     profile,    osVersion, shellFolders,
                              files,        automation, windowing, processes,
                              messageBoxes, components, formHost,  logOutput};
};

}  // namespace win32
