#pragma once
#include <map>
#include <string>

#include "fake_windowing.h"
#include "faults.h"
#include "platform/form_host.h"

namespace fakes {

// Holds the form's state as a real host would show it, owns a window on the
// fake desktop, and lets a test act as the user: a click or a tick reaches
// only a control the user can see and use on a shown form. A control name
// the form does not have fails the test, whoever uses it.
class FakeFormHost : public platform::FormHost {
 public:
  FakeFormHost(FakeWindowing& windowing, Faults& faults) : windowing_(windowing), faults_(faults) {}

  static constexpr std::uint32_t kOwnThread = 1;

  struct Control {
    platform::ControlDesign design;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
  };
  bool created = false;
  bool destroyed = false;
  platform::FormDesign design;
  platform::WindowHandle window = 0;
  platform::FormPlacement placement{3000, 2000, 4545, 5370};

  // What the user sees.
  const Control& ControlNamed(const std::string& name);
  bool FormVisible();
  bool Exists() const { return created && !destroyed; }

  // What a user does.
  void Click(const std::string& control);
  void Tick(const std::string& checkBox, bool ticked = true);
  // Presses a key; returns the key code the control then gets (0 = swallowed).
  int PressKey(int keyCode, int shift = 0);
  void Close();

  std::optional<platform::WindowHandle> Create(const platform::FormDesign& formDesign,
                                               platform::FormEvents& events) noexcept override;
  void SetVisible(const std::string& control, bool visible) noexcept override;
  void SetEnabled(const std::string& control, bool enabled) noexcept override;
  void SetChecked(const std::string& control, bool checked) noexcept override;
  bool IsChecked(const std::string& control) noexcept override;
  void SetCaption(const std::string& control, const std::string& text) noexcept override;
  platform::FormPlacement Placement() noexcept override {
    faults_.Record(Operation::FormHostPlacement);
    return placement;
  }
  void Destroy() noexcept override;
  void RunUntilClosed() noexcept override { faults_.Record(Operation::FormHostRunUntilClosed); }

 private:
  Control* Named(const std::string& name);
  // The control when the user can work it now; otherwise the test fails.
  Control* Usable(const std::string& name);

  FakeWindowing& windowing_;
  Faults& faults_;
  std::map<std::string, Control> controls_;
  platform::FormEvents* events_ = nullptr;
};

}  // namespace fakes
