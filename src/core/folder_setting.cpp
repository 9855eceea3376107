#include "core/folder_setting.h"

#include <cctype>
#include <string_view>

#include "core/path_text.h"
#include "core/registry.h"
#include "platform/platform.h"
#include "platform/registry.h"

namespace {

// Any plain name of a file: what the system makes of it in the folder tells
// whether the folder's own name would stay as it is.
constexpr const char* kProbeName = "name";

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

// A character no file name may hold (a colon only after a drive letter):
// the system would read such a text otherwise than it reads here, "C:\<\.."
// or "\??\C:\" as the root of C:, so it names no folder. Checked on the
// text and on the full path made of it, which is what the caller gets.
bool HoldsForbiddenCharacter(const std::string& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (static_cast<unsigned char>(c) < ' ' ||
        std::string_view("\"*?<>|").find(c) != std::string_view::npos) {
      return true;
    }
    if (c == ':' && !(i == 1 && HasDrive(path))) return true;
  }
  return false;
}

std::optional<std::string> Resolved(const std::string& text, const std::string& base) {
  if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  if (text.size() == 2 && HasDrive(text)) return std::nullopt;  // a drive, not a folder on it
  if (HoldsForbiddenCharacter(text)) return std::nullopt;
  const auto full = sys().files.FullPathName(Anchored(text, base));
  if (!full || HoldsForbiddenCharacter(*full)) return std::nullopt;
  auto folder = OwnFolder(*full);
  if (!folder) return std::nullopt;
  // The folder is used by naming files in it: a name the system would still
  // fold (a period it drops the next time round) leaves it unresolved.
  const std::string file = *folder + "\\" + kProbeName;
  if (sys().files.FullPathName(file) != file) return std::nullopt;
  return folder;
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
