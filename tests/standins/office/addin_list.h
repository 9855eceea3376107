#pragma once
// An application's list of add-ins, kept in a text file a test can read:
// one line per add-in, "1 " (installed) or "0 " and its full path, UTF-8.
#include <optional>
#include <string>
#include <vector>

namespace officestub {

struct AddInEntry {
  std::wstring fullName;
  bool installed = false;
};

class AddInList {
 public:
  // Loads the list from the file; an absent file is an empty list.
  explicit AddInList(std::wstring file);

  long Count() const { return static_cast<long>(entries_.size()); }
  const std::vector<AddInEntry>& Entries() const { return entries_; }
  // The full name of add-in number index (from 1); nullopt outside the list.
  std::optional<std::wstring> FullNameAt(long index) const;
  // The entry with this full name, any case; null when it is not listed.
  const AddInEntry* Find(const std::wstring& fullName) const;

  // Each change is written to the file at once; false when it cannot be.
  bool Add(const std::wstring& fullName, bool installed);
  bool SetInstalled(const std::wstring& fullName, bool installed);
  bool Remove(const std::wstring& fullName);

 private:
  AddInEntry* FindEntry(const std::wstring& fullName);
  bool Save() const;

  std::wstring file_;
  std::vector<AddInEntry> entries_;
};

}  // namespace officestub
