#include "wordproc/pelix_installer.h"

#include <optional>
#include <vector>

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/machine_search_path.h"
#include "core/path_text.h"
#include "core/run_log.h"
#include "platform/platform.h"
#include "platform/registry.h"

namespace {

constexpr const char* kInstaller = "pinstall.exe";

// A folder that names its drive or share. An empty or relative entry names no
// folder of its own, and would be taken from wherever the program happens to be.
bool IsFullPath(const std::string& folder) {
  const bool onDrive = folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\';
  return onDrive || folder.starts_with("\\\\");
}

// The word processor's own folder, its APPPATH.
std::optional<std::string> PelixFolder() {
  const std::string& version = GlobalSettings.PelixVersion;
  if (version.empty()) return std::nullopt;
  const auto stored = RegReadFolder(platform::kHkeyLocalMachine,
                                    "Software\\Meridon\\PELIX\\" + version + "\\APPPATH", "");
  return stored ? FullFolder(StripQuotes(*stored)) : std::nullopt;
}

// Where the installer is looked for: the folders the system would search for
// a program named without its path, in its order, but only those an
// administrator controls: this program's folder, the product's system folder
// (the current directory start-up made), the system's folders, the word
// processor's own folder, the machine's search path. Never the current
// directory as such nor the user's search path: the installer runs with this
// program's rights, which may be an administrator's.
std::vector<std::string> InstallerFolders() {
  auto& services = sys();
  const platform::SystemFolderSet system = services.processes.SystemFolders();
  std::vector<std::string> folders{services.files.ProgramFolder(), App.ProductFolder, system.system,
                                   system.system16, system.windows};
  if (const auto own = PelixFolder()) folders.push_back(*own);
  for (const std::string& entry : MachineSearchPath(system.windows)) {
    folders.push_back(StripQuotes(entry));
  }
  return folders;
}

// The installer by its full path, so that a folder name with blanks can never
// be read as some other program.
std::optional<std::string> FindPelixInstaller() {
  for (const std::string& folder : InstallerFolders()) {
    if (!IsFullPath(folder)) continue;
    std::string program = WithSeparator(folder) + kInstaller;
    if (FileExists(program)) return program;
  }
  return std::nullopt;
}

std::string InstallerCommandLine(bool install) {
  std::string line = std::string(kInstaller) + " -S";
  if (!install) line += GlobalSettings.RemoveAllMode ? " -u -NC" : " -u";
  return line;
}

}  // namespace

bool RunPelixInstaller(bool& install, std::string& /*message*/) {
  const auto program = FindPelixInstaller();
  if (!program) {
    LogLine(std::string("program not found: ") + kInstaller +
            " is in none of the folders an administrator controls");
    return true;
  }
  auto& processes = sys().processes;
  const auto process = processes.Start(*program, InstallerCommandLine(install));
  if (!process) return true;
  processes.Wait(*process);
  processes.Close(*process);
  return true;
}
