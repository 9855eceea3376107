/*
 * MachineSearchPath reads the machine's "Path" value and splits it at semicolons. Only when the
 * value's type is expandable does each entry go through Expanded, which resolves every %NAME% with
 * MachineVariable. Entries of a plain string value are kept as written, percent signs included.
 */
#include "core/machine_search_path.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/path_text.h"
#include "core/registry.h"
#include "platform/registry.h"

namespace {

constexpr const char* kEnvironmentKey =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// What the machine defines the variable as; nullopt when it does not.
std::optional<std::string> MachineVariable(const std::string& name,
                                           const std::string& windowsFolder) {
  const std::string upper = UpperCase(name);
  // These two names are compared without regard to case and take the caller's Windows folder,
  // never a registry value.
  if (upper == "SYSTEMROOT" || upper == "WINDIR") {
    if (windowsFolder.empty()) return std::nullopt;
    return windowsFolder;
  }
  std::string value;
  std::uint32_t type = 0;
  if (!RegReadLongString(platform::kHkeyLocalMachine, kEnvironmentKey, name, value, type) ||
      value.find('%') != std::string::npos) {
    return std::nullopt;  // not defined, or defined by yet another variable
  }
  return value;
}

// The entry with each %NAME% replaced; nullopt when a name is not defined.
std::optional<std::string> Expanded(const std::string& entry, const std::string& windowsFolder) {
  std::string expanded;
  for (std::size_t at = 0; at < entry.size();) {
    const std::size_t open = entry.find('%', at);
    if (open == std::string::npos) return expanded + entry.substr(at);
    const std::size_t close = entry.find('%', open + 1);
    // An unmatched %, as in "C:\\a%b", drops the whole entry.
    if (close == std::string::npos) return std::nullopt;
    const auto value = MachineVariable(entry.substr(open + 1, close - open - 1), windowsFolder);
    if (!value) return std::nullopt;
    expanded += entry.substr(at, open - at) + *value;
    at = close + 1;
  }
  return expanded;
}

}  // namespace

std::vector<std::string> MachineSearchPath(const std::string& windowsFolder) {
  std::string path;
  std::uint32_t type = 0;
  if (!RegReadLongString(platform::kHkeyLocalMachine, kEnvironmentKey, "Path", path, type)) {
    return {};
  }
  std::vector<std::string> entries;
  // The <= lets the loop reach the piece after the last ";". For "A;;B" the pieces are A, "" and
  // B, and the empty one is dropped. An empty Path gives one empty piece and so no entries.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(';', start), path.size());
    const std::string entry = path.substr(start, end - start);
    const auto expanded =
        type == platform::kRegExpandSz ? Expanded(entry, windowsFolder) : std::optional(entry);
    if (expanded && !expanded->empty()) entries.push_back(*expanded);
    start = end + 1;
  }
  return entries;
}
