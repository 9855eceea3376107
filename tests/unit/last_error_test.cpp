#include "core/last_error.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassicErrorTest, EveryPlatformFailureMapsThroughOneTable) {
  struct Case {
    std::uint32_t code;
    const char* systemText;
    long number;
    const char* description;
  };
  const Case cases[] = {
      {0, "", 0, ""},
      // Files that cannot be written: read-only, in use, locked, write-protected, no rights.
      {5, "Access is denied.", 75, "Path/File access error"},
      {32, "in use", 75, "Path/File access error"},
      {33, "locked", 75, "Path/File access error"},
      {19, "write protected", 75, "Path/File access error"},
      {0x80070005, "Access is denied.", 70, "Permission denied"},
      {2, "x", 53, "File not found"},
      {3, "x", 76, "Path not found"},
      {123, "x", 76, "Path not found"},
      {161, "x", 76, "Path not found"},
      {112, "x", 61, "Disk full"},
      {39, "x", 61, "Disk full"},
      {80, "x", 58, "File already exists"},
      {183, "x", 58, "File already exists"},
      {21, "x", 71, "Disk not ready"},
      {15, "x", 68, "Device unavailable"},
      {1314, "x", 70, "Permission denied"},
      {65, "x", 70, "Permission denied"},
      // A Win32 code outside the table keeps its HRESULT form, never a runtime number.
      {87, "The parameter is incorrect.", -2147024809, "The parameter is incorrect."},
      // Runtime errors raised by an automation server: the low word, the server's text.
      {0x800A0035, "File not found", 53, "File not found"},
      {0x800A0046, "Permission denied", 70, "Permission denied"},
      {0x800A03EC, "The server refused the call.", 1004, "The server refused the call."},
      {0x800A1066, "Word cannot open the file.", 4198, "Word cannot open the file."},
      {0x800A0035, "", 53, "Application-defined or object-defined error"},
      {0x80040154, "Class not registered", 429, "ActiveX component can't create object"},
      {0x800401F3, "Invalid class string", 429, "ActiveX component can't create object"},
      {0x80080005, "Server execution failed", -2146959355, "Server execution failed"},
      {0x800706BA, "", -2147023174, "Automation error"},
  };
  for (const auto& c : cases) {
    const ClassicError mapped = ToClassicError({c.code, c.systemText});
    EXPECT_EQ(mapped.number, c.number) << std::hex << c.code;
    EXPECT_EQ(mapped.description, c.description) << std::hex << c.code;
  }
}

TEST(LastErrorTest, KeepsTheLatestFailureUntilCleared) {
  ClearLastError();
  EXPECT_FALSE(RecordFailure(std::nullopt));
  EXPECT_EQ(LastError().number, 0);
  EXPECT_TRUE(RecordFailure(platform::SysError{5, "Access is denied."}));
  EXPECT_FALSE(RecordFailure(std::nullopt));
  EXPECT_EQ(LastError().number, 75) << "success does not clear";
  RaiseLastError({0, ""});
  EXPECT_EQ(LastError().number, 75) << "a report without a code keeps what is known";
  RaiseLastError({2, "missing"});
  EXPECT_EQ(LastError().number, 53);
  EXPECT_EQ(LastError().description, "File not found");
  ClearLastError();
  EXPECT_EQ(LastError().number, 0);
  EXPECT_EQ(LastError().description, "");
}

}  // namespace
