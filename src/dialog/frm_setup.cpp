/*
 * Owns the one setup form: the object is made on first access, and its window on the first hWnd
 * call, which then runs discovery. Message boxes go through the platform, with the application
 * title when none is given. Closing the form unloads it: the single-instance mutex is released,
 * the host window destroyed and the object freed.
 */
#include "dialog/frm_setup.h"
#include "dialog/titles.h"

#include <memory>

#include "common/discovery.h"
#include "platform/platform.h"
#include "startup/global_settings.h"
#include "startup/runtime_failure.h"
#include "startup/single_instance.h"

namespace {

// Null until frmSetup is first called, and null again after UnloadFrmSetup.
std::unique_ptr<FrmSetup> g_form;

const std::string& TitleOrDefault(const std::string& title) {
  return title.empty() ? App.Title : title;
}

platform::FormSpec DesignedForm() {
  platform::FormSpec spec;
  spec.caption = ApplicationTitle();
  return spec;
}

}  // namespace

FrmSetup& frmSetup() {
  if (!g_form) g_form = std::make_unique<FrmSetup>();
  return *g_form;
}

void UnloadFrmSetup() {
  if (!g_form) return;
  g_form->Form_Unload();
  sys().formHost.Destroy();
  g_form.reset();
}

platform::WindowHandle FrmSetup::hWnd() {
  if (!window_) {
    window_ = sys().formHost.Create(DesignedForm(), *this);
    // Error 7 with its description, carried up to Main as a RuntimeFailure.
    if (!window_) throw RuntimeFailure{7, "Out of memory"};
    // Runs only once the window exists, so discovery happens on the first hWnd call alone.
    Form_Load();
  }
  return *window_;
}

std::int16_t FrmSetup::DispMsg(const std::string& strMsg, const long& Buttons,
                               const std::string& strTitle) {
  return static_cast<std::int16_t>(sys().messageBoxes.Show(
      strMsg, TitleOrDefault(strTitle), static_cast<std::uint32_t>(Buttons), "", 0));
}

std::int16_t FrmSetup::DispMsgAndHelp(const std::string& strMsg, const long& Buttons,
                                      const std::string& strTitle,
                                      const std::string& strHelpFile, const long& lContext) {
  return static_cast<std::int16_t>(sys().messageBoxes.Show(
      strMsg, TitleOrDefault(strTitle), static_cast<std::uint32_t>(Buttons), strHelpFile,
      lContext));
}

void FrmSetup::Form_Load() { DiscoverApplications(); }

void FrmSetup::Form_Unload() { ReleaseSingleInstance(); }

void FrmSetup::OnClick(const std::string&) noexcept {}

void FrmSetup::OnKeyDown(int, int) noexcept {}

void FrmSetup::OnClose() noexcept { UnloadFrmSetup(); }
