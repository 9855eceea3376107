#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// One control of a dialog as the user sees it.
struct ControlReport {
  int id = 0;
  std::wstring className;
  std::wstring caption;
  bool visible = false;
  bool enabled = false;
  std::optional<bool> ticked;  // check boxes only
};

// A top-level window that is not a message box: the program's own dialog,
// or any other window it shows.
struct DialogReport {
  DWORD processId = 0;
  std::wstring className;
  std::wstring title;
  bool iconic = false;
  bool topmost = false;
  std::vector<ControlReport> controls;  // in tab order
};

DialogReport ReadDialog(HWND window);
std::string ToJson(const DialogReport& report);
