#include "menu_file.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace pinstall {
namespace {

constexpr wchar_t kBlanks[] = L" \t";
constexpr wchar_t kSectionPrefix[] = L"APL";

// One line of the file: its bytes as they are, end of line included, and
// its text in the system's code page, end of line left out.
struct Line {
  std::string bytes;
  std::wstring text;
};

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::wstring Decoded(const std::string& bytes) {
  const int size =
      MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(size, L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
  return text;
}

// The text in the system's code page; nullopt when a character has no place in it.
std::optional<std::string> Encoded(const std::wstring& text) {
  BOOL lost = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0, nullptr, &lost);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                      bytes.data(), size, nullptr, &lost);
  if (lost) return std::nullopt;
  return bytes;
}

// The whole file; "" when there is none, nullopt when it cannot be read.
std::optional<std::string> ReadAll(const std::wstring& path) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return std::string();
    return std::nullopt;
  }
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  const bool whole =
      ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
      read == bytes.size();
  CloseHandle(file);
  if (!whole) return std::nullopt;
  return bytes;
}

// Writes over the file in place, so that its attributes stay as they are.
bool WriteAll(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size() && SetEndOfFile(file);
  CloseHandle(file);
  return whole;
}

std::vector<Line> SplitLines(const std::string& bytes) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    std::string content = bytes.substr(start, end - start);
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
      content.pop_back();
    }
    lines.push_back({bytes.substr(start, end - start), Decoded(content)});
    start = end;
  }
  return lines;
}

// The section a header line opens; nullopt for any other line.
std::optional<std::wstring> SectionName(const Line& line) {
  const std::wstring text = Trimmed(line.text);
  if (text.empty() || text[0] != L'[') return std::nullopt;
  return Trimmed(text.substr(1, text.find(L']') - 1));
}

// The value of a line "ITEM=value", as the system's profile functions give it.
std::optional<std::wstring> ItemValue(const Line& line) {
  const size_t equals = line.text.find(L'=');
  if (equals == std::wstring::npos ||
      _wcsicmp(Trimmed(line.text.substr(0, equals)).c_str(), L"ITEM") != 0) {
    return std::nullopt;
  }
  std::wstring value = Trimmed(line.text.substr(equals + 1));
  if (value.size() >= 2 && (value[0] == L'"' || value[0] == L'\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// A section: its header line and the lines up to the next header.
struct Section {
  size_t first;
  size_t end;
};

std::vector<Section> Sections(const std::vector<Line>& lines) {
  std::vector<Section> sections;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!SectionName(lines[i])) continue;
    if (!sections.empty()) sections.back().end = i;
    sections.push_back({i, lines.size()});
  }
  return sections;
}

// Whether the section's first ITEM begins with our caption.
bool IsOurs(const std::vector<Line>& lines, const Section& section) {
  for (size_t i = section.first + 1; i < section.end; ++i) {
    if (const auto item = ItemValue(lines[i])) return item->starts_with(kItemText);
  }
  return false;
}

std::vector<Section> OurSections(const std::vector<Line>& lines) {
  std::vector<Section> ours;
  for (const Section& section : Sections(lines)) {
    if (IsOurs(lines, section)) ours.push_back(section);
  }
  return ours;
}

// "APL<n>" with the smallest n from 1 that no section is named.
std::wstring FreeSectionName(const std::vector<Line>& lines) {
  for (int number = 1;; ++number) {
    const std::wstring name = kSectionPrefix + std::to_wstring(number);
    bool taken = false;
    for (const Line& line : lines) {
      const auto section = SectionName(line);
      taken = taken || (section && _wcsicmp(section->c_str(), name.c_str()) == 0);
    }
    if (!taken) return name;
  }
}

}  // namespace

bool AddItem(const std::wstring& file) {
  const auto bytes = ReadAll(file);
  if (!bytes) return false;
  const std::vector<Line> lines = SplitLines(*bytes);
  if (!OurSections(lines).empty()) return true;
  const auto entry = Encoded(L"[" + FreeSectionName(lines) + L"]\r\nITEM=" + kItemText + L"\r\n");
  if (!entry) return false;
  std::string written = *bytes;
  if (!written.empty() && written.back() != '\n') written += "\r\n";
  return WriteAll(file, written + *entry);
}

bool RemoveItem(const std::wstring& file) {
  const auto bytes = ReadAll(file);
  if (!bytes) return false;
  const std::vector<Line> lines = SplitLines(*bytes);
  const std::vector<Section> ours = OurSections(lines);
  if (ours.empty()) return true;
  std::string kept;
  size_t next = 0;
  for (const Section& section : ours) {
    for (; next < section.first; ++next) kept += lines[next].bytes;
    next = section.end;
  }
  for (; next < lines.size(); ++next) kept += lines[next].bytes;
  return WriteAll(file, kept);
}

}  // namespace pinstall
