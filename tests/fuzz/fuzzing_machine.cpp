/*
 * Builds the fake machine that each fuzz input runs on and judges what the program did to it.
 * RecordingFiles passes every file-system call to the fake; for copies, deletions and new folders
 * it also records an act with the place its path led to. ChosenAnswers lets the fake show each
 * box, then swaps its Enter answer for a button picked by the fuzzer's bytes. FuzzMachine resets
 * the program's global state, installs these services and lays out Office, Acrobat, PELIX, earlier
 * versions and users' files, using Keep for those that must survive. Calls must run in order:
 * set-up, the Allow methods filling allowed, StartJudging, the program, then
 * RequireChangesOnlyAtAllowedPlaces.
 */
#include "fuzzing_machine.h"

#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/unattended.h"
#include "fuzzing_check.h"
#include "ui/frm_setup.h"

namespace {

// The Acrobat and Reader folders each get a VELTA plug-in folder beside Adobe's own plug-in, so a
// walk over plug_ins can be checked to leave the latter.
constexpr const char* kAcrobat = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat";
constexpr const char* kReader = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader";

// The buttons of a box of this style, in order.
std::vector<int> Buttons(std::uint32_t style) {
  using namespace platform;
  // Only the low four bits choose the button set, so bits above them never change the buttons; any
  // value not listed gets a lone OK button.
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

// The fake's result is returned unchanged, so the program sees what it would see without the
// recording, and acts keeps the calls in the order they were made.
platform::FileResult RecordingFiles::Record(FileAct act, const platform::FileResult& result) {
  act.done = !result;
  acts.push_back(std::move(act));
  return result;
}

platform::LookUp<std::uint32_t> RecordingFiles::FindEntry(const std::string& path) noexcept {
  return files_.FindEntry(path);
}
bool RecordingFiles::SameFile(const std::string& first, const std::string& second) noexcept {
  return files_.SameFile(first, second);
}
platform::FileResult RecordingFiles::PlaceCopy(const std::string& from,
                                               const std::string& to) noexcept {
  // The place is computed before the copy runs, so the act names where the path led at the moment
  // the program asked, not after the copy changed the disk.
  FileAct act{FileAct::Kind::Copy, to, files_.PlaceOf(to, false), files_.PlaceOf(from)};
  return Record(std::move(act), files_.PlaceCopy(from, to));
}
platform::FileResult RecordingFiles::DeleteFile(const std::string& path) noexcept {
  FileAct act{FileAct::Kind::Delete, path, files_.PlaceOf(path, false)};
  return Record(std::move(act), files_.DeleteFile(path));
}
platform::FileResult RecordingFiles::DeleteFileBelow(const std::string& root,
                                                     const std::string& below) noexcept {
  // The full path is joined the way the fake joins it, so this act names the same place a
  // DeleteFile on that path would.
  const std::string path = root + "\\" + below;
  FileAct act{FileAct::Kind::Delete, path, files_.PlaceOf(path, false)};
  return Record(std::move(act), files_.DeleteFileBelow(root, below));
}
platform::FileResult RecordingFiles::CreateFolder(const std::string& path) noexcept {
  FileAct act{FileAct::Kind::CreateFolder, path, files_.PlaceOf(path)};
  return Record(std::move(act), files_.CreateFolder(path));
}
// Reads, enumerations and changes of the current directory are only forwarded: acts holds just the
// calls that can change the disk.
platform::LookUp<std::vector<platform::DirEntry>> RecordingFiles::Enumerate(
    const std::string& pattern) noexcept {
  return files_.Enumerate(pattern);
}
platform::FileResult RecordingFiles::DeleteFolderTree(const std::string& path) noexcept {
  FileAct act{FileAct::Kind::DeleteTree, path, files_.PlaceOf(path, false)};
  return Record(std::move(act), files_.DeleteFolderTree(path));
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
  // The fake sees every box first, so its record of shown boxes counts boxes answered by a choice
  // as well.
  const int enter = boxes_.Show(text, title, style, helpFile, helpContext);
  // Once the choices run out, every later box gets the answer the fake gives, which is Enter.
  if (next_ >= choices.size()) return enter;
  const std::vector<int> buttons = Buttons(style);
  // The byte is taken as unsigned so high values never turn negative; the remainder picks a
  // button, e.g. byte 5 on a Yes/No/Cancel box gives 5 % 3 = 2, Cancel, and byte 0 always picks
  // the first button.
  return buttons[static_cast<unsigned char>(choices[next_++]) % buttons.size()];
}
bool ChosenAnswers::ShowHelpContext(const std::string& helpFile, long helpContext) noexcept {
  return boxes_.ShowHelpContext(helpFile, helpContext);
}
void ChosenAnswers::CloseAllHelp() noexcept { boxes_.CloseAllHelp(); }

// Built once on first use; these five names are also what the fixture keeps beside the program and
// what it scatters as users' own files.
const std::vector<std::string>& ProductFileNames() {
  static const std::vector<std::string> names{"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa",
                                              "VELACRO.API", "VelAcroF.api"};
  return names;
}

// Members are built in declaration order and services_ is declared after machine, files and boxes,
// so every reference handed over here is to a member already built; files and boxes replace the
// fake's own file system and boxes.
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
  // One process runs many inputs, so the program's globals and last error are reset here, or an
  // earlier input's state would leak into this run.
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
  f.AddFolder(*machine.logOutput.tempFolder);
  f.AddFolder(kSystemFolder);
  // The result is discarded; the folder is the user's profile, which later writes into it create.
  static_cast<void>(f.SetCurrentDirectory("C:\\Documents and Settings\\user"));
  machine.registry.SetString(kSystemInfo, "SYSTEM DIR", kSystemFolder);
  machine.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
  // The shipped files are kept, so any run that changes them fails unless a later Allow call
  // covers their place.
  for (const std::string& name : ProductFileNames()) {
    Keep(std::string(kProgramFolder) + "\\" + name, "shipped " + name);
  }
}

FuzzMachine::~FuzzMachine() { UnloadFrmSetup(); }

void FuzzMachine::InstallEverything(bool perUserLayout) {
  // Remembered so AllowCoordination can tell whether the machine-wide hive may gain this version's
  // PowerPoint registration.
  perUserLayout_ = perUserLayout;
  auto& registry = machine.registry;
  machine.components.Install({0x800000, 0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000});
  registry.SetDword(kSystemInfo, "PRODUCT TYPE", 0x800001);
  registry.userIsAdministrator = true;
  const std::string office = std::string(kOffice) + "\\";
  // Each application's InstallRoot points at the same Office folder, which is where the Excel and
  // PowerPoint walks look for add-ins.
  for (const char* app : {"Common", "Word", "Excel", "PowerPoint"}) {
    registry.SetString(
        std::string("HKLM\\Software\\Microsoft\\Office\\11.0\\") + app + "\\InstallRoot", "Path",
        office);
  }
  // operator[] creates the entry with default settings; only Excel's gets an add-in manager key.
  machine.automation.apps["Word.Application"];
  machine.automation.apps["Excel.Application"].addInManager =
      "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
  machine.automation.apps["PowerPoint.Application"];
  const std::string other = std::string(kProfiles) + "\\other\\Application Data\\Microsoft\\";
  // This user's, the machine-wide and another user's Startup folder each get a coordinated
  // template with the user's Normal.dot kept beside it.
  for (const std::string& folder :
       {std::string(kUserStartup), office + "STARTUP", other + "Word\\Startup"}) {
    WriteFile(folder + "\\VELTA130.dot", "placed VELTA130.dot");
    Keep(folder + "\\Normal.dot", "the user's Normal.dot");
  }
  for (const std::string& folder :
       {std::string(kUserXlStart), office + "XLSTART", other + "Excel\\XLStart"}) {
    WriteFile(folder + "\\VELTA130.xla", "placed VELTA130.xla");
    Keep(folder + "\\Book1.xls", "the user's workbook");
  }
  PlaceEarlierVersions();
  // An earlier unattended installation put the Office add-ins into a folder of its own.
  const std::string installInfo = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
  // Each install record names the recorded folder, so the program finds add-ins there besides the
  // usual folders.
  for (const char* record : {"MS-Word", "MS-Excel", "MS-PowerPoint"}) {
    registry.SetString(installInfo, record, kRecordedFolder);
  }
  for (const char* name : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
    WriteFile(std::string(kRecordedFolder) + "\\" + name, std::string("placed ") + name);
  }
  Keep(std::string(kRecordedFolder) + "\\Notes.txt", "the user's notes");
  Keep(office + "Mine.ppa", "the user's own add-in");
  const std::string addIns = "HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\";
  registry.SetString(addIns + "VELTA130", "Path", std::string(kRecordedFolder) + "\\VELTA130.ppa");
  registry.SetDword(addIns + "VELTA130", "AutoLoad", 0xFFFFFFFF);
  registry.SetString(addIns + "Mine", "Path", office + "Mine.ppa");
  // Both Acrobat and Reader get the plug-in in a VELTA folder under plug_ins, with Adobe's plug-in
  // kept beside it.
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
  // The default settings file: InstType follows perUserLayout, and [Addin] lists this version and
  // two earlier ones, one of which names three files; the fuzz target overwrites this file with
  // its input.
  WriteFile(std::string(kProgramFolder) + "\\Vida.ini",
            std::string("[Vida]\r\nLang=ENG\r\nInstType=") + (perUserLayout ? "0" : "1") +
                "\r\n[Addin]\r\nVELTA130=VELTA130\r\nVELTA120=VELTA120\r\n"
                "VELTA70=VELTA70W,VELTA70E,VELTA70P\r\n");
  Keep(std::string(kProgramFolder) + "\\Readme.txt", "the product's notes");
  PlaceUserFilesOfProductNames();
}

// The add-ins of the earlier versions the settings file lists, in the places
// each application's walk looks for them, and PowerPoint's registrations of them.
void FuzzMachine::PlaceEarlierVersions() {
  const std::string office = std::string(kOffice) + "\\";
  const std::string data = std::string(kUserAppData) + "\\Meridon\\VELTA\\";
  // Each earlier add-in lies in one folder a walk searches; 12.0 and 7.0 are version folders
  // directly below the product's data folder.
  for (const std::string& path :
       {std::string(kUserStartup) + "\\VELTA120.dot", office + "STARTUP\\VELTA70W.dot",
        std::string(kUserXlStart) + "\\VELTA70E.xla", office + "VELTA120.xla",
        data + "12.0\\VELTA120.xla", office + "VELTA120.ppa", data + "7.0\\VELTA70P.ppa"}) {
    WriteFile(path, "an earlier version's add-in");
  }
  const std::string addIns = "Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\";
  // One earlier registration lies in the machine's hive and one in the user's, so the PowerPoint
  // walk is tried on both.
  machine.registry.SetString("HKLM\\" + addIns + "VELTA120", "Path", office + "VELTA120.ppa");
  machine.registry.SetDword("HKLM\\" + addIns + "VELTA120", "AutoLoad", 0xFFFFFFFF);
  machine.registry.SetString("HKCU\\" + addIns + "VELTA70P", "Path", data + "7.0\\VELTA70P.ppa");
  machine.registry.SetDword("HKCU\\" + addIns + "VELTA70P", "AutoLoad", 0xFFFFFFFF);
}

// Files of the product's names that are the users' own, where no
// coordination lies: each must stay as it is.
void FuzzMachine::PlaceUserFilesOfProductNames() {
  const std::string documents = std::string(kUser) + "\\My Documents";
  const std::string othersDocuments = std::string(kProfiles) + "\\other\\My Documents";
  const std::string allUsers = std::string(kProfiles) + "\\All Users";
  const std::string defaultUser = std::string(kProfiles) + "\\Default User";
  // Another user's documents, reached from this user's through a link of his own,
  // and a folder elsewhere that a link among the profiles leads to.
  machine.files.AddJunction(documents + "\\Shared", othersDocuments, 0);
  const std::string linked = "D:\\Shared\\Public";
  machine.files.AddJunction(std::string(kProfiles) + "\\Public", linked, 0);
  Keep(linked + "\\Application Data\\Microsoft\\Word\\Startup\\VELTA130.dot",
       "a template behind a link");
  Keep(linked + "\\Application Data\\Microsoft\\Excel\\XLStart\\VELTA130.xla",
       "an add-in behind a link");
  // The bare drives give roots once a name is appended, e.g. "C:" becomes "C:\VELTA130.dot".
  for (const std::string& folder :
       {documents, othersDocuments, allUsers + "\\Documents", std::string("Z:\\Team"),
        std::string("C:"), std::string("D:")}) {
    for (const std::string& name : ProductFileNames()) {
      Keep(folder + "\\" + name, "a user's file named " + name);
    }
    // An earlier version's name as well, so the walks over [Addin] must not reach these folders
    // either.
    Keep(folder + "\\VELTA120.dot", "a user's file named VELTA120.dot");
  }
  Keep(documents + "\\plug_ins\\VELTA\\Notes.txt", "a user's folder named VELTA");
  // The profiles remove-all passes over: the shared and the default one are no user's.
  for (const std::string& profile : {allUsers, defaultUser}) {
    Keep(profile + "\\Application Data\\Microsoft\\Word\\Startup\\VELTA130.dot",
         "a template every new user gets");
    Keep(profile + "\\Application Data\\Microsoft\\Excel\\XLStart\\VELTA130.xla",
         "an add-in every new user gets");
  }
}

void FuzzMachine::MakeStandardUser() {
  machine.registry.userIsAdministrator = false;
  // The folders below Program Files are the machine's, as its keys are.
  const auto programFolders = [&files = machine.files](const std::string& path) {
    return files.PlaceOf(path).starts_with("c:\\program files\\");
  };
  using fakes::Operation;
  for (const Operation operation :
       {Operation::FilesPlaceCopy, Operation::FilesDeleteFile, Operation::FilesDeleteFileBelow,
        Operation::FilesCreateFolder, Operation::FilesDeleteFolderTree,
        Operation::LogOutputOpenLog}) {
    // Every changing file call and opening the log fail for places below Program Files; reads
    // still succeed.
    machine.faults.FailWhen(operation, programFolders);
  }
}

void FuzzMachine::WriteFile(const std::string& path, const std::string& bytes) {
  machine.files.AddFile(path, bytes);
}

// The content is recorded as written, and RequireKeptFilesKept compares against exactly these
// bytes.
void FuzzMachine::Keep(const std::string& path, const std::string& content) {
  WriteFile(path, content);
  kept_.push_back({path, content});
}

void FuzzMachine::AllowCoordination() {
  const std::string office = std::string(kOffice) + "\\";
  const std::string other = std::string(kProfiles) + "\\other\\Application Data\\Microsoft\\";
  const std::string recorded = kRecordedFolder;
  // Word's coordinated template may be written in both Startup folders and in the recorded folder.
  for (const std::string& folder : {std::string(kUserStartup), office + "STARTUP", recorded}) {
    allowed.File(folder + "\\VELTA130.dot");
  }
  for (const std::string& folder : {std::string(kUserXlStart), office + "XLSTART", recorded}) {
    allowed.File(folder + "\\VELTA130.xla");
  }
  allowed.File(recorded + "\\VELTA130.ppa");
  // Remove-all takes the Office add-ins from every user's profile.
  allowed.Removal(other + "Word\\Startup\\VELTA130.dot");
  allowed.Removal(other + "Excel\\XLStart\\VELTA130.xla");
  AllowEarlierVersions();
  for (const char* reader : {kAcrobat, kReader}) {
    allowed.Tree(std::string(reader) + "\\plug_ins\\VELTA");
  }
  allowed.ShippedFrom(kProgramFolder);

  const std::string product = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\";
  // An empty list of values: the key may exist, but no value in it may change.
  allowed.Key(product + "CLIENT", {});
  allowed.Key(product + "CLIENT\\INSTALLINFO", {"MS-Word", "MS-Excel", "MS-PowerPoint"});
  allowed.Key(product + "LINKPREP", {"ReturnNo"});
  // Only these bits of the value may change; other bits must end as they began.
  allowed.Bits(kSystemInfo, "INSTALLED PLUGINS", 0x2 | 0x4);
  const std::string addIns = "Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\";
  // The machine-wide layout registers in the machine's hive, unless the
  // command line named a folder; the per-user layout in the user's.
  allowed.Key("HKCU\\" + addIns + "VELTA130", {"Path", "AutoLoad"});
  // Only the machine-wide layout may register in the machine's hive; the per-user layout must
  // leave it untouched.
  if (!perUserLayout_) allowed.Key("HKLM\\" + addIns + "VELTA130", {"Path", "AutoLoad"});
  allowed.ListOfFiles("HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager");
}

// What the walks over the earlier versions the settings file lists may delete.
void FuzzMachine::AllowEarlierVersions() {
  const std::string office = std::string(kOffice) + "\\";
  const std::string data = std::string(kUserAppData) + "\\Meridon\\VELTA\\";
  // Each earlier file is allowed in every folder of its kind, not only where PlaceEarlierVersions
  // put one, so a walk finding it in another searched folder is still judged allowed.
  for (const std::string& folder : {std::string(kUserStartup) + "\\", office + "STARTUP\\"}) {
    for (const char* name : {"VELTA120.dot", "VELTA70W.dot"}) allowed.Removal(folder + name);
  }
  for (const std::string& folder : {std::string(kUserXlStart) + "\\", office}) {
    for (const char* name : {"VELTA120.xla", "VELTA70E.xla"}) allowed.Removal(folder + name);
  }
  for (const char* name : {"VELTA120.ppa", "VELTA70P.ppa"}) allowed.Removal(office + name);
  for (const char* name : {"VELTA120.xla", "VELTA120.ppa"}) allowed.Removal(data + "12.0\\" + name);
  for (const char* name : {"VELTA70E.xla", "VELTA70P.ppa"}) allowed.Removal(data + "7.0\\" + name);
  const std::string addIns = "Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\";
  // Both hives may lose each earlier registration, whichever one PlaceEarlierVersions put it in.
  for (const char* hive : {"HKCU\\", "HKLM\\"}) {
    for (const char* name : {"VELTA120", "VELTA70P"}) {
      allowed.RemovableKey(hive + addIns + name, {"Path", "AutoLoad"});
    }
  }
}

void FuzzMachine::StartJudging() {
  // Acts recorded during set-up are dropped, and the snapshots become the baseline every later
  // change is compared with.
  files.acts.clear();
  filesBefore_ = machine.files.Snapshot();
  registryBefore_ = machine.registry.Snapshot();
}

void FuzzMachine::RequireChangesOnlyAtAllowedPlaces() const {
  // Acts are checked apart from the snapshots, so a deletion whose file was put back still counts
  // against the run.
  allowed.RequireActsAllowed(files.acts);
  allowed.RequireFileChangesAllowed(filesBefore_, machine.files.Snapshot());
  allowed.RequireRegistryChangesAllowed(registryBefore_, machine.registry.Snapshot());
  RequireKeptFilesKept();
  // Handles are counted at the end, so a key opened and closed in the same run passes.
  Require(machine.registry.OpenHandleCount() == 0, "a registry key was left open");
}

void FuzzMachine::RequireKeptFilesKept() const {
  for (const Kept& file : kept_) {
    const std::string place = machine.files.PlaceOf(file.path);
    // A kept file at a place the run may write is not checked at all.
    if (allowed.MayWrite(place)) continue;
    const auto content = machine.files.Read(file.path);
    // A missing file passes only where deletion is allowed; a file still present must match its
    // kept content even at a place that could have been deleted.
    if (!content && allowed.MayDelete(place)) continue;
    Require(content.has_value(), "a file that had to stay was deleted: " + file.path);
    Require(*content == file.content, "a file that had to stay was changed: " + file.path);
  }
}
