#pragma once
#include <span>
#include <string>

#include "core/app_kind.h"
#include "core/failure_box.h"
#include "core/global_settings.h"
#include "core/titles.h"

// One application: everything in which the applications differ. Every loop
// over applications walks these rows in their order; adding an application
// is a folder of its own and one row here.
struct AppRow {
  AppKind kind;
  const char* box;     // the dialog's check box
  const char* option;  // the command-line option naming it
  const TitlePair* title;
  std::string GlobalSettingsRecord::*version;
  bool GlobalSettingsRecord::*component;
  bool GlobalSettingsRecord::*linked;
  // Where the command line puts the folder that may follow the option; null when none may.
  std::string GlobalSettingsRecord::*installInfo;
  long componentFlag;  // its bit in the product's component query
  // The version installed, "" when none; the Adobe rows also find their plug-in folder.
  std::string (*discover)();
  // Whether its coordination leaves its trace now.
  bool (*inPlace)();
  // Its name in the running-application guard, and whether it runs now; the
  // guard passes over a row without a name.
  const char* runningName;
  bool (*runsNow)();
  bool outlookMayUseIt;  // Outlook may be holding it as its mail editor
  // Sets the coordination up (true) or removes it; false, with message, on failure.
  bool (*entry)(bool install, std::string& message);
  // How the product's uninstaller has it removed everywhere; null when its
  // entry's removal is all there is to do.
  void (*removeEverywhere)(const FailureBox& failed);
};

// The applications, in order.
std::span<const AppRow> AppRows();

// The application is installed, and the product's component for it too.
[[nodiscard]] bool IsUsable(const AppRow& row);
