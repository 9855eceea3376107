#pragma once
#include <string>

#include "end_state.h"
#include "fake_machine.h"

namespace sweep {

// The fixture machines' layout: Windows XP with the profiles of "user" (who
// runs the program) and "other", Office 2003, Acrobat and Reader 7, the
// product beside the program and in its system folder.
namespace layout {
inline constexpr const char* kProgramFolder = "C:\\Program Files\\Meridon\\LinkPrep";
inline constexpr const char* kProfiles = "C:\\Documents and Settings";
inline constexpr const char* kAppData = "C:\\Documents and Settings\\user\\Application Data";
inline constexpr const char* kOtherAppData = "C:\\Documents and Settings\\other\\Application Data";
inline constexpr const char* kOffice = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
inline constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
inline constexpr const char* kRecordKey =
    "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
inline constexpr const char* kSystemInfo = "HKLM\\SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";
inline constexpr const char* kAcrobatFolder = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat";
inline constexpr const char* kReaderFolder = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader";
inline constexpr const char* kPelixInstaller =
    "C:\\Program Files\\Meridon\\VELTA\\System\\pinstall.exe";
}  // namespace layout

// What a run does to one application's coordination.
struct Coordination {
  bool install;
  bool unattended;     // from the command line: the install record is kept
  std::string folder;  // the folder named after the option, full; "" for none
  bool everywhere;     // the removal of everything: every user's copy goes
};
inline Coordination Installing(bool unattended, std::string folder = "") {
  return {true, unattended, std::move(folder), false};
}
inline Coordination Removing(bool unattended) { return {false, unattended, "", false}; }
inline Coordination RemovingEverything() { return {false, false, "", true}; }

// The places of each application's coordination on the fixture machine,
// with what a successful run leaves there.
void AddWordPlaces(EndState& state, const fakes::FakeMachine& machine, const Coordination& run);
void AddExcelPlaces(EndState& state, const fakes::FakeMachine& machine, const Coordination& run);
void AddPowerPointPlaces(EndState& state, const fakes::FakeMachine& machine,
                         const Coordination& run);
// The plug-ins' folders and files, and the product's record of them.
void AddPluginPlaces(EndState& state, const fakes::FakeMachine& machine, bool acrobat, bool reader,
                     bool install);
// The word processor's installer, started with its command line.
void AddPelixPlaces(EndState& state, const std::string& commandLine);
// Every application's places, the word processor's installer started with pelixLine.
void AddEveryAppsPlaces(EndState& state, const fakes::FakeMachine& machine, const Coordination& run,
                        const std::string& pelixLine);
// The run's own: its log, the keys that hold the records, and the result
// for the uninstaller that a removal of everything leaves (returnNo, "" for none).
void AddRunPlaces(EndState& state, const std::string& returnNo = "");

// The other user's copies of the add-ins, as that user's set-up left them.
void PlaceOtherUsersAddins(fakes::FakeMachine& machine);
// Files of the user's own with the add-ins' names, where the product must
// never touch them: My Documents, a share mapped to a drive, the root of a
// drive, and a profile reached through a link to another user's folder.
void PlaceUsersLookalikes(fakes::FakeMachine& machine);

}  // namespace sweep
