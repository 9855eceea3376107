#pragma once
#include <map>
#include <string>

#include "fake_windowing.h"
#include "faults.h"
#include "platform/form_host.h"

namespace fakes {

// Holds the form's state as a real host would show it, owns a window on the
// fake desktop, and lets a test click, tick, press keys and close.
class FakeFormHost : public platform::FormHost {
 public:
  FakeFormHost(FakeWindowing& windowing, const Faults& faults)
      : windowing_(windowing), faults_(faults) {}

  static constexpr std::uint32_t kOwnThread = 1;

  struct Control {
    platform::ControlDesign design;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
  };
  bool created = false;
  bool destroyed = false;
  bool formVisible = false;
  platform::FormDesign design;
  std::map<std::string, Control> controls;
  platform::WindowHandle window = 0;
  platform::FormPlacement placement{3000, 2000, 4545, 5370};

  // What a user does.
  void Click(const std::string& control) { events_->OnClick(control); }
  // Presses a key; returns the key code the control then gets (0 = swallowed).
  int PressKey(int keyCode, int shift = 0) {
    events_->OnKeyDown(keyCode, shift);
    return keyCode;
  }
  void Close() { events_->OnClose(); }
  bool Exists() const { return created && !destroyed; }

  std::optional<platform::WindowHandle> Create(const platform::FormDesign& formDesign,
                                               platform::FormEvents& events) noexcept override;
  void SetVisible(const std::string& control, bool visible) noexcept override;
  void SetEnabled(const std::string& control, bool enabled) noexcept override;
  void SetChecked(const std::string& control, bool checked) noexcept override;
  bool IsChecked(const std::string& control) noexcept override;
  void SetCaption(const std::string& control, const std::string& text) noexcept override;
  platform::FormPlacement Placement() noexcept override { return placement; }
  void Destroy() noexcept override;
  void RunUntilClosed() noexcept override {}

 private:
  FakeWindowing& windowing_;
  const Faults& faults_;
  platform::FormEvents* events_ = nullptr;
};

}  // namespace fakes
