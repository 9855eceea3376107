#include "fake_profile.h"

#include <sstream>
#include <utility>
#include <vector>

namespace fakes {

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Unquoted(const std::string& value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::vector<std::string> SectionNames(const std::string& content) {
  std::vector<std::string> names;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (!line.empty() && line.front() == '[') names.push_back(line.substr(1, line.find(']') - 1));
  }
  return names;
}

Entries SectionEntries(const std::string& content, const std::string& section) {
  Entries entries;
  std::istringstream lines(content);
  bool inSection = false;
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (!line.empty() && line.front() == '[') {
      inSection = Folded(line.substr(1, line.find(']') - 1)) == Folded(section);
    } else if (inSection && !line.empty() && line.front() != ';') {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      entries.emplace_back(Trim(line.substr(0, eq)), Unquoted(Trim(line.substr(eq + 1))));
    }
  }
  return entries;
}

// UTF-8 code points, the unit the wide profile calls count in.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    chars.push_back(text.substr(i, width));
    i += width;
  }
  return chars;
}

platform::ProfileRead Cut(const std::string& text, long limit) {
  const auto chars = Characters(text);
  platform::ProfileRead read;
  for (long i = 0; i < static_cast<long>(chars.size()) && i < limit; ++i) read.text += chars[i];
  read.count = std::min<long>(limit, static_cast<long>(chars.size()));
  return read;
}

platform::ProfileRead NameList(const std::vector<std::string>& names, long bufferSize) {
  std::string list;
  for (const auto& name : names) list += name + '\0';
  if (static_cast<long>(Characters(list).size()) + 1 <= bufferSize) return Cut(list, bufferSize);
  // Cut to fit: the system reports two less than the buffer.
  platform::ProfileRead read = Cut(list, bufferSize - 2);
  read.text += '\0';
  return read;
}

}  // namespace

platform::ProfileRead FakeProfileFiles::ReadString(const std::string& section,
                                                   const std::optional<std::string>& key,
                                                   const std::string& defaultText,
                                                   long bufferSize,
                                                   const std::string& path) noexcept {
  const auto file = files_.find(Folded(path));
  const Entries entries = file == files_.end() || faults_.ShouldFail("profile.ReadString", path)
                              ? Entries{}
                              : SectionEntries(file->second, section);
  if (!key) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return NameList(names, bufferSize);
  }
  for (const auto& [name, value] : entries) {
    if (Folded(name) == Folded(*key)) return Cut(value, bufferSize - 1);
  }
  return Cut(Trim(defaultText), bufferSize - 1);
}

}  // namespace fakes

namespace fakes {

platform::ProfileRead FakeProfileFiles::ReadSectionNames(long bufferSize,
                                                         const std::string& path) noexcept {
  const auto file = files_.find(Folded(path));
  if (file == files_.end() || faults_.ShouldFail("profile.ReadSectionNames", path)) return {};
  return NameList(SectionNames(file->second), bufferSize);
}

}  // namespace fakes
