/*
 * Answers profile reads on INI files from the fake file store. Text decodes a file to UTF-8 and
 * the helpers scan it line by line, either for one section's entries or for every section header.
 * The answer is cut to the caller's buffer, counted in UTF-16 units. ReadString lists the
 * section's key names when no key is given, and falls back to the default (trailing spaces
 * dropped) when the file, section or key is missing or the read is made to fail. Section and key
 * names match through Folded, ignoring case.
 */
#include "fake_profile.h"

#include <sstream>
#include <utility>
#include <vector>

#include "code_page.h"

namespace fakes {

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr char kUnicodeMark[] = "\xFF\xFE";

// Strips spaces, tabs and carriage returns from both ends, so " a = b\r" gives "a = b"; an
// all-blank line gives "".
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Strips one matching pair of quotes only: "'x'" gives "x", while "'x\"" or a lone quote stays as
// it is.
std::string Unquoted(const std::string& value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// With no ']', find gives npos and the length npos-1 reads to the line's end, so "[abc" gives
// "abc".
std::string SectionName(const std::string& line) {
  return Trim(line.substr(1, line.find(']') - 1));
}

std::vector<std::string> SectionNames(const std::string& content) {
  std::vector<std::string> names;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (!line.empty() && line.front() == '[') names.push_back(SectionName(line));
  }
  return names;
}

// Entries come from every part of the file headed by a matching section, in file order. The value
// keeps any later '=', so "a=b=c" gives key "a" and value "b=c".
Entries SectionEntries(const std::string& content, const std::string& section) {
  Entries entries;
  std::istringstream lines(content);
  bool inSection = false;
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (!line.empty() && line.front() == '[') {
      // Each header resets inSection, so collecting stops at the next section.
      inSection = Folded(SectionName(line)) == Folded(section);
    } else if (inSection && !line.empty() && line.front() != ';') {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      entries.emplace_back(Trim(line.substr(0, eq)), Unquoted(Trim(line.substr(eq + 1))));
    }
  }
  return entries;
}

// A value or default cut to the buffer: room for its NUL, counted in UTF-16 units.
platform::ProfileRead Value(const std::string& text, long bufferSize) {
  // One unit is kept for the NUL; a buffer of 1 keeps nothing and reports 0.
  const std::string kept = WidePrefix(text, static_cast<std::size_t>(bufferSize - 1));
  return {static_cast<long>(WideLength(kept)), kept};
}

// A list of names, each followed by a NUL; a list that does not fit with two
// NULs to spare is cut, and the system then reports two less than the buffer.
platform::ProfileRead NameList(const std::vector<std::string>& names, long bufferSize) {
  std::string list;
  for (const auto& name : names) list += name + '\0';
  // Example: names "a" and "bc" make "a\0bc\0", length 5. A buffer of 7 takes it all and reports
  // 5; a buffer of 6 keeps "a\0bc" and reports 4.
  const auto length = static_cast<long>(WideLength(list));
  if (length + 2 <= bufferSize) return {length, list};
  // The max keeps a buffer of 1 from giving a negative count.
  const long kept = std::max(bufferSize - 2, 0L);
  return {kept, WidePrefix(list, static_cast<std::size_t>(kept))};
}

// Only spaces are dropped, not tabs.
std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// A bare file name means the Windows folder, as it does for the system.
std::optional<std::string> FakeProfileFiles::Text(const std::string& path) const {
  // A name with no slash of either kind is bare, so "a.ini" reads C:\Windows\a.ini, while
  // "sub\a.ini" is read as given.
  const bool bare = path.find_first_of("\\/") == std::string::npos;
  const auto bytes = files_.Read(bare ? "C:\\Windows\\" + path : path);
  if (!bytes) return std::nullopt;
  // rfind at position 0 tests for a prefix; the two mark bytes are cut off before decoding.
  if (bytes->rfind(kUnicodeMark, 0) == 0) return FromUtf16(bytes->substr(2));
  return FromAnsi(*bytes, codePage_);
}

platform::ProfileRead FakeProfileFiles::ReadString(const std::string& section,
                                                   const std::optional<std::string>& key,
                                                   const std::string& defaultText, long bufferSize,
                                                   const std::string& path) noexcept {
  // The fault is asked for before the buffer check, so even a zero-size call consults it.
  const bool failed = faults_.ShouldFail(Operation::ProfileReadString, path);
  if (bufferSize <= 0) return {};
  // A made-to-fail read acts like a missing file: the default comes back.
  const auto text = failed ? std::nullopt : Text(path);
  const Entries entries = text ? SectionEntries(*text, section) : Entries{};
  const std::string fallback = WithoutTrailingBlanks(defaultText);
  if (!key) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    // With no key and an empty or missing section, the default comes back as a value, not as a
    // list.
    return names.empty() ? Value(fallback, bufferSize) : NameList(names, bufferSize);
  }
  for (const auto& [name, value] : entries) {
    // With duplicate keys, the first one in the file wins.
    if (Folded(name) == Folded(*key)) return Value(value, bufferSize);
  }
  return Value(fallback, bufferSize);
}

platform::ProfileRead FakeProfileFiles::ReadSectionNames(long bufferSize,
                                                         const std::string& path) noexcept {
  // Unlike ReadString, a fault, a zero buffer or a missing file gives an empty result with no
  // default.
  if (faults_.ShouldFail(Operation::ProfileReadSectionNames, path) || bufferSize <= 0) return {};
  const auto text = Text(path);
  if (!text) return {};
  return NameList(SectionNames(*text), bufferSize);
}

}  // namespace fakes
