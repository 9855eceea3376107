#pragma once
#include <span>
#include <string>

#include "core/titles.h"
#include "core/global_settings.h"

// One application as the dialog and the command line see it. Every loop over
// applications walks these rows in their order.
struct AppRow {
  const char* box;     // the dialog's check box
  AppKind kind;
  const char* option;  // the command-line option naming it
  std::string GlobalSettingsRecord::*version;
  bool GlobalSettingsRecord::*component;
  bool GlobalSettingsRecord::*linked;
  // Where the command line puts the folder that may follow the option; null when none may.
  std::string GlobalSettingsRecord::*installInfo;
  // Sets the coordination up (true) or removes it; false, with message, on failure.
  bool (*entry)(bool install, std::string& message);
};

// The applications whose coordination the program can do, in order.
std::span<const AppRow> AppRows();

// The program can set this application up.
bool IsBuilt(const AppRow& row);
// The application is installed, and the product's component for it too.
bool IsUsable(const AppRow& row);
