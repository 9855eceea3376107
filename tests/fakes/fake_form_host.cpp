/*
 * Stands in for the form host: Create copies the design's controls into a map by name, keeps the
 * events object and puts a hidden window on the fake windowing. A test acts as the user through
 * Click, Tick, PressKey and Close, which reach that events object only once Create has set it;
 * Click and Tick pass through Usable, which fails the test unless the form is shown and the
 * control visible and enabled. The host calls the program makes are recorded in faults and change
 * the named control, or the form itself when the name is empty.
 */
#include "fake_form_host.h"

#include <gtest/gtest.h>

namespace fakes {

std::optional<platform::WindowHandle> FakeFormHost::Create(const platform::FormDesign& formDesign,
                                                           platform::FormEvents& events) noexcept {
  if (faults_.ShouldFail(Operation::FormHostCreate)) return std::nullopt;
  design = formDesign;
  events_ = &events;
  controls_.clear();
  // Each Create starts from the design alone, so state from an earlier form is dropped; for a name
  // given twice, the later control wins.
  for (const auto& control : formDesign.controls) controls_[control.name] = {control};
  created = true;
  // Cleared so a form destroyed earlier can be made again and Exists holds once more.
  destroyed = false;
  window = windowing_.AddWindow(kOwnThread, "ThunderRT6FormDC");
  // Made hidden, where the host centred it.
  auto* made = windowing_.Get(window);
  // Placement is in twips and the window in pixels: with 15 twips per pixel, the default placement
  // gives x 200, y 133, width 303 and height 358.
  const auto [twipsX, twipsY] = windowing_.twipsPerPixel;
  made->visible = false;
  made->x = placement.left / twipsX;
  made->y = placement.top / twipsY;
  made->width = placement.width / twipsX;
  made->height = placement.height / twipsY;
  return window;
}

FakeFormHost::Control* FakeFormHost::Named(const std::string& name) {
  const auto found = controls_.find(name);
  if (found != controls_.end()) return &found->second;
  // The test is marked failed but goes on; a null result makes each caller do nothing.
  ADD_FAILURE() << "the form has no control named \"" << name << "\"";
  return nullptr;
}

const FakeFormHost::Control& FakeFormHost::ControlNamed(const std::string& name) {
  // A name the form lacks still yields a control to read, with the default visible, enabled and
  // unchecked state.
  static const Control none;
  const Control* control = Named(name);
  return control ? *control : none;
}

bool FakeFormHost::FormVisible() {
  // Checking Exists first avoids asking the windowing for a window that Destroy has removed.
  const auto* shown = Exists() ? windowing_.Get(window) : nullptr;
  return shown && shown->visible;
}

FakeFormHost::Control* FakeFormHost::Usable(const std::string& name) {
  Control* control = Named(name);
  if (!control) return nullptr;
  // Only the first reason is reported, in this order: the form, then the control hidden, then
  // disabled.
  if (!FormVisible()) {
    ADD_FAILURE() << "the user cannot reach " << name << ": the form is not shown";
  } else if (!control->visible) {
    ADD_FAILURE() << "the user cannot reach " << name << ": it is hidden";
  } else if (!control->enabled) {
    ADD_FAILURE() << "the user cannot reach " << name << ": it is disabled";
  } else {
    return control;
  }
  return nullptr;
}

// A click on a check box toggles it; only a button's click reaches the form.
void FakeFormHost::Click(const std::string& control) {
  Control* clicked = Usable(control);
  if (!clicked) return;
  // A check box changes itself without telling the form; a kind that is neither a check box nor a
  // button ignores the click.
  if (clicked->design.kind == platform::ControlKind::CheckBox) {
    clicked->checked = !clicked->checked;
  } else if (clicked->design.kind == platform::ControlKind::Button) {
    events_->OnClick(control);
  }
}

void FakeFormHost::Tick(const std::string& checkBox, bool ticked) {
  Control* box = Usable(checkBox);
  if (!box) return;
  if (box->design.kind != platform::ControlKind::CheckBox) {
    ADD_FAILURE() << checkBox << " is no check box";
    return;
  }
  box->checked = ticked;
}

int FakeFormHost::PressKey(int keyCode, int shift) {
  if (!Exists()) {
    ADD_FAILURE() << "no form to press a key on";
    return keyCode;
  }
  // The key goes to the form directly, with no control and no Usable check.
  events_->OnKeyDown(keyCode, shift);
  return keyCode;
}

void FakeFormHost::Close() {
  if (!Exists()) {
    ADD_FAILURE() << "no form to close";
    return;
  }
  events_->OnClose();
}

void FakeFormHost::SetVisible(const std::string& control, bool visible) noexcept {
  // These host calls are only recorded, never made to fail.
  faults_.Record(Operation::FormHostSetVisible, control);
  if (control.empty()) {
    // With no window yet, Get finds nothing and the call changes nothing.
    if (auto* shown = windowing_.Get(window)) shown->visible = visible;
  } else if (Control* c = Named(control)) {
    c->visible = visible;
  }
}

void FakeFormHost::SetEnabled(const std::string& control, bool enabled) noexcept {
  faults_.Record(Operation::FormHostSetEnabled, control);
  if (Control* c = Named(control)) c->enabled = enabled;
}

void FakeFormHost::SetChecked(const std::string& control, bool checked) noexcept {
  faults_.Record(Operation::FormHostSetChecked, control);
  if (Control* c = Named(control)) c->checked = checked;
}

bool FakeFormHost::IsChecked(const std::string& control) noexcept {
  faults_.Record(Operation::FormHostIsChecked, control);
  // An unknown name fails the test and reads as unchecked.
  const Control* c = Named(control);
  return c && c->checked;
}

void FakeFormHost::SetCaption(const std::string& control, const std::string& text) noexcept {
  faults_.Record(Operation::FormHostSetCaption, control);
  if (control.empty()) {
    design.caption = text;
  } else if (Control* c = Named(control)) {
    c->design.caption = text;
  }
}

void FakeFormHost::Destroy() noexcept {
  faults_.Record(Operation::FormHostDestroy);
  // Before Create or after an earlier Destroy, the call is recorded and nothing more happens.
  if (!Exists()) return;
  destroyed = true;
  windowing_.RemoveWindow(window);
}

}  // namespace fakes
