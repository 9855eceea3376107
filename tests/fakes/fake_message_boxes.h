#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "faults.h"
#include "platform/message_box.h"

namespace fakes {

// Box styles and answers the program does not use itself, for the default-button rule.
inline constexpr std::uint32_t kMbOkCancel = 1;
inline constexpr std::uint32_t kMbYesNoCancel = 3;
inline constexpr std::uint32_t kMbRetryCancel = 5;
inline constexpr int kIdCancel = 2;

// The answer of a box whose user presses Enter: the button MB_DEFBUTTONn
// names, counting the box's buttons in order, else the first.
int DefaultAnswer(std::uint32_t style);

// Records every box and answers from a script; a box the script does not
// answer gets its default button, as a user pressing Enter would.
class FakeMessageBoxes : public platform::MessageBoxes {
 public:
  explicit FakeMessageBoxes(Faults& faults) : faults_(faults) {}
  struct Box {
    std::string text;
    std::string title;
    std::uint32_t style;
    std::string helpFile;
    long helpContext;
  };
  std::vector<Box> shown;
  // The boxes the program asked for that could not be shown.
  std::vector<Box> unshown;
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
    // MessageBox answers 0 when it could not show the box.
    if (faults_.ShouldFail(Operation::MessageBoxesShow, title + "\n" + text)) {
      unshown.push_back({text, title, style, helpFile, helpContext});
      return 0;
    }
    shown.push_back({text, title, style, helpFile, helpContext});
    if (whileShown) whileShown();
    if (answers.empty()) return DefaultAnswer(style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool ShowHelpContext(const std::string& helpFile, long helpContext) noexcept override {
    if (faults_.ShouldFail(Operation::MessageBoxesShowHelpContext, helpFile)) return false;
    helpShown.push_back({helpFile, helpContext});
    return true;
  }
  void CloseAllHelp() noexcept override {
    faults_.Record(Operation::MessageBoxesCloseAllHelp);
    ++helpClosed;
  }

 private:
  Faults& faults_;
};

inline int DefaultAnswer(std::uint32_t style) {
  using namespace platform;
  std::vector<int> buttons;
  switch (style & 0xF) {
    case kMbOkCancel:
      buttons = {kIdOk, kIdCancel};
      break;
    case kMbAbortRetryIgnore:
      buttons = {kIdAbort, kIdRetry, kIdIgnore};
      break;
    case kMbYesNoCancel:
      buttons = {kIdYes, kIdNo, kIdCancel};
      break;
    case kMbYesNo:
      buttons = {kIdYes, kIdNo};
      break;
    case kMbRetryCancel:
      buttons = {kIdRetry, kIdCancel};
      break;
    default:
      buttons = {kIdOk};
      break;
  }
  const std::size_t named = (style >> 8) & 0xF;
  return named < buttons.size() ? buttons[named] : buttons.front();
}

}  // namespace fakes
