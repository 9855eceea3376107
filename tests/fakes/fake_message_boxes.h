#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace fakes {

// Records every box and answers from a script; an unscripted box gets the
// answer of its first button (OK, Abort, Yes).
class FakeMessageBoxes : public platform::MessageBoxes {
 public:
  struct Box {
    std::string text;
    std::string title;
    std::uint32_t style;
    std::string helpFile;
    long helpContext;
  };
  std::vector<Box> shown;
  std::deque<int> answers;
  // What happens on the machine while a box is up (the program waits in it).
  std::function<void()> whileShown;
  struct HelpRequest {
    std::string helpFile;
    long helpContext;
  };
  std::vector<HelpRequest> helpShown;
  int helpClosed = 0;

  int Show(const std::string& text, const std::string& title, std::uint32_t style,
           const std::string& helpFile, long helpContext) noexcept override {
    shown.push_back({text, title, style, helpFile, helpContext});
    if (whileShown) whileShown();
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    switch (style & 0xF) {
      case platform::kMbAbortRetryIgnore: return platform::kIdAbort;
      case platform::kMbYesNo: return platform::kIdYes;
      default: return platform::kIdOk;
    }
  }
  bool ShowHelpContext(const std::string& helpFile, long helpContext) noexcept override {
    helpShown.push_back({helpFile, helpContext});
    return true;
  }
  void CloseAllHelp() noexcept override { ++helpClosed; }
};

}  // namespace fakes
