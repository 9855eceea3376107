#pragma once
#include "platform/automation.h"
#include "platform/components.h"
#include "platform/files.h"
#include "platform/form_host.h"
#include "platform/log_output.h"
#include "platform/message_box.h"
#include "platform/os_version.h"
#include "platform/processes.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"
#include "platform/windowing.h"

namespace platform {

// Every outside service the program uses, as one set.
struct Platform {
  Registry& registry;
  ProfileFiles& profile;
  OsVersion& osVersion;
  ShellFolders& shellFolders;
  FileSystem& files;
  OfficeAutomation& automation;
  Windowing& windowing;
  Processes& processes;
  MessageBoxes& messageBoxes;
  ComponentQuery& components;
  FormHost& formHost;
  LogOutput& logOutput;
};

// Installs the services the program uses from now on (the real ones in
// WinMain, fakes in a test); the caller keeps them alive.
void Install(Platform* services) noexcept;

}  // namespace platform

// The services installed last.
platform::Platform& sys() noexcept;
