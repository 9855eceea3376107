#pragma once
#include <string>
#include <vector>

#include "fake_machine.h"

// The file system of the fake machine, with a record of every file and
// folder tree the program deleted.
class RecordingFiles : public platform::FileSystem {
 public:
  explicit RecordingFiles(fakes::FakeFileSystem& files) : files_(files) {}

  std::vector<std::string> deletedFiles;
  std::vector<std::string> deletedTrees;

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
  static constexpr const char* kUserAppData = "C:\\Documents and Settings\\user\\Application Data";
  static constexpr const char* kUserStartup =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
  static constexpr const char* kUserXlStart =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";
  static constexpr const char* kPelixOption = "C:\\PELIX\\Option";

  FuzzMachine();
  ~FuzzMachine();
  FuzzMachine(const FuzzMachine&) = delete;
  FuzzMachine& operator=(const FuzzMachine&) = delete;

  // Word, Excel and PowerPoint 2003, Acrobat and Reader 7 and PELIX 9, each
  // coordinated; add-ins of two earlier versions; the users' own files
  // beside every add-in.
  void InstallEverything();
  void WriteFile(const std::string& path, const std::string& bytes);

  // The program deleted only files of the product's names (the names given,
  // without regard to case) and plug-in folders of its own name.
  void RequireOnlyProductFilesDeleted(const std::vector<std::string>& productNames) const;
  // The files beside the program and the users' own files are as they were;
  // a user's file may be gone only when namesGiven (the product's settings)
  // names it.
  void RequireShippedAndUserFilesKept(const std::string& namesGiven = "") const;
  // A file that must be there, unchanged, when the run is over.
  void Keep(const std::string& path, const std::string& content);

  fakes::FakeMachine machine;
  RecordingFiles files{machine.files};
  ChosenAnswers boxes{machine.messageBoxes};

 private:
  struct Kept {
    std::string path;
    std::string content;
  };

  platform::Platform services_;
  std::vector<Kept> kept_;
};

// The product's add-in and plug-in files of this version.
const std::vector<std::string>& ProductFileNames();
