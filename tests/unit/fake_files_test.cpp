// What the contract tables cannot compare with Windows: names the fake makes up itself.
#include <gtest/gtest.h>

#include "fake_machine.h"

namespace {

// Windows' first 8.3 names, so that a fixture's short path is the one a user would see.
TEST(FakeFilesTest, ShortNamesAreWindowsFirstChoices) {
  fakes::FakeMachine machine;
  machine.files.AddFile("C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.dot");
  machine.files.AddFolder("C:\\Program Files (x86)");
  machine.files.AddFile("C:\\Documents and Settings\\user\\Long File Name.txt");
  EXPECT_EQ(machine.files.ShortPath("C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.dot"),
            "C:\\PROGRA~1\\Meridon\\LinkPrep\\VELTA130.dot");
  EXPECT_EQ(machine.files.ShortPath("C:\\Program Files (x86)"), "C:\\PROGRA~2");
  EXPECT_EQ(machine.files.ShortPath("C:\\Documents and Settings\\user\\Long File Name.txt"),
            "C:\\DOCUME~1\\user\\LONGFI~1.TXT");
}

}  // namespace
