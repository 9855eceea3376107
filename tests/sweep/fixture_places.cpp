#include "fixture_places.h"

namespace sweep {

namespace {

using namespace layout;

constexpr std::uint32_t kAutoLoad = 0xFFFFFFFF;

// The entry a copy of a shipped file has: the shipped file's attributes and content.
std::string ShippedEntry(const fakes::FakeMachine& machine, const std::string& name) {
  const std::string path = std::string(kProgramFolder) + "\\" + name;
  return FileEntry(machine.files.Attributes(path).value_or(0), machine.files.Content(path));
}

std::string UserFolder(const char* appData, const char* application, const char* folder) {
  return std::string(appData) + "\\Microsoft\\" + application + "\\" + folder;
}

// The folder the install record names before the run; nullopt when there is no record.
std::optional<std::string> Recorded(const fakes::FakeMachine& machine, const char* value) {
  const auto* record = machine.registry.Find(kRecordKey, value);
  if (!record) return std::nullopt;
  return record->data.substr(0, record->data.find('\0'));
}

// The folder of its own that a removal takes the add-in from, as the record
// names it: the unattended removal reads the record, and so does the removal
// of everything when it names a folder. nullopt for none.
std::optional<std::string> RecordedFolder(const fakes::FakeMachine& machine, const char* value,
                                          const Coordination& run) {
  auto recorded = Recorded(machine, value);
  if (run.install || !recorded || recorded->empty()) return std::nullopt;
  if (!run.unattended && !run.everywhere) return std::nullopt;
  return recorded;
}

// The install record: written as the command line named the folder, gone
// (or, where the removal finds nothing to take, kept) when the removal reads
// it, and kept by every other run.
void AddRecord(EndState& state, const fakes::FakeMachine& machine, AppKind app, const char* value,
               const Coordination& run) {
  const std::string place = ValuePlace(kRecordKey, value);
  const auto recorded = Recorded(machine, value);
  // The removal of everything reads a record that names no folder too when
  // it cannot be sure of it, and a record of nothing may go.
  const bool read = recorded && (run.unattended || run.everywhere);
  if (run.install && run.unattended) {
    state.Holds(app, place, StringEntry(run.folder));
  } else if (!run.install && read) {
    state.MayHold(app, place, {std::nullopt});
  } else {
    state.Kept(app, place);
  }
}

// An add-in file: the target of an install holds the shipped file; every
// other place of the application's, and every place after a removal, holds none.
struct AddinFile {
  AppKind app;
  const char* name;
  const char* recordValue;
  const char* olderName;  // another version's add-in in the user's folder
  std::string userFolder, machineFolder, otherUsersFolder;
};

void AddAddinFiles(EndState& state, const fakes::FakeMachine& machine, const AddinFile& addin,
                   const Coordination& run) {
  const auto file = [&](const std::string& folder) {
    return FilePlace(folder + "\\" + addin.name);
  };
  state.Gone(addin.app, file(addin.userFolder)).Gone(addin.app, file(addin.machineFolder));
  if (run.everywhere) {
    state.Gone(addin.app, file(addin.otherUsersFolder));
  } else {
    state.Kept(addin.app, file(addin.otherUsersFolder));
  }
  if (const auto recorded = RecordedFolder(machine, addin.recordValue, run)) {
    state.Gone(addin.app, file(*recorded));
  }
  if (run.install) {
    const std::string& target = run.folder.empty() ? addin.userFolder : run.folder;
    state.Holds(addin.app, file(target), ShippedEntry(machine, addin.name));
  }
  const std::string older = FilePlace(addin.userFolder + "\\" + addin.olderName);
  if (run.install) {
    state.MayGoWithConsent(addin.app, older);
  } else {
    state.Kept(addin.app, older);
  }
}

// Word's or Excel's own list of add-ins, which names the add-in only when
// it went to a folder named on the command line.
std::string ListedPlace(const char* progId, const std::string& folder, const char* name) {
  return "addin:" + fakes::Folded(progId) + ">" + fakes::Folded(folder + "\\" + name);
}

}  // namespace

void AddWordPlaces(EndState& state, const fakes::FakeMachine& machine, const Coordination& run) {
  AddAddinFiles(state, machine,
                {AppKind::Word, "VELTA130.dot", "MS-Word", "V120W.DOT",
                 UserFolder(kAppData, "Word", "Startup"), std::string(kOffice) + "Startup",
                 UserFolder(kOtherAppData, "Word", "Startup")},
                run);
  AddRecord(state, machine, AppKind::Word, "MS-Word", run);
  if (run.install && !run.folder.empty()) {
    state.Holds(AppKind::Word, ListedPlace("Word.Application", run.folder, "VELTA130.dot"),
                "installed");
  }
  if (const auto recorded = RecordedFolder(machine, "MS-Word", run)) {
    state.Gone(AppKind::Word, ListedPlace("Word.Application", *recorded, "VELTA130.dot"));
  }
}

void AddExcelPlaces(EndState& state, const fakes::FakeMachine& machine, const Coordination& run) {
  AddAddinFiles(state, machine,
                {AppKind::Excel, "VELTA130.xla", "MS-Excel", "V120X.XLA",
                 UserFolder(kAppData, "Excel", "XLStart"), std::string(kOffice) + "XLStart",
                 UserFolder(kOtherAppData, "Excel", "XLStart")},
                run);
  AddRecord(state, machine, AppKind::Excel, "MS-Excel", run);
  const std::string manager = "HKCU\\Software\\Microsoft\\Office\\11.0\\Excel\\Add-in Manager";
  if (run.install && !run.folder.empty()) {
    // Excel lists an add-in before it installs it, and remembers one it lists
    // unchecked as it quits.
    const std::string listed = ListedPlace("Excel.Application", run.folder, "VELTA130.xla");
    const std::string remembered = ValuePlace(manager, run.folder + "\\VELTA130.xla");
    state.Holds(AppKind::Excel, listed, "installed").OrHalfDone(listed, {"listed"});
    state.Leaves(AppKind::Excel, remembered, {kAsBefore}).OrHalfDone(remembered, {StringEntry("")});
  }
  if (const auto recorded = RecordedFolder(machine, "MS-Excel", run)) {
    const std::string path = *recorded + "\\VELTA130.xla";
    // Unchecked, Excel keeps the add-in in its list until it starts without
    // the value that remembers it; the removal deletes that value without
    // looking, as its Part has it.
    state.Leaves(AppKind::Excel, ListedPlace("Excel.Application", *recorded, "VELTA130.xla"),
                 {"listed", std::nullopt});
    state.MayHold(AppKind::Excel, ValuePlace(manager, path), {std::nullopt, StringEntry("")});
  }
}

void AddPowerPointPlaces(EndState& state, const fakes::FakeMachine& machine,
                         const Coordination& run) {
  const AppKind app = AppKind::PowerPoint;
  for (const char* hive : {"HKCU", "HKLM"}) {
    for (int version = 8; version <= 12; ++version) {
      const std::string key = std::string(hive) + "\\Software\\Microsoft\\Office\\" +
                              std::to_string(version) + ".0\\PowerPoint\\AddIns\\VELTA130";
      state.Gone(app, KeyPlace(key))
          .Gone(app, ValuePlace(key, "Path"))
          .Gone(app, ValuePlace(key, "AutoLoad"));
    }
  }
  const std::string addIns = "HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns";
  state.Free(KeyPlace(addIns));
  const std::string shipped = std::string(kProgramFolder) + "\\VELTA130.ppa";
  if (run.install) {
    // Registered in the current user's hive of the version installed, as
    // a user of Office 2000 or later on the NT family has it.
    const std::string key = addIns + "\\VELTA130";
    const std::string registered = run.folder.empty() ? shipped : run.folder + "\\VELTA130.ppa";
    state.Holds(app, KeyPlace(key), "")
        .Holds(app, ValuePlace(key, "Path"), StringEntry(registered))
        .Holds(app, ValuePlace(key, "AutoLoad"), DwordEntry(kAutoLoad));
    if (!run.folder.empty()) {
      state.Holds(app, FilePlace(run.folder + "\\VELTA130.ppa"),
                  ShippedEntry(machine, "VELTA130.ppa"));
    }
  }
  if (const auto recorded = RecordedFolder(machine, "MS-PowerPoint", run)) {
    state.Gone(app, FilePlace(*recorded + "\\VELTA130.ppa"));
  }
  const std::string older = addIns + "\\V120P";
  for (const std::string& place :
       {KeyPlace(older), ValuePlace(older, "Path"), ValuePlace(older, "AutoLoad")}) {
    if (run.install) {
      state.MayGoWithConsent(app, place);
    } else {
      state.Kept(app, place);
    }
  }
  AddRecord(state, machine, app, "MS-PowerPoint", run);
}

void AddPluginPlaces(EndState& state, const fakes::FakeMachine& machine, bool acrobat, bool reader,
                     bool install) {
  struct Plugin {
    bool wanted;
    AppKind app;
    const char* folder;
    const char* file;  // this product type's; the other file must go
    const char* otherFile;
    std::uint32_t bit;
  };
  const Plugin plugins[] = {
      {acrobat, AppKind::Acrobat, kAcrobatFolder, "VelAcroF.api", "VELACRO.API", 4},
      {reader, AppKind::Reader, kReaderFolder, "VELACRO.API", nullptr, 2},
  };
  std::uint32_t before = 0;
  if (const auto* record = machine.registry.Find(kSystemInfo, "INSTALLED PLUGINS")) {
    for (int i = 3; i >= 0; --i)
      before = (before << 8) | static_cast<unsigned char>(record->data[i]);
  }
  std::vector<std::uint32_t> records{before};
  for (const Plugin& plugin : plugins) {
    if (!plugin.wanted) continue;
    const std::string folder = std::string(plugin.folder) + "\\plug_ins\\VELTA";
    const std::string file = FilePlace(folder + "\\" + plugin.file);
    if (install) {
      state.Holds(plugin.app, FilePlace(folder), FolderEntry())
          .Holds(plugin.app, file, ShippedEntry(machine, plugin.file));
    } else {
      state.Gone(plugin.app, FilePlace(folder)).Gone(plugin.app, file);
    }
    if (plugin.otherFile) state.Gone(plugin.app, FilePlace(folder + "\\" + plugin.otherFile));
    // Each mark set (cleared) or, written by nobody when it cannot be, as it was.
    const std::size_t known = records.size();
    for (std::size_t i = 0; i < known; ++i) {
      records.push_back(install ? (records[i] | plugin.bit) : (records[i] & ~plugin.bit));
    }
  }
  std::vector<Entry> entries;
  entries.reserve(records.size());
  for (const std::uint32_t bits : records) entries.emplace_back(DwordEntry(bits));
  state.MayHold(std::nullopt, ValuePlace(kSystemInfo, "INSTALLED PLUGINS"), entries);
}

void AddPelixPlaces(EndState& state, const std::string& commandLine) {
  // The installer reports its own failures; one that cannot be started is
  // told by no one, and the run goes on.
  state.MayHold(AppKind::Pelix, ProcessPlace(kPelixInstaller, commandLine), {"1"});
}

void AddEveryAppsPlaces(EndState& state, const fakes::FakeMachine& machine, const Coordination& run,
                        const std::string& pelixLine) {
  AddWordPlaces(state, machine, run);
  AddExcelPlaces(state, machine, run);
  AddPowerPointPlaces(state, machine, run);
  AddPluginPlaces(state, machine, true, true, run.install);
  AddPelixPlaces(state, pelixLine);
}

void AddRunPlaces(EndState& state, const std::string& returnNo) {
  const std::string linkPrep = std::string(kProductKey) + "\\LINKPREP";
  state.Free(FilePlace(kLogPath))
      .Free(KeyPlace(std::string(kProductKey) + "\\CLIENT"))
      .Free(KeyPlace(kRecordKey))
      .Free(KeyPlace(linkPrep));
  const std::string result = ValuePlace(linkPrep, "ReturnNo");
  // The uninstaller's result is written where it can be, and passed over where not.
  if (returnNo.empty()) {
    state.Kept(std::nullopt, result);
  } else {
    state.MayHold(std::nullopt, result, {StringEntry(returnNo)});
  }
}

void PlaceOtherUsersAddins(fakes::FakeMachine& machine) {
  machine.files.AddFolder(kOtherAppData, platform::kAttrDirectory | platform::kAttrHidden);
  machine.files.AddFile(UserFolder(kOtherAppData, "Word", "Startup") + "\\VELTA130.dot",
                        "template 13");
  machine.files.AddFile(UserFolder(kOtherAppData, "Excel", "XLStart") + "\\VELTA130.xla",
                        "add-in 13");
}

void PlaceUsersLookalikes(fakes::FakeMachine& machine) {
  auto& files = machine.files;
  for (const char* folder :
       {"C:\\Documents and Settings\\user\\My Documents", "S:\\Team\\Startup", "C:"}) {
    for (const char* name : {"VELTA130.dot", "VELTA130.xla", "VELTA130.ppa"}) {
      files.AddFile(std::string(folder) + "\\" + name, "the user's own");
    }
  }
  // Somebody's profile, linked into the profiles folder: nobody's to sweep.
  const char* someone = "D:\\Profiles\\someone\\Application Data";
  files.AddFile(UserFolder(someone, "Word", "Startup") + "\\VELTA130.dot", "someone's own");
  files.AddFile(UserFolder(someone, "Excel", "XLStart") + "\\VELTA130.xla", "someone's own");
  files.AddJunction(std::string(kProfiles) + "\\shared", "D:\\Profiles\\someone", 0);
}

}  // namespace sweep
