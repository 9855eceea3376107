#pragma once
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
  FakeRegistry registry{faults};
  FakeProfileFiles profile{faults};
  FakeOsVersion osVersion;
  FakeShellFolders shellFolders;
  FakeFileSystem files{faults};
  FakeOfficeAutomation automation{faults};
  FakeWindowing windowing{faults};
  FakeProcesses processes{faults};
  FakeMessageBoxes messageBoxes;
  FakeComponentQuery components;
  FakeFormHost formHost{windowing, faults};
  FakeLogOutput logOutput{files, faults};

  platform::Platform services{registry,   profile,   osVersion,    shellFolders,
                              files,      automation, windowing,   processes,
                              messageBoxes, components, formHost, logOutput};
};

}  // namespace fakes
