/*
 * Exercises RemoveWordAddinFromAllProfiles, which deletes the template from Word's option Startup
 * folder and from each user profile's Startup folder. It returns an optional shortfall with a
 * folder and an error when something could not be removed, and nothing when all went. Tests vary
 * the profile layout, the drive holding application data, junctions and broken shell-folder
 * settings. They then check which placed copies survive and which paths were looked up.
 */
#include "word/word_profiles.h"

#include <string>
#include <vector>

#include "word_test.h"

namespace {

const std::string kProfiles = "C:\\Documents and Settings";
const std::string kTail = "\\Application Data\\Microsoft\\Word\\Startup\\VELTA130.dot";

class WordProfilesTest : public WordTest {
 protected:
  std::string TemplateOf(const std::string& profile, char drive = 'C') const {
    return std::string(1, drive) + kProfiles.substr(1) + "\\" + profile + kTail;
  }
  // Every file gets the same placed text, so a kept copy can be checked with IsPlaced.
  void Place(const std::vector<std::string>& paths,
             std::uint32_t attributes = platform::kAttrArchive) {
    for (const auto& path : paths) machine.files.AddFile(path, kPlacedText, attributes);
  }
};

// The option folder is cleared first, then each profile. The read-only copy yields the shortfall,
// naming its Startup folder and error 75. Default User and all USERS keep their copies, the second
// despite its odd case. Copies outside a Startup folder or under another name stay, and a plain
// file among the profiles is never looked into.
TEST_F(WordProfilesTest, EveryUserProfileOnOneDriveLosesItsTemplate) {
  machine.shellFolders.profiles = kProfiles + "\\";
  machine.shellFolders.appData = kProfiles + "\\user\\Application Data\\";
  SetOptionFolder("D:\\Startup\\");
  Place({"D:\\Startup\\VELTA130.dot", TemplateOf("user"), TemplateOf("alice"), TemplateOf("zed"),
         TemplateOf("Default User"), TemplateOf("all USERS")});
  Place({TemplateOf("bob")}, platform::kAttrReadOnly);
  const std::string alice = kProfiles + "\\alice\\Application Data\\Microsoft\\Word";
  const std::string elsewhere = alice + "\\VELTA130.dot";
  const std::string otherName = alice + "\\Startup\\VELTA60W.DOT";
  Place({elsewhere, otherName, kProfiles + "\\carol"});

  const auto shortfall = RemoveWordAddinFromAllProfiles();

  ASSERT_TRUE(shortfall) << "bob's read-only template stays";
  EXPECT_EQ(shortfall->folder, kProfiles + "\\bob\\Application Data\\Microsoft\\Word\\Startup");
  EXPECT_EQ(shortfall->error.number, 75);

  EXPECT_FALSE(machine.files.Exists("D:\\Startup\\VELTA130.dot")) << "the option folder first";
  for (const char* gone : {"user", "alice", "zed"}) {
    EXPECT_FALSE(machine.files.Exists(TemplateOf(gone))) << gone;
  }
  for (const char* kept : {"Default User", "all USERS", "bob"}) {
    EXPECT_TRUE(machine.files.Exists(TemplateOf(kept))) << kept;
  }
  EXPECT_TRUE(machine.files.Exists(elsewhere));
  EXPECT_TRUE(machine.files.Exists(otherName));
  for (const std::string& path : lookedUp) {
    EXPECT_NE(path.rfind(kProfiles + "\\carol\\", 0), 0u) << "a plain file is no profile";
  }
  EXPECT_EQ(Word().starts, 0);
}

// Windows Vista and later: "Default" and "Public" are folders like any, the
// hidden junctions "All Users" and "Default User" are skipped, and no junction
// is followed, whoever made it: it may lead to anybody's files.
TEST_F(WordProfilesTest, EveryUserProfileOfTheUsersLayoutLosesItsTemplate) {
  // Junctions are placed over a whole profile and over one profile's Microsoft folder. Copies
  // behind them are kept, as are the ProgramData copy and the read-only one, which alone causes
  // the shortfall.
  UseProfiles(ProfileLayout::Users);
  const std::string tail = "\\AppData\\Roaming\\Microsoft\\Word\\Startup\\VELTA130.dot";
  machine.files.AddJunction("C:\\Users\\carl", "E:\\Profiles\\carl");
  machine.files.AddFolder("D:\\Scans\\Word");
  machine.files.AddJunction("C:\\Users\\alice\\AppData\\Roaming\\Microsoft", "D:\\Scans");
  const std::vector<std::string> gone = {"C:\\Users\\user" + tail, "C:\\Users\\dave" + tail};
  const std::vector<std::string> kept = {"C:\\ProgramData" + tail, "E:\\Profiles\\carl" + tail,
                                         "D:\\Scans\\Word\\Startup\\VELTA130.dot",
                                         "C:\\Users\\bob" + tail};
  Place(gone);
  Place({kept[0], kept[1], kept[2]});
  Place({kept[3]}, platform::kAttrReadOnly);

  const auto shortfall = RemoveWordAddinFromAllProfiles();

  ASSERT_TRUE(shortfall) << "bob's read-only template stays; behind a junction is nobody's";
  EXPECT_EQ(shortfall->folder, "C:\\Users\\bob\\AppData\\Roaming\\Microsoft\\Word\\Startup");

  for (const std::string& path : gone) EXPECT_FALSE(machine.files.Exists(path)) << path;
  for (const std::string& path : kept) EXPECT_TRUE(IsPlaced(path)) << path;
  for (const std::string& path : lookedUp) {
    EXPECT_EQ(path.find("All Users"), std::string::npos) << "a skipped junction: " << path;
  }
}

// Application data lives on D:. A profile with a copy on C: loses only that copy. A profile whose
// folder exists on C: but whose copy is only on D: loses the D: copy.
TEST_F(WordProfilesTest, ApplicationDataOnAnotherDriveIsSweptThereToo) {
  machine.shellFolders.appData = "D" + kProfiles.substr(1) + "\\user\\Application Data";
  machine.files.AddFolder(kProfiles + "\\bob");
  Place({TemplateOf("user", 'D'), TemplateOf("alice", 'C'), TemplateOf("alice", 'D'),
         TemplateOf("bob", 'D')});

  EXPECT_FALSE(RemoveWordAddinFromAllProfiles());

  EXPECT_FALSE(machine.files.Exists(TemplateOf("user", 'D')));
  EXPECT_FALSE(machine.files.Exists(TemplateOf("alice", 'C')));
  EXPECT_TRUE(machine.files.Exists(TemplateOf("alice", 'D')))
      << "the other drive only when the profiles drive has none";
  EXPECT_FALSE(machine.files.Exists(TemplateOf("bob", 'D')));
}

// The folders on the application-data drive are anyone's to make: a
// profile folder there, or the profiles folder itself, may be a junction to
// another user's files. Nothing is deleted through one.
TEST_F(WordProfilesTest, ALinkOnTheOtherDriveLeadsNowhere) {
  // A profile folder on D: is a junction into C:\Keep4. The copy reached through it stays, and no
  // shortfall is reported for it.
  machine.shellFolders.appData = "D" + kProfiles.substr(1) + "\\user\\Application Data";
  machine.files.AddFolder(kProfiles + "\\alice");
  machine.files.AddFolder(kProfiles + "\\bob");
  const std::string keep = "C:\\Keep4" + kTail;
  Place({keep});
  machine.files.AddJunction("D:\\Documents and Settings\\alice", "C:\\Keep4");
  EXPECT_FALSE(RemoveWordAddinFromAllProfiles().has_value())
      << "a copy behind a link is nobody's to sweep";
  EXPECT_TRUE(IsPlaced(keep)) << "through D:\\...\\alice";

  // In the second round application data moves to E:, whose whole profiles folder is a junction
  // into C:\Keep5.
  machine.shellFolders.appData = "E" + kProfiles.substr(1) + "\\user\\Application Data";
  machine.files.AddJunction("E:\\Documents and Settings", "C:\\Keep5");
  Place({"C:\\Keep5\\bob" + kTail});
  EXPECT_FALSE(RemoveWordAddinFromAllProfiles().has_value())
      << "a copy behind a link is nobody's to sweep";
  EXPECT_TRUE(IsPlaced("C:\\Keep5\\bob" + kTail)) << "through E:\\Documents and Settings";
}

// A user swaps their own Startup folder for a junction between the
// program's look at the template and its delete: the delete does not follow.
TEST_F(WordProfilesTest, AStartupFolderSwappedForAJunctionAtTheLastMomentIsNotFollowed) {
  machine.shellFolders.profiles = kProfiles;
  machine.shellFolders.appData = kProfiles + "\\user\\Application Data";
  const std::string startup = kProfiles + "\\alice\\Application Data\\Microsoft\\Word\\Startup";
  const std::string keep = "C:\\Keep\\Startup\\VELTA130.dot";
  Place({TemplateOf("alice"), keep});
  // The hook swaps the Startup folder for a junction to C:\Keep\Startup the first time the
  // same-file check sees that template. C:\Moved serves as the flag that keeps the swap to one
  // run.
  machine.faults.FailWhen(fakes::Operation::FilesSameFile, [&](const std::string& path) {
    if (path == TemplateOf("alice") && !machine.files.Attributes("C:\\Moved")) {
      machine.files.AddFolder("C:\\Moved");
      static_cast<void>(machine.files.DeleteFile(TemplateOf("alice")));
      static_cast<void>(machine.files.DeleteFolderTree(startup));
      machine.files.AddJunction(startup, "C:\\Keep\\Startup");
    }
    return false;
  });
  EXPECT_FALSE(RemoveWordAddinFromAllProfiles().has_value())
      << "a copy behind a link is nobody's to sweep";
  EXPECT_TRUE(IsPlaced(keep));
}

// Word's option that names no Startup folder leaves none to clear first:
// no installation put the template there, and the sweep goes on silently.
TEST_F(WordProfilesTest, AStartupOptionThatNamesNoFolderIsPassedOver) {
  // Three options name no folder: an empty one, a drive root, and a quoted path. Each is passed
  // over, both profiles are still swept, and the user's file at the drive root keeps its text.
  machine.shellFolders.profiles = kProfiles;
  machine.shellFolders.appData = kProfiles + "\\user\\Application Data";
  machine.files.AddFile("C:\\VELTA130.dot", "a file of the user's");
  for (const char* option : {"", "C:\\", "\"C:\\Startup\""}) {
    SCOPED_TRACE(option);
    SetOptionFolder(option);
    Place({TemplateOf("user"), TemplateOf("alice")});
    EXPECT_FALSE(RemoveWordAddinFromAllProfiles().has_value());
    EXPECT_FALSE(machine.files.Exists(TemplateOf("user")));
    EXPECT_FALSE(machine.files.Exists(TemplateOf("alice")));
    EXPECT_EQ(machine.files.Content("C:\\VELTA130.dot"), "a file of the user's");
  }
}

TEST_F(WordProfilesTest, SettingsThatLeadNowhereSweepNothingOutsideTheProfiles) {
  // Each case breaks the profiles setting or the application-data setting. unnamed says whether
  // the shortfall must come back with an empty folder.
  struct Case {
    const char* name;
    std::optional<std::string> profiles;
    std::optional<std::string> appData;
    bool unnamed;  // a folder the system did not name: the removal fell short
  };
  const Case cases[] = {
      {"no application data", kProfiles, std::nullopt, true},
      {"empty application data", kProfiles, "", true},
      {"application data outside the profiles", kProfiles, "E:\\Roaming\\user", false},
      {"application data climbing out", kProfiles, kProfiles + "\\user\\..\\..\\Windows", false},
      {"no profiles folder", std::nullopt, kProfiles + "\\user\\Application Data", true},
      {"empty profiles folder", "\\", kProfiles + "\\user\\Application Data", true},
  };
  // The current user's own Startup folder, wherever the setting leads, is
  // Word's: only the sweep of the other profiles must stay inside them.
  const std::vector<std::string> outside = {
      "C:\\Microsoft\\Word\\Startup\\VELTA130.dot", "C:\\Windows\\Word\\Startup\\VELTA130.dot",
      "C:\\Documents and Settings\\alice\\Microsoft\\Word\\Startup\\VELTA130.dot",
      "E:\\Documents and Settings\\alice\\Application Data\\Microsoft\\Word\\Startup\\VELTA130.dot",
      "C:\\Documents and Settings\\alice\\Startup\\VELTA130.dot"};
  // The same files are placed once and must survive every case, since none lies at a profile's
  // proper Startup path.
  Place(outside);
  machine.files.AddFolder(kProfiles + "\\alice");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    machine.shellFolders.profiles = c.profiles;
    machine.shellFolders.appData = c.appData;
    lookedUp.clear();
    const auto shortfall = RemoveWordAddinFromAllProfiles();
    // True exactly for the unnamed cases. Otherwise there is either no shortfall or one that names
    // a folder.
    EXPECT_EQ(shortfall && shortfall->folder.empty(), c.unnamed);
    for (const auto& path : outside) EXPECT_TRUE(machine.files.Exists(path)) << path;
    EXPECT_FALSE(LookedUpOffDrive());
    for (const auto& path : lookedUp) {
      // A path containing \.. is allowed only under the current user's own application-data
      // setting, as in the climbing-out case.
      const bool ownFolder = c.appData && path.rfind(*c.appData, 0) == 0;
      EXPECT_TRUE(ownFolder || path.find("\\..") == std::string::npos) << path;
    }
  }
}

}  // namespace
