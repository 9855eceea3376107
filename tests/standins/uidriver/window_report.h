#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A push button as the user sees it.
struct ButtonReport {
  int id = 0;
  std::wstring caption;
  bool isDefault = false;
};

// What a top-level window shows: for a message box its title, text, buttons
// in screen order, icon and default button.
struct WindowReport {
  HWND window = nullptr;
  DWORD processId = 0;
  std::wstring className;
  std::wstring title;
  std::wstring text;
  std::wstring icon;  // exclamation, information, question, error or none
  std::vector<ButtonReport> buttons;
};

inline constexpr wchar_t kMessageBoxClass[] = L"#32770";

WindowReport ReadWindow(HWND window);
std::string ToJson(const WindowReport& report);

// The standard name of a button id ("OK", "Retry", ...), "" for other ids.
std::wstring ButtonName(int id);
// The id of a standard button name, 0 when the name is not one.
int ButtonId(const std::wstring& name);
