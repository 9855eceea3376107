#include "core/folder_setting.h"

#include <cctype>
#include <utility>

#include "core/global_settings.h"
#include "core/path_text.h"
#include "core/registry.h"
#include "platform/platform.h"
#include "platform/registry.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool OnSameDrive(const std::string& a, const std::string& b) {
  return HasDrive(a) && HasDrive(b) &&
         std::toupper(static_cast<unsigned char>(a[0])) ==
             std::toupper(static_cast<unsigned char>(b[0]));
}

bool IsShareOrDevice(const std::string& path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// "C:" for a folder on drive C:, "\\server\share" for one on a share.
std::string RootOf(const std::string& folder) {
  if (!IsShareOrDevice(folder)) return folder.substr(0, 2);
  const std::size_t share = folder.find('\\', 2);
  return folder.substr(0,
                       share == std::string::npos ? folder.size() : folder.find('\\', share + 1));
}

// The text as a path the system makes full by itself: a relative one below
// the base folder, one rooted without a drive on the base's drive or share.
std::string Anchored(const std::string& text, const std::string& base) {
  if (IsShareOrDevice(text)) return text;
  if (HasDrive(text)) {
    const bool rooted = text.size() > 2 && IsSeparator(text[2]);
    return rooted || !OnSameDrive(text, base) ? text : WithSeparator(base) + text.substr(2);
  }
  if (IsSeparator(text[0])) return RootOf(base) + text;
  return WithSeparator(base) + text;
}

// A full path that names a folder of its own: on a drive below its root, or
// on a share below the share itself.
std::optional<std::string> OwnFolder(const std::string& full) {
  const std::string folder = WithoutTrailingSeparator(full);
  if (HasDrive(folder) && folder.size() > 3 && folder[2] == '\\') return folder;
  if (full.rfind("\\\\", 0) != 0 || full.rfind("\\\\.\\", 0) == 0 ||
      full.rfind("\\\\?\\", 0) == 0) {
    return std::nullopt;
  }
  const std::size_t share = folder.find('\\', 2);
  const bool belowShare =
      share != std::string::npos && folder.find('\\', share + 1) != std::string::npos;
  return belowShare ? std::optional(folder) : std::nullopt;
}

// "\\?\C:\..." is handed to the file system as it is, past every rule above.
bool IsVerbatim(const std::string& text) {
  return IsShareOrDevice(text) && text.size() > 3 && text[2] == '?' && IsSeparator(text[3]);
}

bool NamesNothingOnDisk(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < ' ' ||
        std::string("\"*?<>|").find(c) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Whether a name on the path ends in a period: the one thing that making
// the path full again changes.
bool HasNameEndingInPeriod(const std::string& full) {
  return full.find(".\\") != std::string::npos || full.ends_with('.');
}

// The system makes a path full again each time it is handed one, and a
// name ending in periods loses one each time until, as "..", it climbs.
// The folder is the full path that making full leaves as it is.
std::optional<std::string> SettledFullPath(const std::string& path) {
  auto full = sys().files.FullPathName(path);
  // Each change makes the path shorter; the bound only guards against a system that does not.
  for (std::size_t pass = 0; full && HasNameEndingInPeriod(*full); ++pass) {
    if (pass > path.size()) return std::nullopt;
    auto again = sys().files.FullPathName(*full);
    if (!again || *again == *full) return again;
    full = std::move(again);
  }
  return full;
}

std::optional<std::string> Resolved(const std::string& text, const std::string& base) {
  if (text.find_first_not_of(' ') == std::string::npos || IsVerbatim(text)) return std::nullopt;
  if (text.size() == 2 && HasDrive(text)) return std::nullopt;  // a drive, not a folder on it
  const auto full = SettledFullPath(Anchored(text, base));
  // Only what the full path still holds counts: a name that a ".." after it
  // takes out is no part of the folder, and the rest is taken from the base.
  if (NamesNothingOnDisk(full.value_or(text))) return text;
  if (!full) return std::nullopt;
  return OwnFolder(*full);
}

}  // namespace

std::optional<std::string> RegReadFolder(std::uint32_t hive, const std::string& key,
                                         const std::string& valueName) {
  std::string text;
  std::uint32_t type = 0;
  if (!RegReadTypedString(hive, key, valueName, text, type)) return std::nullopt;
  if (type != platform::kRegExpandSz) return text;
  return sys().processes.ExpandEnvironment(text);
}

std::optional<std::string> FullFolder(const std::string& text) {
  return Resolved(text, sys().files.CurrentDirectory());
}

std::optional<std::string> CommandLineFolder(const std::string& text) {
  const std::string& start = App.StartFolder;
  return Resolved(text, start.empty() ? sys().files.CurrentDirectory() : start);
}

void RememberStartFolder() { App.StartFolder = sys().files.CurrentDirectory(); }
