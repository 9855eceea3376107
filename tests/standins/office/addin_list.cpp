/*
 * Keeps an add-in list in memory and mirrors it to a UTF-8 text file. The constructor reads and
 * parses the file once. Every change method edits the vector and then rewrites the whole file
 * through Save. Lookups by full name ignore case, so Add never gives one add-in a second entry
 * that differs only in case. FindEntry reuses the const Find and casts the constness away. Lines
 * that do not parse are dropped on load and disappear from the file at the next save.
 */
#include "addin_list.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace officestub {
namespace {

// The first call writes nothing and only measures the buffer; the second converts into it. Empty
// text gives size 0 and an empty result.
std::string ToUtf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

std::wstring ToUtf16(const std::string& text) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring utf16(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf16.data(), size);
  return utf16;
}

// A file that is absent or cannot be opened reads as "", which the constructor takes as an empty
// list. The text is trimmed to the bytes ReadFile actually delivered.
std::string ReadFileText(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string text(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
  CloseHandle(file);
  text.resize(read);
  return text;
}

// CREATE_ALWAYS truncates the file first, so it holds exactly the new text. The result is true
// only when every byte was written.
bool WriteFileText(const std::wstring& path, const std::string& text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
      written == text.size();
  CloseHandle(file);
  return whole;
}

// "1 C:\a.xla\r" loses its \r and gives {L"C:\a.xla", true}. "1 " alone (size 2) or "2 x" is
// rejected, so no entry has an empty name.
std::optional<AddInEntry> ParseLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() < 3 || (line[0] != '0' && line[0] != '1') || line[1] != ' ') return std::nullopt;
  return AddInEntry{ToUtf16(line.substr(2)), line[0] == '1'};
}

}  // namespace

AddInList::AddInList(std::wstring file) : file_(std::move(file)) {
  const std::string text = ReadFileText(file_);
  size_t start = 0;
  // Lines split on '\n' only. A last line without one ends at the end of the text, and start = end
  // + 1 then passes the size and ends the loop.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (auto entry = ParseLine(text.substr(start, end - start))) entries_.push_back(*entry);
    start = end + 1;
  }
}

std::optional<std::wstring> AddInList::FullNameAt(long index) const {
  // Indices start at 1. With three entries, 1 to 3 map to entries_[0] to entries_[2], and 0 or 4
  // give nullopt.
  if (index < 1 || index > Count()) return std::nullopt;
  return entries_[index - 1].fullName;
}

const AddInEntry* AddInList::Find(const std::wstring& fullName) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const AddInEntry& entry) {
    return _wcsicmp(entry.fullName.c_str(), fullName.c_str()) == 0;
  });
  return found == entries_.end() ? nullptr : &*found;
}

AddInEntry* AddInList::FindEntry(const std::wstring& fullName) {
  return const_cast<AddInEntry*>(std::as_const(*this).Find(fullName));
}

// A name already listed, in any case, keeps its stored spelling and only takes the new flag. The
// file is saved either way.
bool AddInList::Add(const std::wstring& fullName, bool installed) {
  if (AddInEntry* entry = FindEntry(fullName)) {
    entry->installed = installed;
  } else {
    entries_.push_back({fullName, installed});
  }
  return Save();
}

bool AddInList::SetInstalled(const std::wstring& fullName, bool installed) {
  AddInEntry* entry = FindEntry(fullName);
  if (!entry) return false;
  entry->installed = installed;
  return Save();
}

// Drops every entry that matches in any case. It saves even when nothing matched, so the result
// says only whether the file could be written.
bool AddInList::Remove(const std::wstring& fullName) {
  const auto kept = std::remove_if(entries_.begin(), entries_.end(), [&](const AddInEntry& entry) {
    return _wcsicmp(entry.fullName.c_str(), fullName.c_str()) == 0;
  });
  entries_.erase(kept, entries_.end());
  return Save();
}

// Each entry becomes "1 " or "0 ", the UTF-8 name and CRLF. ParseLine strips the \r again when the
// file is read back.
bool AddInList::Save() const {
  std::string text;
  for (const AddInEntry& entry : entries_) {
    text += entry.installed ? "1 " : "0 ";
    text += ToUtf8(entry.fullName) + "\r\n";
  }
  return WriteFileText(file_, text);
}

}  // namespace officestub
