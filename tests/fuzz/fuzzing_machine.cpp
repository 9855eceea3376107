#include "fuzzing_machine.h"

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/unattended.h"
#include "fuzzing_check.h"
#include "ui/frm_setup.h"

namespace {

constexpr const char* kAcrobat = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat";
constexpr const char* kReader = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader";

// Windows compares the names of files without regard to case.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The buttons of a box of this style, in order.
std::vector<int> Buttons(std::uint32_t style) {
  using namespace platform;
  switch (style & 0xF) {
    case 1:
      return {kIdOk, fakes::kIdCancel};
    case kMbAbortRetryIgnore:
      return {kIdAbort, kIdRetry, kIdIgnore};
    case fakes::kMbYesNoCancel:
      return {kIdYes, kIdNo, fakes::kIdCancel};
    case kMbYesNo:
      return {kIdYes, kIdNo};
    case fakes::kMbRetryCancel:
      return {kIdRetry, fakes::kIdCancel};
    default:
      return {kIdOk};
  }
}

}  // namespace

platform::LookUp<std::uint32_t> RecordingFiles::FindEntry(const std::string& path) noexcept {
  return files_.FindEntry(path);
}
bool RecordingFiles::SameFile(const std::string& first, const std::string& second) noexcept {
  return files_.SameFile(first, second);
}
platform::FileResult RecordingFiles::PlaceCopy(const std::string& from,
                                               const std::string& to) noexcept {
  return files_.PlaceCopy(from, to);
}
platform::FileResult RecordingFiles::DeleteFile(const std::string& path) noexcept {
  auto result = files_.DeleteFile(path);
  if (!result) deletedFiles.push_back(path);
  return result;
}
platform::FileResult RecordingFiles::DeleteFileBelow(const std::string& root,
                                                     const std::string& below) noexcept {
  auto result = files_.DeleteFileBelow(root, below);
  if (!result) deletedFiles.push_back(root + "\\" + below);
  return result;
}
platform::FileResult RecordingFiles::CreateFolder(const std::string& path) noexcept {
  return files_.CreateFolder(path);
}
platform::LookUp<std::vector<platform::DirEntry>> RecordingFiles::Enumerate(
    const std::string& pattern) noexcept {
  return files_.Enumerate(pattern);
}
platform::FileResult RecordingFiles::DeleteFolderTree(const std::string& path) noexcept {
  auto result = files_.DeleteFolderTree(path);
  if (!result) deletedTrees.push_back(path);
  return result;
}
platform::FileResult RecordingFiles::SetCurrentDrive(char letter) noexcept {
  return files_.SetCurrentDrive(letter);
}
platform::FileResult RecordingFiles::SetCurrentDirectory(const std::string& path) noexcept {
  return files_.SetCurrentDirectory(path);
}
std::string RecordingFiles::CurrentDirectory() noexcept { return files_.CurrentDirectory(); }
std::optional<std::string> RecordingFiles::FullPathName(const std::string& path) noexcept {
  return files_.FullPathName(path);
}
std::string RecordingFiles::ProgramFolder() noexcept { return files_.ProgramFolder(); }

int ChosenAnswers::Show(const std::string& text, const std::string& title, std::uint32_t style,
                        const std::string& helpFile, long helpContext) noexcept {
  const int enter = boxes_.Show(text, title, style, helpFile, helpContext);
  if (next_ >= choices.size()) return enter;
  const std::vector<int> buttons = Buttons(style);
  return buttons[static_cast<unsigned char>(choices[next_++]) % buttons.size()];
}
bool ChosenAnswers::ShowHelpContext(const std::string& helpFile, long helpContext) noexcept {
  return boxes_.ShowHelpContext(helpFile, helpContext);
}
void ChosenAnswers::CloseAllHelp() noexcept { boxes_.CloseAllHelp(); }

const std::vector<std::string>& ProductFileNames() {
  static const std::vector<std::string> names{"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa",
                                              "VELACRO.API", "VelAcroF.api"};
  return names;
}

FuzzMachine::FuzzMachine()
    : services_{machine.registry,
                machine.profile,
                machine.osVersion,
                machine.shellFolders,
                files,
                machine.automation,
                machine.windowing,
                machine.processes,
                boxes,
                machine.components,
                machine.formHost,
                machine.logOutput} {
  GlobalSettings = {};
  App = {};
  UnattendedRun = {};
  ClearLastError();
  platform::Install(&services_);
  auto& f = machine.files;
  f.AddFolder(kProgramFolder);
  f.SetProgramFolder(kProgramFolder);
  f.AddFolder("C:\\Documents and Settings\\All Users");
  f.AddFolder("C:\\Documents and Settings\\Default User",
              platform::kAttrDirectory | platform::kAttrHidden);
  f.AddFolder(kUserAppData, platform::kAttrDirectory | platform::kAttrHidden);
  f.AddFolder(kSystemFolder);
  static_cast<void>(f.SetCurrentDirectory("C:\\Documents and Settings\\user"));
  machine.registry.SetString(kSystemInfo, "SYSTEM DIR", kSystemFolder);
  machine.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
  for (const std::string& name : ProductFileNames()) {
    Keep(std::string(kProgramFolder) + "\\" + name, "shipped " + name);
  }
}

