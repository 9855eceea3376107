/*
 * Turns a top-level window into a DialogReport, and that report into one JSON line. ReadDialog
 * takes the owning process, class, title, minimised and topmost state, and one ControlReport per
 * direct child. ToJson writes the controls as an array nested inside the dialog's object.
 */
#include "dialog_report.h"

#include "controls.h"
#include "json.h"
#include "window_text.h"

namespace {

ControlReport ReadControl(HWND control) {
  ControlReport report;
  report.id = GetDlgCtrlID(control);
  report.className = ClassName(control);
  report.caption = WindowText(control);
  report.visible = IsShown(control);
  report.enabled = IsEnabled(control);
  // For anything but a check box, ticked stays empty, and that keeps the field out of the
  // control's JSON object.
  if (IsCheckBox(control)) report.ticked = IsTicked(control);
  return report;
}

std::string ToJson(const ControlReport& control) {
  JsonObject json;
  // Keys are written in a fixed order: id, class, caption, visible, enabled, and then ticked when
  // present.
  json.Add("id", static_cast<long long>(control.id))
      .Add("class", control.className)
      .Add("caption", control.caption)
      .AddFlag("visible", control.visible)
      .AddFlag("enabled", control.enabled);
  if (control.ticked) json.AddFlag("ticked", *control.ticked);
  return json.Text();
}

}  // namespace

DialogReport ReadDialog(HWND window) {
  DialogReport report;
  // Only the process ID is kept; the thread ID that the call returns is dropped.
  GetWindowThreadProcessId(window, &report.processId);
  report.className = ClassName(window);
  report.title = WindowText(window);
  report.iconic = IsIconic(window) != FALSE;
  report.topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  for (HWND control : ChildControls(window)) report.controls.push_back(ReadControl(control));
  return report;
}

std::string ToJson(const DialogReport& report) {
  JsonArray controls;
  for (const ControlReport& control : report.controls) controls.Add(ToJson(control));
  // The controls array is already encoded, so it goes in through AddRaw instead of being quoted as
  // a string.
  return JsonObject()
      .Add("event", std::wstring_view(L"dialog"))
      .Add("pid", static_cast<long long>(report.processId))
      .Add("class", report.className)
      .Add("title", report.title)
      .AddFlag("iconic", report.iconic)
      .AddFlag("topmost", report.topmost)
      .AddRaw("controls", controls.Text())
      .Text();
}
