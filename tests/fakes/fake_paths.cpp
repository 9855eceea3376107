/*
 * Turns paths into the full form Win32 gives them and into 8.3 short names. FullPath turns slashes
 * into backslashes, gives "" for a path starting with two backslashes, completes drive-relative
 * and rooted paths from the current directory, drops "." and empty names, lets ".." remove one
 * name but never the drive, and trims trailing periods and blanks. PathParts splits a full path
 * into its names after the drive; FitsEightDotThree tells whether a name is already a short name,
 * and ShortNameCandidate builds the numbered "~n" names tried otherwise.
 */
#include "fake_paths.h"

#include <cctype>

namespace fakes {

namespace {

bool IsDriveLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool SameDrive(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() &&
         std::toupper(static_cast<unsigned char>(a[0])) ==
             std::toupper(static_cast<unsigned char>(b[0]));
}

// Empty parts are dropped, so doubled, leading and trailing backslashes vanish: "\a\\b\" gives "a"
// and "b".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// A folder name loses one trailing period; the last name every trailing period and blank.
std::string Trimmed(std::string part, bool last) {
  if (last) {
    while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
  } else if (part.size() > 1 && part.back() == '.') {
    part.pop_back();
  }
  return part;
}

bool IsShortNameCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up, control characters and the blank cannot stand in a short name.
  if (u >= 0x80 || u <= ' ') return false;
  return std::string("\"*+,/:;<=>?[\\]|.").find(c) == std::string::npos;
}

std::string Upper(const std::string& text) {
  std::string upper;
  for (const char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Letters kept for a short name: blanks and periods go, what 8.3 cannot hold becomes "_".
std::string ShortNameLetters(const std::string& text) {
  std::string letters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (text[i] == ' ' || text[i] == '.') continue;
    if (u >= 0x80) {
      letters += '_';
      while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
      continue;
    }
    letters += IsShortNameCharacter(text[i]) ? text[i] : '_';
  }
  return Upper(letters);
}

}  // namespace

std::string FullPath(const std::string& path, const std::string& currentDirectory) {
  std::string p = path;
  for (char& c : p) {
    if (c == '/') c = '\\';
  }
  if (p.rfind("\\\\", 0) == 0) return "";
  std::string drive;
  std::string rest;
  if (p.size() >= 2 && IsDriveLetter(p[0]) && p[1] == ':') {
    drive = p.substr(0, 2);
    const bool rooted = p.size() >= 3 && p[2] == '\\';
    // With current directory "C:\Work", "c:a.txt" becomes "c:\Work\a.txt", while "D:a.txt" on
    // another drive becomes "D:\a.txt"; the drive letter keeps the case it was typed in.
    rest = rooted || !SameDrive(p, currentDirectory)
               ? p.substr(2)
               : currentDirectory.substr(2) + "\\" + p.substr(2);
  } else if (!p.empty() && p[0] == '\\') {
    drive = currentDirectory.substr(0, 2);
    rest = p;
  } else {
    drive = currentDirectory.substr(0, 2);
    rest = currentDirectory.substr(2) + "\\" + p;
  }
  // A trailing backslash makes the last name a folder, so it loses only one trailing period.
  const bool endsInSeparator = !rest.empty() && rest.back() == '\\';
  const std::vector<std::string> parts = Split(rest);
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == ".") continue;
    if (parts[i] == "..") {
      // ".." at the root stays at the root.
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    const std::string part = Trimmed(parts[i], i + 1 == parts.size() && !endsInSeparator);
    if (!part.empty()) kept.push_back(part);
  }
  std::string full = drive;
  for (const std::string& part : kept) full += "\\" + part;
  // With no names left, the result is the drive root, as "C:\".
  return kept.empty() ? full + "\\" : full;
}

std::vector<std::string> PathParts(const std::string& fullPath) {
  // The two drive characters are skipped; a drive root gives no names.
  return Split(fullPath.size() > 2 ? fullPath.substr(2) : "");
}

bool FitsEightDotThree(const std::string& name) {
  const auto dot = name.find('.');
  const std::string base = name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  // The base needs 1 to 8 characters and the extension up to 3; "a." is refused, and so is
  // "a.b.c", as a second period is no short-name character.
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  if (dot != std::string::npos && extension.empty()) return false;
  for (const char c : base + extension) {
    if (!IsShortNameCharacter(c)) return false;
  }
  return true;
}

std::string ShortNameCandidate(const std::string& name, int number) {
  // The last period starts the extension; a leading one, as in ".profile", counts as none.
  const auto dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot != 0;
  const std::string base = ShortNameLetters(hasExtension ? name.substr(0, dot) : name);
  const std::string extension = hasExtension ? ShortNameLetters(name.substr(dot + 1)) : "";
  const std::string tail = "~" + std::to_string(number);
  // The tail takes room from the 8: "Program Files" with 1 gives "PROGRA~1", and with 10 the base
  // keeps 5 letters; "report.html" with 1 gives "REPORT~1.HTM".
  std::string shortName = base.substr(0, 8 - tail.size()) + tail;
  if (!extension.empty()) shortName += "." + extension.substr(0, 3);
  return shortName;
}

}  // namespace fakes