FuzzMachine::~FuzzMachine() { UnloadFrmSetup(); }

void FuzzMachine::InstallEverything() {
  auto& registry = machine.registry;
  machine.components.Install({0x800000, 0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000});
  registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x800001);
  registry.userIsAdministrator = true;
  const std::string office = std::string(kOffice) + "\\";
  for (const char* app : {"Common", "Word", "Excel", "PowerPoint"}) {
    registry.SetString(
        std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app + "\\InstallRoot", "Path",
        office);
  }
  machine.automation.apps["Word.Application"];
  machine.automation.apps["Excel.Application"].addInManager =
      "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
  machine.automation.apps["PowerPoint.Application"];
  for (const std::string& folder : {std::string(kUserStartup), office + "STARTUP"}) {
    WriteFile(folder + "\\VELTA130.dot", "placed VELTA130.dot");
    WriteFile(folder + "\\VELTA120.dot", "placed VELTA120.dot");
    Keep(folder + "\\Normal.dot", "the user's Normal.dot");
  }
  for (const std::string& folder : {std::string(kUserXlStart), office + "XLSTART"}) {
    WriteFile(folder + "\\VELTA130.xla", "placed VELTA130.xla");
    WriteFile(folder + "\\VELTA70E.xla", "placed VELTA70E.xla");
    Keep(folder + "\\Book1.xls", "the user's workbook");
  }
  WriteFile(office + "VELTA130.ppa", "placed VELTA130.ppa");
  Keep(office + "Mine.ppa", "the user's own add-in");
  const std::string addIns = "HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\";
  registry.SetString(addIns + "VELTA130", "Path", office + "VELTA130.ppa");
  registry.SetDword(addIns + "VELTA130", "AutoLoad", 0xFFFFFFFF);
  registry.SetString(addIns + "Mine", "Path", office + "Mine.ppa");
  for (const char* reader : {kAcrobat, kReader}) {
    WriteFile(std::string(reader) + "\\plug_ins\\VELTA\\VELACRO.API", "placed VELACRO.API");
    Keep(std::string(reader) + "\\plug_ins\\Annots.api", "Adobe's own plug-in");
  }
  WriteFile(std::string(kAcrobat) + "\\Acrobat.exe", "Acrobat");
  WriteFile(std::string(kReader) + "\\AcroRd32.exe", "Reader");
  registry.SetString("HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "", kAcrobat);
  registry.SetString("HKLM\\Software\\Adobe\\Acrobat Reader\\7.0\\InstallPath", "", kReader);
  registry.SetDword(kSystemInfo, "INSTALLED PLUGINS", 0x3);
  registry.SetString("HKLM\\Software\\Meridon\\PELIX\\9.0\\APPPATH", "", "C:\\PELIX\\Bin");
  registry.SetString("HKLM\\Software\\Meridon\\Pelix_Common\\PELIXOPT", "Path", kPelixOption);
  WriteFile(std::string(kSystemFolder) + "\\pinstall.exe", "installer");
  WriteFile(std::string(kPelixOption) + "\\pelixapl.ini",
            "[Menu1]\r\nITEM=VELTA:翻訳\r\n[Menu2]\r\nITEM=Other\r\n");
  WriteFile(std::string(kProgramFolder) + "\\Vida.ini",
            "[Vida]\r\nLang=ENG\r\nInstType=1\r\n[Addin]\r\nVELTA130=VELTA130\r\n"
            "VELTA120=VELTA120\r\nVELTA70=VELTA70W,VELTA70E,VELTA70P\r\n");
  Keep(std::string(kProgramFolder) + "\\Readme.txt", "the product's notes");
}

void FuzzMachine::WriteFile(const std::string& path, const std::string& bytes) {
  machine.files.AddFile(path, bytes);
}

void FuzzMachine::Keep(const std::string& path, const std::string& content) {
  WriteFile(path, content);
  kept_.push_back({path, content});
}

void FuzzMachine::RequireOnlyProductFilesDeleted(
    const std::vector<std::string>& productNames) const {
  for (const std::string& path : files.deletedFiles) {
    bool product = false;
    for (const std::string& name : productNames) {
      product = product || Lower(FileNameOf(path)) == Lower(name);
    }
    Require(product, "a file that is not the product's was deleted: " + path);
  }
  for (const std::string& path : files.deletedTrees) {
    Require(Lower(FileNameOf(path)) == "velta",
            "a folder that is not the product's plug-in folder was deleted: " + path);
  }
}

void FuzzMachine::RequireShippedAndUserFilesKept(const std::string& namesGiven) const {
  const std::string given = Lower(namesGiven);
  for (const Kept& file : kept_) {
    const auto content = machine.files.Read(file.path);
    const std::string name = Lower(FileNameOf(file.path));
    const bool named = !file.path.starts_with(kProgramFolder) &&
                       given.find(name.substr(0, name.rfind('.'))) != std::string::npos;
    if (!content && named) continue;
    Require(content.has_value(), "a file that had to stay was deleted: " + file.path);
    Require(*content == file.content, "a file that had to stay was changed: " + file.path);
  }
}
