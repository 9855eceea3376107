#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/unattended.h"
#include "fake_machine.h"
#include "startup/main.h"
#include "startup/unattended_run.h"
#include "ui/frm_setup.h"

// Where a machine keeps its users' profiles: Windows XP's layout, or that of
// Windows Vista and later with the hidden junctions kept for old programs.
enum class ProfileLayout { DocumentsAndSettings, Users };

// A test on a fresh fake machine, with the program's state reset around it.
class MachineTest : public ::testing::Test {
 protected:
  static constexpr const char* kProgramFolder = "C:\\Program Files\\Meridon\\LinkPrep";
  static constexpr const char* kVidaIni = "C:\\Program Files\\Meridon\\LinkPrep\\Vida.ini";
  static constexpr const char* kSystemFolder = "C:\\Program Files\\Meridon\\VELTA\\System";
  static constexpr const char* kSystemInfo = "HKLM\\SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";

  MachineTest() {
    GlobalSettings = {};
    App = {};
    UnattendedRun = {};
    ClearLastError();
    platform::Install(&machine.services);
    machine.files.AddFolder(kProgramFolder);
    machine.files.SetProgramFolder(kProgramFolder);
    UseProfiles(ProfileLayout::DocumentsAndSettings);
  }
  ~MachineTest() override { UnloadFrmSetup(); }

  // A new process on the same machine: the program's state starts afresh.
  void Restart() {
    UnloadFrmSetup();
    machine.formHost.created = machine.formHost.destroyed = false;
    GlobalSettings = {};
    App = {};
    UnattendedRun = {};
    machine.messageBoxes.shown.clear();
  }

  // A whole process on this machine, from its start to its exit code.
  int Run(const std::string& commandLine) {
    Restart();
    machine.logOutput.console.clear();
    machine.processes.commandLine = commandLine;
    Main();
    return FinishRun();
  }

  // The product as its installer leaves it: the system folder and its registry entry.
  void InstallProduct(const std::string& systemDir = kSystemFolder) {
    machine.files.AddFolder(kSystemFolder);
    machine.registry.SetString(kSystemInfo, "SYSTEM DIR", systemDir);
    machine.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
  }
  void WriteVida(const std::string& content) { WriteIni(kVidaIni, content); }
  // An INI file as programs write one: in the system's code page.
  void WriteIni(const std::string& path, const std::string& content) {
    machine.files.AddFile(path, fakes::ToAnsi(content, machine.codePage));
  }

  // The profiles of the current user "user" and of the system, as Windows
  // makes them, with the shell folders and system version that go with them;
  // a test that wants the newer layout asks for it before it places anything.
  void UseProfiles(ProfileLayout layout) {
    auto& files = machine.files;
    constexpr std::uint32_t kHidden = platform::kAttrDirectory | platform::kAttrHidden;
    if (layout == ProfileLayout::DocumentsAndSettings) {
      files.AddFolder("C:\\Documents and Settings\\All Users");
      files.AddFolder("C:\\Documents and Settings\\Default User", kHidden);
      files.AddFolder("C:\\Documents and Settings\\user\\Application Data", kHidden);
      machine.shellFolders.profiles = "C:\\Documents and Settings";
      machine.shellFolders.appData = "C:\\Documents and Settings\\user\\Application Data";
      machine.osVersion.info = {5, 1, 2600, platform::kPlatformWin32Nt, "Service Pack 2"};
      return;
    }
    // The old folder is a junction to the new one there.
    static_cast<void>(files.DeleteFolderTree("C:\\Documents and Settings"));
    files.AddJunction("C:\\Documents and Settings", "C:\\Users");
    files.AddFolder("C:\\ProgramData");
    files.AddFolder("C:\\Users\\Public");
    files.AddFolder("C:\\Users\\Default\\AppData\\Roaming");
    files.AddFolder("C:\\Users\\Default", kHidden);
    files.AddFolder("C:\\Users\\user\\AppData\\Roaming");
    files.AddJunction("C:\\Users\\All Users", "C:\\ProgramData");
    files.AddJunction("C:\\Users\\Default User", "C:\\Users\\Default");
    files.AddJunction("C:\\Users\\user\\Application Data", "C:\\Users\\user\\AppData\\Roaming");
    machine.shellFolders.profiles = "C:\\Users";
    machine.shellFolders.appData = "C:\\Users\\user\\AppData\\Roaming";
    machine.osVersion.info = {6, 1, 7601, platform::kPlatformWin32Nt, "Service Pack 1"};
  }

  fakes::FakeMachine machine;
};
