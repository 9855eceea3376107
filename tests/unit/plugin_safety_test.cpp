// What the plug-in set-up never does, whatever the machine holds: form a path
// from an empty folder setting, delete anything but the product's plug-in
// folder, or delete or overwrite the files shipped beside the program.
#include "plugin_test.h"

namespace {

TEST_F(PluginTest, AReaderThatWasNotFoundHasNoFolderToTouch) {
  GlobalSettings.AcrobatPluginDir = GlobalSettings.ReaderPluginDir = "";
  GlobalSettings.Lang = "JPN";
  machine.osVersion.info.platformId = 1;
  SetRecord(0x7);
  WatchFileOperations();

  EXPECT_FALSE(Acrobat(true));
  EXPECT_EQ(message,
            "VELTA/Acrobat連携のｲﾝｽﾄｰﾙに失敗しました。\r"
            "以下の点を確認してください。\r"
            "\r"
            "  1)  Acrobat を終了しているか。\r"
            "  2)  Acrobat がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能か。\r"
            "  3)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在するか。");
  EXPECT_FALSE(Reader(true));
  EXPECT_EQ(message,
            "VELTA/Acrobat連携(Reader)のｲﾝｽﾄｰﾙに失敗しました。\r"
            "以下の点を確認してください。\r"
            "\r"
            "  1)  Adobe Reader/Acrobat Reader を終了しているか。\r"
            "  2)  Adobe Reader/Acrobat Reader がｲﾝｽﾄｰﾙされているﾌｫﾙﾀﾞが書き込み可能か。\r"
            "  3)  ｾｯﾄｱｯﾌﾟに必要なﾌｧｲﾙが存在するか。");
  EXPECT_EQ(Record(), 0x7u) << "nothing installed, nothing marked";

  message = "untouched";
  EXPECT_TRUE(Reader(false));
  EXPECT_TRUE(Acrobat(false));
  EXPECT_EQ(message, "untouched");
  EXPECT_EQ(Record(), 0x1u) << "nothing on disk: only the marks go";
  EXPECT_EQ(FileOperations(), std::vector<std::string>{});
}

// The product makes no link in its plug-in folder: a link in the tree, or
// the tree itself a link, was made by someone else, and keeps it whole.
TEST_F(PluginTest, RemovalFollowsNoLink) {
  constexpr std::uint32_t kLinkedFolder = platform::kAttrDirectory | platform::kAttrReparsePoint;
  const std::string velta = kReaderVelta;
  struct Case {
    const char* name;
    std::string link;
  };
  const Case cases[] = {
      {"the plug-in folder is a link", velta},
      {"a link inside the plug-in folder", velta + "\\Deeper\\Documents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    static_cast<void>(machine.files.DeleteFolderTree(velta));
    machine.files.AddFile(kReaderVelacro, kVelacroText);
    machine.files.AddFile(c.link, "", kLinkedFolder);
    SetRecord(0x7);
    EXPECT_FALSE(Reader(false));
    EXPECT_EQ(message, kReaderUninstallFailed);
    EXPECT_TRUE(machine.files.Exists(c.link));
    EXPECT_TRUE(machine.files.Exists(kReaderVelacro)) << "nothing deleted";
    EXPECT_EQ(Record(), 0x7u);
  }
}

// A folder that cannot be looked at or listed may hold a link as well as
// not: it is kept, and the removal says that it failed.
// A link made inside the plug-in folder while the program looks the folder
// over (a watcher that waits for it to open a subfolder) is taken away as a
// link by the delete's own walk, never entered: what it leads to stays.
TEST_F(PluginTest, ALinkMadeDuringTheLookIsTakenAwayAsALink) {
  const std::string velta = kReaderVelta;
  machine.files.AddFile("C:\\Victim\\precious.txt", "the user's");
  for (const bool fileLink : {false, true}) {
    SCOPED_TRACE(fileLink ? "a link to a file" : "a junction");
    machine.files.AddFile(kReaderVelacro, kVelacroText);
    machine.files.AddFile(velta + "\\Sub\\notes.txt", "notes");
    bool planted = false;
    machine.faults.FailWhen(fakes::Operation::FilesEnumerate, [&](const std::string& pattern) {
      if (pattern == velta + "\\Sub\\*" && !planted) {
        planted = true;
        if (fileLink) {
          machine.files.AddFileLink(velta + "\\Elsewhere", "C:\\Victim\\precious.txt");
        } else {
          machine.files.AddJunction(velta + "\\Elsewhere", "C:\\Victim", 0);
        }
      }
      return false;
    });
    SetRecord(0x7);
    EXPECT_TRUE(Reader(false)) << message;
    EXPECT_TRUE(planted);
    EXPECT_FALSE(machine.files.Exists(velta));
    EXPECT_EQ(machine.files.Content("C:\\Victim\\precious.txt"), "the user's");
    EXPECT_EQ(Record(), 0x5u);
  }
}

// The plug-in's name in the plug-in folder may be a link to a file of the
// user's: the installation puts the plug-in in the link's place and never
// writes through it; Acrobat's clean-up of the other plug-in refuses to
// delete it, and says so.
TEST_F(PluginTest, ALinkInThePluginsPlaceIsReplacedNeverWrittenThrough) {
  machine.files.AddFile("C:\\Victim\\precious.txt", "the user's");
  machine.files.AddFileLink(kReaderVelacro, "C:\\Victim\\precious.txt");
  EXPECT_TRUE(Reader(true)) << message;
  EXPECT_EQ(machine.files.Content(kReaderVelacro), kVelacroText);
  EXPECT_EQ(*machine.files.Attributes(kReaderVelacro) & platform::kAttrReparsePoint, 0u);
  EXPECT_EQ(machine.files.Content("C:\\Victim\\precious.txt"), "the user's");

  machine.files.AddFileLink(kAcrobatVelacro, "C:\\Victim\\precious.txt");
  EXPECT_FALSE(Acrobat(true));
  EXPECT_EQ(message.substr(0, message.find('\r')), "VELTA/Acrobat Translation Install failed.");
  EXPECT_TRUE(machine.files.Exists(kAcrobatVelacro));
  EXPECT_EQ(machine.files.Content("C:\\Victim\\precious.txt"), "the user's");
}

TEST_F(PluginTest, RemovalKeepsAFolderItCannotSeeInto) {
  const std::string velta = kReaderVelta;
  const std::pair<fakes::Operation, std::string> blind[] = {
      {fakes::Operation::FilesFindEntry, velta},
      {fakes::Operation::FilesEnumerate, velta + "\\*"},
  };
  for (const auto& [operation, path] : blind) {
    SCOPED_TRACE(fakes::NameOf(operation));
    machine.files.AddFile(kReaderVelacro, kVelacroText);
    machine.faults.FailWhen(operation,
                            [&](const std::string& argument) { return argument == path; });
    SetRecord(0x7);
    EXPECT_FALSE(Reader(false));
    EXPECT_EQ(message, kReaderUninstallFailed);
    EXPECT_TRUE(machine.files.Exists(kReaderVelacro));
    EXPECT_EQ(Record(), 0x7u);
    machine.faults.Clear(operation);
  }
  EXPECT_TRUE(Reader(false));
  EXPECT_FALSE(machine.files.Exists(velta));
}

// A plug-in folder setting that names the program's own folder (as an
// InstallPath pointing there would): the shipped files stay as they are.
TEST_F(PluginTest, TheShippedPluginFilesAreNeitherDeletedNorOverwritten) {
  GlobalSettings.AcrobatPluginDir = GlobalSettings.ReaderPluginDir = kProgramFolder;
  machine.files.AddFile(std::string(kProgramFolder) + "\\linkprep.exe", "the program");

  SetProductType(0x800001);
  EXPECT_TRUE(Acrobat(true)) << "the plug-in lies there already";
  EXPECT_TRUE(Reader(true));
  EXPECT_EQ(File(kShippedVelacro), kVelacroText) << "not deleted for the other product type";
  EXPECT_EQ(File(kShippedVelAcroF), kVelAcroFText);

  EXPECT_FALSE(Acrobat(false));
  EXPECT_EQ(message, kAcrobatUninstallFailed);
  EXPECT_FALSE(Reader(false));
  EXPECT_EQ(File(kShippedVelacro), kVelacroText);
  EXPECT_EQ(File(std::string(kProgramFolder) + "\\linkprep.exe"), "the program");
}

}  // namespace
