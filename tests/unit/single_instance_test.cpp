#include "core/single_instance.h"

#include "machine_test.h"
#include "startup/main.h"
#include "startup/unattended_run.h"

namespace {

constexpr const char* kName = "Velta130.SetupAppTrans";

class SingleInstanceTest : public MachineTest {
 protected:
  SingleInstanceTest() {
    machine.processes.commandLine = "U";  // start-up alone, no dialog
    InstallProduct();
    machine.components.Install({0x800000});
  }
  // Another copy of the program, its dialog window marked, behind an unrelated window.
  platform::WindowHandle StartOtherCopy(bool minimised) {
    machine.windowing.AddWindow(5, "Notepad");
    const auto other = machine.windowing.AddWindow(7, "ThunderRT6FormDC");
    machine.windowing.Get(other)->props[fakes::Folded(kName)] = 1;
    machine.windowing.Get(other)->iconic = minimised;
    machine.windowing.AddMutex(kName);
    machine.windowing.foreground = machine.windowing.AddWindow(9, "Explorer");
    return other;
  }
  static std::string Hex(platform::WindowHandle window) {
    char text[32];
    std::snprintf(text, sizeof text, "%#zx", static_cast<std::size_t>(window));
    return text;
  }
};

TEST_F(SingleInstanceTest, TheFirstCopyHoldsTheMutexAndMarksItsWindowWhenMadeUntilUnloaded) {
  EXPECT_TRUE(CheckSingleInstance(kName));
  EXPECT_EQ(GlobalSettings.InstanceName, kName);
  EXPECT_NE(GlobalSettings.MutexHandle, 0u);
  EXPECT_TRUE(machine.windowing.MutexExists(kName));
  const auto window = frmSetup().hWnd();
  EXPECT_EQ(machine.windowing.GetProp(window, kName), 1);
  UnloadFrmSetup();
  EXPECT_FALSE(machine.windowing.MutexExists(kName));
  EXPECT_EQ(GlobalSettings.MutexHandle, 0u);
}

// A silent run makes no window: it holds the mutex all the same while it
// works (here, while its failure box is up) and lets it go at the end.
TEST_F(SingleInstanceTest, ASilentRunHoldsTheMutexWithoutAWindow) {
  machine.processes.commandLine = "-W";
  bool held = false;
  machine.messageBoxes.whileShown = [&] { held = machine.windowing.MutexExists(kName); };
  Main();
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u) << "Word is missing";
  EXPECT_TRUE(held);
  EXPECT_FALSE(machine.formHost.created);
  EXPECT_EQ(machine.messageBoxes.helpClosed, 1) << "help the box opened is closed at the end";
  EXPECT_FALSE(machine.windowing.MutexExists(kName));
}

TEST_F(SingleInstanceTest, TheDialogsWindowIsMarked) {
  machine.processes.commandLine = "A";  // shown even with nothing to set up
  Main();
  ASSERT_TRUE(machine.formHost.Exists());
  EXPECT_EQ(machine.windowing.GetProp(machine.formHost.window, kName), 1);
  EXPECT_TRUE(machine.windowing.MutexExists(kName));
}

TEST_F(SingleInstanceTest, ASecondStartRestoresTheMinimisedFirstDialogAndEndsSilently) {
  const auto other = StartOtherCopy(/*minimised=*/true);
  Main();
  const std::vector<std::string> expected = {"show 9 " + Hex(other), "attach 7 9",
                                             "foreground " + Hex(other), "detach 7 9"};
  EXPECT_EQ(machine.windowing.calls, expected);
  EXPECT_EQ(machine.windowing.foreground, other);
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  EXPECT_FALSE(machine.formHost.created) << "the second copy makes no window";
  EXPECT_TRUE(machine.components.calls.empty()) << "the second copy stops before any work";
  EXPECT_EQ(machine.files.CurrentDirectory(), "C:\\");
  EXPECT_EQ(machine.windowing.OpenHandleCount(), 0u) << "the opened mutex is closed again";
  EXPECT_TRUE(machine.windowing.MutexExists(kName)) << "the first copy still holds its own";
}

// A first copy at work unattended has its dialog hidden: it is brought
// forward as it is, not shown. Windows hands the foreground on only to a
// window whose thread shares the foreground thread's input, and the
// attachment ends with the request; a refusal all the same leaves the
// foreground where it was, and this copy ends either way.
class HiddenFirstDialogTest : public SingleInstanceTest,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenFirstDialogTest, IsBroughtForwardWithoutBeingShown) {
  const bool refused = GetParam();
  const auto other = StartOtherCopy(/*minimised=*/false);
  machine.windowing.Get(other)->visible = false;
  const auto before = machine.windowing.foreground;
  machine.windowing.foregroundLocked = true;
  machine.windowing.refuseForeground = refused;
  Main();
  EXPECT_EQ(machine.windowing.foreground, refused ? before : other);
  EXPECT_FALSE(machine.windowing.Get(other)->visible) << "not shown";
  EXPECT_TRUE(machine.windowing.attached.empty()) << "the threads' input is detached again";
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  EXPECT_FALSE(machine.formHost.created) << "the second copy makes no window";
  EXPECT_TRUE(machine.components.calls.empty()) << "the second copy stops before any work";
}

