#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/form_host.h"

namespace win32_tests {

// Form events as a list of lines ("click cmdCancel", "key 112 0", "close"),
// with hooks for a test that must act inside an event.
class RecordingEvents : public platform::FormEvents {
 public:
  void OnClick(const std::string& control) noexcept override {
    log.push_back("click " + control);
    if (onClick) onClick();
  }
  void OnKeyDown(int& keyCode, int shift) noexcept override {
    log.push_back("key " + std::to_string(keyCode) + " " + std::to_string(shift));
    if (swallowKeys) keyCode = 0;
  }
  void OnClose() noexcept override {
    log.push_back("close");
    if (onClose) onClose();
  }

  std::vector<std::string> log;
  bool swallowKeys = false;
  std::function<void()> onClick;
  std::function<void()> onClose;
};

}  // namespace win32_tests
