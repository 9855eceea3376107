/*
 * Win32 message boxes: Show displays a box that can open context help, ShowHelpContext opens a
 * help topic, and CloseAllHelp closes open help.
 */
#pragma once
#include "platform/message_box.h"

namespace win32 {

class Win32MessageBoxes final : public platform::MessageBoxes {
 public:
  int Show(const std::string& text, const std::string& title, std::uint32_t style,
           const std::string& helpFile, long helpContext) noexcept override;
  bool ShowHelpContext(const std::string& helpFile, long helpContext) noexcept override;
  void CloseAllHelp() noexcept override;
};

}  // namespace win32