INSTANTIATE_TEST_SUITE_P(Foreground, HiddenFirstDialogTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Refused" : "Granted"; });

// A copy run by another user, or elevated, holds a mutex this user may not
// open; it is a copy all the same.
TEST_F(SingleInstanceTest, ACopyOfAnotherUserCountsAsAnotherCopy) {
  const auto other = StartOtherCopy(/*minimised=*/false);
  machine.windowing.othersMutexes.insert(kName);
  Main();
  EXPECT_EQ(machine.windowing.foreground, other);
  EXPECT_FALSE(machine.formHost.created);
  EXPECT_TRUE(machine.components.calls.empty()) << "the second copy stops before any work";
  EXPECT_EQ(GlobalSettings.MutexHandle, 0u);
}

// As when the other copy runs silently and has no window, or has not made it yet.
TEST_F(SingleInstanceTest, AnUnmarkedOtherCopyIsNotActivatedButThisOneStillEnds) {
  machine.windowing.AddMutex(kName);
  machine.windowing.AddWindow(5, "Notepad");
  Main();
  EXPECT_TRUE(machine.windowing.calls.empty());
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  EXPECT_FALSE(machine.formHost.created);
  EXPECT_TRUE(machine.components.calls.empty());
}

// A system out of resources must not keep the set-up from running at all.
TEST_F(SingleInstanceTest, WithoutResourcesForAMutexTheCopyRunsOnAsTheOnlyOne) {
  machine.windowing.outOfResources = true;
  Main();
  EXPECT_EQ(GlobalSettings.MutexHandle, 0u);
  EXPECT_TRUE(GlobalSettings.WordComponent) << "start-up went on to the components";
  EXPECT_EQ(App.ProductFolder, kSystemFolder);
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
}

TEST_F(SingleInstanceTest, AStartAfterTheFirstCopyClosedSucceeds) {
  Main();
  EXPECT_FALSE(machine.windowing.MutexExists(kName));
  Restart();
  Main();
  EXPECT_TRUE(GlobalSettings.WordComponent) << "the second start did its work";
  EXPECT_TRUE(machine.windowing.calls.empty()) << "no other copy was brought forward";
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
}

// What the attempt to make the mutex came to decides: only a mutex of its own,
// or a system out of resources, lets this copy go on. Anything else may be
// another copy, or something holding the name to switch the guard off: this
// copy ends without a word, with 1618 when a switch was given.
struct MutexCase {
  const char* name;
  void (*arrange)(fakes::FakeMachine&);
  bool goesOn;
};

class MutexOutcomeTest : public SingleInstanceTest,
                         public testing::WithParamInterface<MutexCase> {};

TEST_P(MutexOutcomeTest, DecidesWhetherThisCopyGoesOn) {
  GetParam().arrange(machine);
  machine.processes.commandLine = "/status -W";
  Main();
  const int code = FinishRun();
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  EXPECT_FALSE(machine.formHost.created);
  if (GetParam().goesOn) {
    EXPECT_EQ(code, 1) << "the report was made: Word is not coordinated";
    EXPECT_NE(machine.logOutput.console.find("Word (-W)"), std::string::npos);
  } else {
    EXPECT_EQ(code, 1618);
    EXPECT_TRUE(machine.components.calls.empty()) << "this copy stopped before any work";
    EXPECT_EQ(machine.logOutput.console, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MutexOutcomeTest,
    testing::Values(
        MutexCase{"Made", [](fakes::FakeMachine&) {}, true},
        MutexCase{"OutOfResources",
                  [](fakes::FakeMachine& m) { m.windowing.outOfResources = true; }, true},
        MutexCase{"AnotherCopyHoldsIt", [](fakes::FakeMachine& m) { m.windowing.AddMutex(kName); },
                  false},
        MutexCase{"AnotherUsersCopyHoldsIt",
                  [](fakes::FakeMachine& m) { m.windowing.othersMutexes.insert(kName); }, false},
        MutexCase{"AnEventHasItsName",
                  [](fakes::FakeMachine& m) { m.windowing.otherObjects.insert(kName); }, false},
        MutexCase{
            "ItCannotBeMade",
            [](fakes::FakeMachine& m) { m.faults.Fail(fakes::Operation::WindowingCreateMutex); },
            false}),
    [](const testing::TestParamInfo<MutexCase>& info) { return std::string(info.param.name); });

}  // namespace
