/*
 * Describes the dialog as data for the form host: its caption, size, language-dependent font and
 * eleven controls with their twip positions, tab order and captions. AppName reads that same
 * design to find the caption of a row's check box. DesignedForm builds the whole design anew on
 * each call, so each AppName call does too.
 */
#include "ui/form_design.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/titles.h"

namespace {

using platform::ControlDesign;
using platform::ControlKind;

// Fills one control's design. The default, cancel and multi-line read-only flags stay as
// ControlDesign leaves them and are set afterwards on the few controls that need them.
ControlDesign Control(const char* name, ControlKind kind, int left, int top, int width, int height,
                      int tabIndex, const char* caption) {
  ControlDesign design;
  design.name = name;
  design.kind = kind;
  design.left = left;
  design.top = top;
  design.width = width;
  design.height = height;
  design.tabIndex = tabIndex;
  design.caption = caption;
  return design;
}

}  // namespace

platform::FormDesign DesignedForm() {
  platform::FormDesign form;
  form.caption = ApplicationTitle();
  form.width = 4455;
  form.height = 4965;
  form.fontName = Txt("ＭＳ Ｐゴシック", "MS Sans Serif");
  form.fontPoints = 9;
  form.controls = {
      Control("cmdOK", ControlKind::Button, 480, 4440, 1095, 375, 0, "OK"),
      Control("cmdCancel", ControlKind::Button, 1680, 4440, 1095, 375, 1, "ｷｬﾝｾﾙ"),
      Control("cmdHelp", ControlKind::Button, 2880, 4440, 1095, 375, 2, "ﾍﾙﾌﾟ(&H)"),
      Control("lblSetup", ControlKind::Label, 240, 240, 3975, 735, 3, ""),
      Control("chkWord", ControlKind::CheckBox, 840, 960, 3495, 255, 4, "Word"),
      Control("chkExcel", ControlKind::CheckBox, 840, 1320, 3495, 255, 5, "Excel"),
      Control("chkPowerPoint", ControlKind::CheckBox, 840, 1680, 3495, 255, 6, "PowerPoint"),
      Control("chkAcro", ControlKind::CheckBox, 840, 2040, 3495, 255, 7, "Acrobat"),
      Control("chkAcroRead", ControlKind::CheckBox, 840, 2400, 3495, 255, 8,
              "Adobe Reader / Acrobat Reader"),
      Control("chkPelix", ControlKind::CheckBox, 840, 2760, 3495, 255, 9, "PELIX"),
      Control("txtNote", ControlKind::TextBox, 240, 3240, 3975, 975, 10, ""),
  };
  // These indices follow the list's order: 0 is cmdOK, 1 is cmdCancel and 10 is txtNote. Moving a
  // control in the list moves these flags onto another control.
  form.controls[0].isDefault = true;
  form.controls[1].isCancel = true;
  form.controls[10].multiLineReadOnly = true;
  return form;
}

std::string AppName(const AppRow& row) {
  const platform::FormDesign design = DesignedForm();
  const auto box = std::find_if(design.controls.begin(), design.controls.end(),
                                [&](const auto& control) { return control.name == row.box; });
  return box == design.controls.end() ? row.option : box->caption;
}
