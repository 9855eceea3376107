#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/last_error.h"
#include "ui/frm_setup.h"
#include "fake_machine.h"
#include "core/global_settings.h"
#include "core/unattended.h"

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
  }
  ~MachineTest() override { UnloadFrmSetup(); }

  // A new process on the same machine: the program's state starts afresh.
  void Restart() {
    UnloadFrmSetup();
    GlobalSettings = {};
    App = {};
    UnattendedRun = {};
    machine.messageBoxes.shown.clear();
  }

  // The product as its installer leaves it: the system folder and its registry entry.
  void InstallProduct(const std::string& systemDir = kSystemFolder) {
    machine.files.AddFolder(kSystemFolder);
    machine.registry.SetString(kSystemInfo, "SYSTEM DIR", systemDir);
    machine.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
  }
  void WriteVida(const std::string& content) { machine.profile.Write(kVidaIni, content); }

  fakes::FakeMachine machine;
};
