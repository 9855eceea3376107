#include "fake_form_host.h"

namespace fakes {

std::optional<platform::WindowHandle> FakeFormHost::Create(const platform::FormDesign& formDesign,
                                                           platform::FormEvents& events) noexcept {
  if (faults_.ShouldFail("formHost.Create")) return std::nullopt;
  design = formDesign;
  events_ = &events;
  controls.clear();
  for (const auto& control : formDesign.controls) controls[control.name] = {control};
  created = true;
  destroyed = false;
  formVisible = false;
  window = windowing_.AddWindow(kOwnThread, "ThunderRT6FormDC");
  return window;
}

void FakeFormHost::SetVisible(const std::string& control, bool visible) noexcept {
  if (control.empty()) {
    formVisible = visible;
  } else {
    controls[control].visible = visible;
  }
}

void FakeFormHost::SetEnabled(const std::string& control, bool enabled) noexcept {
  controls[control].enabled = enabled;
}

void FakeFormHost::SetChecked(const std::string& control, bool checked) noexcept {
  controls[control].checked = checked;
}

bool FakeFormHost::IsChecked(const std::string& control) noexcept {
  return controls[control].checked;
}

void FakeFormHost::SetCaption(const std::string& control, const std::string& text) noexcept {
  if (control.empty()) {
    design.caption = text;
  } else {
    controls[control].design.caption = text;
  }
}

void FakeFormHost::Destroy() noexcept {
  if (!Exists()) return;
  destroyed = true;
  windowing_.RemoveWindow(window);
}

}  // namespace fakes
