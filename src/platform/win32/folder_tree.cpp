#include "platform/win32/folder_tree.h"

#include <vector>

#include "platform/win32/held_entries.h"
#include "platform/win32/sys_error.h"

namespace win32 {
namespace {

platform::FileResult Failure(DWORD code) { return SystemError(code); }

// Deletes what the held folder holds, from the bottom up: a link as the
// link itself, never entered. The listing is taken whole first; an entry
// made after it stays, and then so does the folder.
platform::FileResult EmptyFolder(const HeldFolder& folder) {
  platform::SysError error;
  const auto names = ListHeldFolder(folder, error);
  if (!names) return error;
  for (const std::wstring& name : *names) {
    auto entry = OpenEntry(folder, name, kWalkAccess, kHoldSharing, error);
    if (!entry) return error;
    if (entry->IsFolder() && !entry->IsLink()) {
      const HeldFolder inner{std::move(entry->handle), InFolder(folder.path, name)};
      if (auto failed = EmptyFolder(inner)) return failed;
      if (auto failed = DeleteOnHandle(inner.handle.Get())) return failed;
      continue;
    }
    if (!entry->IsLink()) {
      if (auto refused = RefusedAsFile(*entry)) return refused;
    }
    if (auto failed = DeleteOnHandle(entry->handle.Get())) return failed;
  }
  return std::nullopt;
}

// names split at "\"; nullopt when one is empty, "." or "..", which would
// not stay below the folder.
std::optional<std::vector<std::wstring>> NamesBelow(const std::wstring& below) {
  std::vector<std::wstring> names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = below.find(L'\\', start);
    std::wstring name = below.substr(start, end - start);
    if (name.empty() || name == L"." || name == L"..") return std::nullopt;
    names.push_back(std::move(name));
    if (end == std::wstring::npos) return names;
    start = end + 1;
  }
}

}  // namespace

platform::FileResult DeleteTree(const std::string& path) {
  platform::SysError error;
  const auto split = SplitLastName(path, error);
  if (!split) return error;
  const auto parent = HoldFolder(split->folder, error);
  if (!parent) return error;
  auto root = OpenEntry(*parent, split->name, kWalkAccess, kHoldSharing, error);
  if (!root) return error;
  if (root->IsLink()) return Failure(kRefusedLink);
  if (!root->IsFolder()) return Failure(ERROR_DIRECTORY);
  const HeldFolder tree{std::move(root->handle), InFolder(parent->path, split->name)};
  if (auto failed = EmptyFolder(tree)) return failed;
  return DeleteOnHandle(tree.handle.Get());
}

// Every folder from root down stays held until the file is deleted.
platform::FileResult DeleteBelow(const std::string& root, const std::string& below) {
  platform::SysError error;
  const auto split = SplitLastName(root, error);
  const auto names = NamesBelow(ToUtf16(below));
  if (!split) return error;
  if (!names) return Failure(ERROR_INVALID_NAME);
  std::vector<HeldFolder> held;
  auto parent = HoldFolder(split->folder, error);
  if (!parent) return error;
  held.push_back(std::move(*parent));
  for (std::size_t i = 0; i < names->size(); ++i) {
    const std::wstring& name = i == 0 ? split->name : (*names)[i - 1];
    auto folder = HoldEntryFolder(held.back(), name, error);
    if (!folder) return error;
    held.push_back(std::move(*folder));
  }
  auto file = OpenEntry(held.back(), names->back(), kDeleteAccess, kAllSharing, error);
  if (!file) return error;
  if (auto refused = RefusedAsFile(*file)) return refused;
  return DeleteOnHandle(file->handle.Get());
}

}  // namespace win32
