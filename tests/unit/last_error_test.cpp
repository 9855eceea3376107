/*
 * Tests two things. ToClassicError maps a platform error code and its system text to a classic
 * error number and description. The last-error store keeps the newest failure that RecordFailure
 * or RaiseLastError reports, until ClearLastError resets it. Each run starts with ClearLastError,
 * because the store outlives a single test.
 */
#include "core/last_error.h"

#include <gtest/gtest.h>

namespace {

// One row for each way through the mapping; the table's own rows are the table's.
TEST(ClassicErrorTest, EachKindOfPlatformFailureBecomesAClassicError) {
  struct Case {
    const char* what;
    std::uint32_t code;
    const char* systemText;
    long number;
    const char* description;
  };
  // A code in the 0x8007 form is unwrapped to its Win32 code and looked up in the table. A code
  // missing from the table keeps its HRESULT as a signed number: 0x80070057 gives -2147024809. A
  // 0x800A code uses its low word: 0x03EC gives 1004 and 0x0035 gives 53. When the system text is
  // empty, a fixed description is used.
  const Case cases[] = {
      {"no failure", 0, "", 0, ""},
      {"a file the program may not write", 5, "Access is denied.", 75, "Path/File access error"},
      {"a folder that is a file", 267, "The directory name is invalid.", 76, "Path not found"},
      {"a Win32 code wrapped in an HRESULT", 0x80070002, "x", 53, "File not found"},
      {"an object that refuses access", 0x80070005, "Access is denied.", 70, "Permission denied"},
      {"a Win32 code outside the table keeps its HRESULT form", 87, "The parameter is incorrect.",
       -2147024809, "The parameter is incorrect."},
      {"a runtime error raised by a server: its low word, its text", 0x800A03EC,
       "The server refused the call.", 1004, "The server refused the call."},
      {"a runtime error without a text", 0x800A0035, "", 53,
       "Application-defined or object-defined error"},
      {"a class that is not registered", 0x80040154, "Class not registered", 429,
       "ActiveX component can't create object"},
      {"a class name that is not registered", 0x800401F3, "Invalid class string", 429,
       "ActiveX component can't create object"},
      {"a server that does not start", 0x80080005, "Server execution failed", -2146959355,
       "Server execution failed"},
      {"a failure without a text", 0x800706BA, "", -2147023174, "Automation error"},
  };
  for (const auto& c : cases) {
    const ClassicError mapped = ToClassicError({c.code, c.systemText});
    EXPECT_EQ(mapped.number, c.number) << c.what;
    EXPECT_EQ(mapped.description, c.description) << c.what;
  }
}

TEST(LastErrorTest, KeepsTheLatestFailureUntilCleared) {
  ClearLastError();
  // RecordFailure returns true only when it is given an error; nullopt returns false and leaves
  // the stored error as it was.
  EXPECT_FALSE(RecordFailure(std::nullopt));
  EXPECT_EQ(LastError().number, 0);
  EXPECT_TRUE(RecordFailure(platform::SysError{5, "Access is denied."}));
  EXPECT_FALSE(RecordFailure(std::nullopt));
  EXPECT_EQ(LastError().number, 75) << "success does not clear";
  // Code 0 keeps the stored error, while code 2 replaces it with 53 and "File not found".
  RaiseLastError({0, ""});
  EXPECT_EQ(LastError().number, 75) << "a report without a code keeps what is known";
  RaiseLastError({2, "missing"});
  EXPECT_EQ(LastError().number, 53);
  EXPECT_EQ(LastError().description, "File not found");
  ClearLastError();
  // Clearing resets both the number and the description.
  EXPECT_EQ(LastError().number, 0);
  EXPECT_EQ(LastError().description, "");
}

}  // namespace
