/*
 * Gathers one instance of each fake, all sharing one Faults so a test can make a platform call
 * fail or look at the calls recorded, and hands them to platform::Platform as the services the
 * program uses. Members are built in the order declared, so faults, codePage and files come before
 * the fakes given them.
 */
#pragma once
#include "code_page.h"
#include "fake_files.h"
#include "fake_form_host.h"
#include "fake_log_output.h"
#include "fake_message_boxes.h"
#include "fake_profile.h"
#include "fake_registry.h"
#include "fake_services.h"
#include "fake_windowing.h"
#include "faults.h"
#include "platform/platform.h"

namespace fakes {

// One in-memory Windows machine behind every platform interface.
struct FakeMachine {
  Faults faults;
  // The system's ANSI code page: Japanese unless a test says otherwise.
  unsigned codePage = kJapaneseCodePage;
  FakeRegistry registry{faults, codePage};
  FakeFileSystem files{faults};
  FakeProfileFiles profile{faults, files, codePage};
  FakeOsVersion osVersion{faults};
  FakeShellFolders shellFolders{faults};
  FakeOfficeAutomation automation{faults, registry};
  FakeWindowing windowing{faults};
  FakeProcesses processes{faults, files};
  FakeMessageBoxes messageBoxes{faults};
  FakeComponentQuery components{faults};
  FakeFormHost formHost{windowing, faults};
  FakeLogOutput logOutput{files, faults};

  // Declared last, so every fake it is given already exists.
  platform::Platform services{registry,     profile,    osVersion, shellFolders,
                              files,        automation, windowing, processes,
                              messageBoxes, components, formHost,  logOutput};
};

}  // namespace fakes
