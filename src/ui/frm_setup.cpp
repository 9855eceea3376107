#include "ui/frm_setup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "coordination/app_rows.h"
#include "coordination/discovery.h"
#include "core/global_settings.h"
#include "core/message_boxes.h"
#include "core/runtime_failure.h"
#include "core/single_instance.h"
#include "core/titles.h"
#include "core/versions.h"
#include "platform/platform.h"
#include "ui/form_design.h"
#include "ui/startup_error.h"

namespace {

constexpr int kKeyF1 = 112;
constexpr long kDialogHelpContext = 50307;

std::unique_ptr<FrmSetup> g_form;

std::string SetupLabel() {
  return Txt(
      "連携翻訳を使用するｱﾌﾟﾘｹｰｼｮﾝをﾁｪｯｸしてください。\r\n"
      "また、連携翻訳を使用しない場合には、ﾁｪｯｸをはずしてください。",
      "Check the application to be used in Application\r\n"
      "Translation. Remove the check mark when Application Translation is not to be used.");
}

// The design caption with the version's name: "Word 2003", and for Reader
// the product's name of that version: "Acrobat Reader 5", "Adobe Reader 7".
std::string BoxCaption(const AppRow& row, const std::string& designCaption) {
  const std::string& version = GlobalSettings.*row.version;
  const auto kind = static_cast<std::int16_t>(row.kind);
  const std::string name = GetVersionName(kind, version);
  if (row.kind != AppKind::Reader) return designCaption + " " + name;
  return name == "5" ? "Acrobat Reader 5" : "Adobe Reader " + name;
}

// The caption a control has in the form's design.
std::string DesignCaption(const platform::FormDesign& design, const std::string& control) {
  const auto found = std::find_if(design.controls.begin(), design.controls.end(),
                                  [&](const auto& c) { return c.name == control; });
  return found == design.controls.end() ? "" : found->caption;
}

}  // namespace

FrmSetup& frmSetup() {
  if (!g_form) g_form = std::make_unique<FrmSetup>();
  return *g_form;
}

bool FrmSetupLoaded() { return g_form != nullptr; }

void UnloadFrmSetup() {
  if (!g_form) return;
  if (g_form->InEvent()) {
    g_form->UnloadAfterEvent();
    return;
  }
  // Help opened from a box and the mutex go even when no window was made.
  g_form->Form_Unload();
  if (g_form->HasWindow()) sys().formHost.Destroy();
  g_form.reset();
}

platform::WindowHandle FrmSetup::hWnd() {
  if (!window_) {
    window_ = sys().formHost.Create(DesignedForm(), *this);
    if (!window_) throw RuntimeFailure{7, "Out of memory"};
    MarkInstanceWindow(*window_);
    Form_Load();
  }
  return *window_;
}

std::int16_t FrmSetup::DispMsg(const std::string& strMsg, const long& Buttons,
                               const std::string& strTitle) {
  return ShowBox(strMsg, Buttons, strTitle);
}

std::int16_t FrmSetup::DispMsgAndHelp(const std::string& strMsg, const long& Buttons,
                                      const std::string& strTitle, const std::string& strHelpFile,
                                      const long& lContext) {
  return ShowBoxWithHelp(strMsg, Buttons, strTitle, strHelpFile, lContext);
}

void FrmSetup::Form_Load() {
  auto& host = sys().formHost;
  host.SetCaption("lblSetup", SetupLabel());
  DiscoverApplications();
  const platform::FormDesign design = DesignedForm();
  for (const AppRow& row : AppRows()) {
    if ((GlobalSettings.*row.version).empty()) continue;
    host.SetCaption(row.box, BoxCaption(row, DesignCaption(design, row.box)));
  }
}

void FrmSetup::Form_Unload() {
  sys().messageBoxes.CloseAllHelp();
  ReleaseSingleInstance();
}

void FrmSetup::Form_KeyDown(int& KeyCode, const int& Shift) {
  if (KeyCode != kKeyF1 || Shift != 0) return;
  cmdHelp_Click();
  KeyCode = 0;
}

void FrmSetup::cmdCancel_Click() { UnloadFrmSetup(); }

void FrmSetup::cmdHelp_Click() {
  // Help that does not open leaves the dialog as it was; there is nothing to tell.
  static_cast<void>(sys().messageBoxes.ShowHelpContext(App.HelpFile, kDialogHelpContext));
}

// The form is unloaded, if asked for, only once the outermost event is
// over; after that this object is gone.
template <typename Work>
void FrmSetup::HandleEvent(Work&& work) noexcept {
  ++eventDepth_;
  EndRunOnFailure(std::forward<Work>(work));
  if (--eventDepth_ == 0 && unloadPending_) UnloadFrmSetup();
}

void FrmSetup::OnClick(const std::string& control) noexcept {
  HandleEvent([&] {
    if (control == "cmdOK") {
      cmdOK_Click();
    } else if (control == "cmdCancel") {
      cmdCancel_Click();
    } else if (control == "cmdHelp") {
      cmdHelp_Click();
    }
  });
}

void FrmSetup::OnKeyDown(int& keyCode, int shift) noexcept {
  HandleEvent([&] { Form_KeyDown(keyCode, shift); });
}

void FrmSetup::OnClose() noexcept { HandleEvent(UnloadFrmSetup); }
