// What opening and appending to a log does, on the fake and on the real
// system alike: only a file of its own on a disk is a log; anything else is
// refused before a byte is written, and what it names stays as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "log_arena.h"

namespace {

using contract::LogArena;

struct LogCase {
  const char* what;
  std::function<void(LogArena&)> lay;
  const char* name;  // below the root
  bool create;
  std::optional<std::string> appended;  // the file's bytes after "new\r\n"; nullopt: refused
};

const std::vector<LogCase>& LogCases() {
  static const std::vector<LogCase> cases{
      {"a new file is made", [](LogArena&) {}, "new.log", true, "new\r\n"},
      {"a missing file is not made unless asked", [](LogArena&) {}, "new.log", false, std::nullopt},
      {"an existing file is appended to",
       [](LogArena& a) { a.AddFile(a.Root() + "\\old.log", "old\r\n"); }, "old.log", false,
       "old\r\nnew\r\n"},
      {"a missing folder is not made", [](LogArena&) {}, "missing\\new.log", true, std::nullopt},
      {"a folder", [](LogArena& a) { a.AddFolder(a.Root() + "\\folder.log"); }, "folder.log", true,
       std::nullopt},
      {"a read-only file",
       [](LogArena& a) { a.AddFile(a.Root() + "\\ro.log", "kept", platform::kAttrReadOnly); },
       "ro.log", true, std::nullopt},
      {"a file with a second name",
       [](LogArena& a) {
         a.AddFile(a.Root() + "\\first.log", "kept");
         a.AddHardLink(a.Root() + "\\second.log", a.Root() + "\\first.log");
       },
       "second.log", true, std::nullopt},
      {"a link to a file elsewhere",
       [](LogArena& a) {
         a.AddFolder(a.Root() + "\\keep");
         a.AddFile(a.Root() + "\\keep\\Vida.ini", "kept");
         a.AddFileLink(a.Root() + "\\link.log", a.Root() + "\\keep\\Vida.ini");
       },
       "link.log", true, std::nullopt},
      {"the device NUL", [](LogArena&) {}, "NUL", true, std::nullopt},
      {"NUL with an extension", [](LogArena&) {}, "nul.log", true, std::nullopt},
      {"a stream of a file", [](LogArena& a) { a.AddFile(a.Root() + "\\a.log", "kept"); },
       "a.log:more", true, std::nullopt},
  };
  return cases;
}

class LogOutputContract : public testing::TestWithParam<LogCase> {};

TEST_P(LogOutputContract, OpensOnlyAFileOfItsOwn) {
  const LogCase& c = GetParam();
  const auto arena = contract::MakeLogArena();
  c.lay(*arena);
  const std::string path = arena->Root() + "\\" + c.name;
  auto& output = arena->Output();
  const auto log = output.OpenLog(path, c.create);
  ASSERT_EQ(log.has_value(), c.appended.has_value()) << c.what;
  if (log) {
    EXPECT_TRUE(output.AppendToLog(*log, "new\r\n"));
    output.CloseLog(*log);
    EXPECT_EQ(arena->Content(path), c.appended);
  }
  // What the refused name leads to is as it was.
  for (const char* kept : {"keep\\Vida.ini", "first.log", "ro.log", "a.log"}) {
    const auto content = arena->Content(arena->Root() + "\\" + kept);
    if (content) {
      EXPECT_EQ(*content, "kept") << kept;
    }
  }
  EXPECT_FALSE(arena->Content(arena->Root() + "\\missing\\new.log")) << "no folder is made";
}

INSTANTIATE_TEST_SUITE_P(Logs, LogOutputContract, testing::ValuesIn(LogCases()),
                         [](const testing::TestParamInfo<LogCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.what)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
