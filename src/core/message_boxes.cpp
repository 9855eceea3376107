#include "core/message_boxes.h"

#include "core/global_settings.h"
#include "core/run_log.h"
#include "core/unattended.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t kButtons = 0xF;
constexpr std::uint32_t kIcons = 0xF0;

const std::string& TitleOrDefault(const std::string& title) {
  return title.empty() ? App.Title : title;
}

// The answer a quiet run gives in place of a person: Yes to a question
// (its default, and the one the texts recommend), Abort to the running-
// application guard (nothing is removed under a running application), OK
// to everything else.
int QuietAnswer(std::uint32_t style) {
  switch (style & kButtons) {
    case platform::kMbYesNo:
      return platform::kIdYes;
    case platform::kMbAbortRetryIgnore:
      return platform::kIdAbort;
    default:
      return platform::kIdOk;
  }
}

std::string AnswerName(int answer) {
  switch (answer) {
    case platform::kIdOk:
      return "OK";
    case platform::kIdAbort:
      return "Abort";
    case platform::kIdRetry:
      return "Retry";
    case platform::kIdIgnore:
      return "Ignore";
    case platform::kIdYes:
      return "Yes";
    case platform::kIdNo:
      return "No";
    default:
      return std::to_string(answer);
  }
}

// An OK box with the exclamation icon tells of a failure: of a start, of an
// application's set-up or removal, or that nothing can be set up.
bool ReportsFailure(std::uint32_t style) {
  return (style & kButtons) == platform::kMbOk && (style & kIcons) == platform::kMbIconExclamation;
}

}  // namespace

std::int16_t ShowBox(const std::string& text, long style, const std::string& title) {
  return ShowBoxWithHelp(text, style, title, "", 0);
}

std::int16_t ShowBoxWithHelp(const std::string& text, long style, const std::string& title,
                             const std::string& helpFile, long helpContext) {
  const std::string& shownTitle = TitleOrDefault(title);
  const auto boxStyle = static_cast<std::uint32_t>(style);
  // Written before the box is up: a run that waits on a person shows why in its log.
  LogEntry(
      [&] {
        return "box \"" + shownTitle + "\" (style " + std::to_string(boxStyle) + "):\r\n" + text;
      },
      LineBreaks::Indented);
  const int answer = UnattendedRun.quiet ? QuietAnswer(boxStyle)
                                         : sys().messageBoxes.Show(text, shownTitle, boxStyle,
                                                                   helpFile, helpContext);
  LogEntry([&] {
    return "box answered " + AnswerName(answer) + (UnattendedRun.quiet ? " (quiet)" : "");
  });
  if (ReportsFailure(boxStyle)) NoteOutcome(RunOutcome::Failed);
  return static_cast<std::int16_t>(answer);
}
