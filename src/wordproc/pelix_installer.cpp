#include "wordproc/pelix_installer.h"

#include <optional>
#include <vector>

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/path_text.h"
#include "platform/platform.h"

namespace {

constexpr const char* kInstaller = "pinstall.exe";

// A folder that names its drive or share. An empty or relative entry names no
// folder of its own: the current directory has had its turn already.
bool IsFullPath(const std::string& folder) {
  const bool onDrive = folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\';
  return onDrive || folder.starts_with("\\\\");
}

// The installer where the system itself would look for it: beside this
// program, in the current directory (start-up made it the product's system
// folder), in the system's folders, then along PATH. The program is started
// by the path found here, so that a folder name with blanks can never be
// read as some other program.
std::optional<std::string> FindPelixInstaller() {
  auto& services = sys();
  std::vector<std::string> folders{services.files.ProgramFolder(),
                                   services.files.CurrentDirectory()};
  for (const std::string& folder : services.processes.ProgramSearchFolders()) {
    folders.push_back(StripQuotes(folder));
  }
  for (const std::string& folder : folders) {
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
  if (!program) return true;
  auto& processes = sys().processes;
  const auto process = processes.Start(*program, InstallerCommandLine(install));
  if (!process) return true;
  processes.Wait(*process);
  processes.Close(*process);
  return true;
}
