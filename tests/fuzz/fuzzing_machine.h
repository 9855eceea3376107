#pragma once
#include <map>
#include <string>
#include <vector>

#include "allowed_places.h"
#include "fake_machine.h"

// The file system of the fake machine, with a record of every copy,
// deletion and new folder the program asked for, by the place it led to.
class RecordingFiles : public platform::FileSystem {
 public:
  explicit RecordingFiles(fakes::FakeFileSystem& files) : files_(files) {}

  std::vector<FileAct> acts;

  platform::LookUp<std::uint32_t> FindEntry(const std::string& path) noexcept override;
  bool SameFile(const std::string& first, const std::string& second) noexcept override;
  platform::FileResult PlaceCopy(const std::string& from, const std::string& to) noexcept override;
  platform::FileResult DeleteFile(const std::string& path) noexcept override;
  platform::FileResult DeleteFileBelow(const std::string& root,
                                       const std::string& below) noexcept override;
  platform::FileResult CreateFolder(const std::string& path) noexcept override;
  platform::LookUp<std::vector<platform::DirEntry>> Enumerate(
      const std::string& pattern) noexcept override;
  platform::FileResult DeleteFolderTree(const std::string& path) noexcept override;
  platform::FileResult SetCurrentDrive(char letter) noexcept override;
  platform::FileResult SetCurrentDirectory(const std::string& path) noexcept override;
  std::string CurrentDirectory() noexcept override;
  std::optional<std::string> FullPathName(const std::string& path) noexcept override;
  std::string ProgramFolder() noexcept override;

 private:
  // Each act is recorded with the place its path led to before it was done.
  platform::FileResult Record(FileAct act, const platform::FileResult& result);

  fakes::FakeFileSystem& files_;
};

// Message boxes answered by the fuzzer: each answer is one of the buttons
// the box has, as a person could press; once the choices run out, Enter.
class ChosenAnswers : public platform::MessageBoxes {
 public:
  explicit ChosenAnswers(fakes::FakeMessageBoxes& boxes) : boxes_(boxes) {}

  std::string choices;  // one byte per box

  int Show(const std::string& text, const std::string& title, std::uint32_t style,
           const std::string& helpFile, long helpContext) noexcept override;
  bool ShowHelpContext(const std::string& helpFile, long helpContext) noexcept override;
  void CloseAllHelp() noexcept override;

 private:
  fakes::FakeMessageBoxes& boxes_;
  std::size_t next_ = 0;
};

// A fresh machine for one input, with the program's state reset: the
// product installed, its add-ins and plug-ins shipped beside the program.
class FuzzMachine {
 public:
  static constexpr const char* kProgramFolder = "C:\\Program Files\\Meridon\\LinkPrep";
  static constexpr const char* kSystemFolder = "C:\\Program Files\\Meridon\\VELTA\\System";
  static constexpr const char* kSystemInfo = "HKLM\\SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";
  static constexpr const char* kOffice = "C:\\Program Files\\Microsoft Office\\OFFICE11";
  static constexpr const char* kProfiles = "C:\\Documents and Settings";
  static constexpr const char* kUser = "C:\\Documents and Settings\\user";
  static constexpr const char* kUserAppData = "C:\\Documents and Settings\\user\\Application Data";
  static constexpr const char* kUserStartup =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
  static constexpr const char* kUserXlStart =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";
  static constexpr const char* kPelixOption = "C:\\PELIX\\Option";
  // Where an earlier unattended installation put Word's and Excel's add-ins.
  static constexpr const char* kRecordedFolder = "C:\\Addins";

  FuzzMachine();
  ~FuzzMachine();
  FuzzMachine(const FuzzMachine&) = delete;
  FuzzMachine& operator=(const FuzzMachine&) = delete;

  // Word, Excel and PowerPoint 2003, Acrobat and Reader 7 and PELIX 9, each
  // coordinated, for this user and another; add-ins of two earlier versions;
  // the users' own files beside every add-in, and files of the product's
  // names where it must never look (My Documents, a shared drive, a drive's
  // root, another user's folder behind a link, a folder a link among the
  // profiles leads to). With perUserLayout the
  // settings file says so (InstType 0), else the machine-wide layout (1).
  void InstallEverything(bool perUserLayout = false);
  // A standard user: the machine's keys and the program folders may only be read.
  void MakeStandardUser();
  void WriteFile(const std::string& path, const std::string& bytes);
  // A file that must be there, unchanged, when the run is over, unless it
  // lies at a place the run may change.
  void Keep(const std::string& path, const std::string& content);

  // Where the fixture's coordination lies: every Startup, XLStart and
  // plug-in folder, the install records and their folders, PowerPoint's
  // registration of this version, the result value and the plug-in bits.
  void AllowCoordination();
  // From here on, every change on the machine is judged.
  void StartJudging();
  // Every copy, deletion and new folder the program asked for, and every
  // change on the disk and in the registry, was at an allowed place; the
  // kept files are as they were; no registry key was left open.
  void RequireChangesOnlyAtAllowedPlaces() const;
  void RequireKeptFilesKept() const;

  fakes::FakeMachine machine;
  RecordingFiles files{machine.files};
  ChosenAnswers boxes{machine.messageBoxes};
  AllowedPlaces allowed{machine.files};

 private:
  struct Kept {
    std::string path;
    std::string content;
  };

  void PlaceEarlierVersions();
  void PlaceUserFilesOfProductNames();
  void AllowEarlierVersions();

  platform::Platform services_;
  bool perUserLayout_ = false;
  std::vector<Kept> kept_;
  std::map<std::string, std::string> filesBefore_;
  std::map<std::string, std::string> registryBefore_;
};

// The product's add-in and plug-in files of this version.
const std::vector<std::string>& ProductFileNames();
