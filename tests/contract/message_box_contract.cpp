// Message boxes, on the fakes and on the real machine alike: a user who
// presses Enter gets the button the style makes the default.
#include <gtest/gtest.h>

#include "arena.h"
#include "platform/message_box.h"

namespace {

using namespace platform;

constexpr std::uint32_t kDefButton3 = 0x200;

TEST(MessageBoxContract, EnterAnswersWithTheStylesDefaultButton) {
  struct Case {
    std::uint32_t style;
    int answer;
  };
  // The styles the program shows, and each default a style can name.
  const Case cases[] = {
      {kMbOk | kMbIconExclamation, kIdOk},
      {kMbYesNo | kMbIconInformation, kIdYes},
      {kMbYesNo | kMbDefButton2, kIdNo},
      {kMbAbortRetryIgnore, kIdAbort},
      // The running-application guard's box.
      {kMbAbortRetryIgnore | kMbDefButton2 | kMbIconExclamation | kMbHelp | kMbSetForeground,
       kIdRetry},
      {kMbAbortRetryIgnore | kDefButton3, kIdIgnore},
  };
  for (const unsigned codePage : contract::CodePages()) {
    const auto arena = contract::MakeArena(codePage);
    for (const Case& c : cases) {
      const auto answer = arena->AnswerWithEnter(c.style);
      if (!answer) GTEST_SKIP() << "no box can be shown here";
      EXPECT_EQ(*answer, c.answer) << "style " << c.style;
    }
  }
}

}  // namespace
