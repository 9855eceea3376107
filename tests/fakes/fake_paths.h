#pragma once
#include <string>
#include <vector>

namespace fakes {

// The full path Windows makes of a path before it touches the disk: taken
// against the current directory (or its drive), "/" read as "\", runs of
// separators as one, "." and ".." taken out, one trailing period dropped from
// each folder name and every trailing period and blank from the last name.
// "" for a path this machine cannot name (a network path).
std::string FullPath(const std::string& path, const std::string& currentDirectory);

// The names of a full path after its drive ("C:\a\b" gives "a", "b").
std::vector<std::string> PathParts(const std::string& fullPath);

// Whether a name is already an 8.3 name, ignoring case.
bool FitsEightDotThree(const std::string& name);
// The 8.3 name "BASENA~n.EXT" Windows first tries for a longer name.
std::string ShortNameCandidate(const std::string& name, int number);

// The name Windows gives a file in the 8.3 form when its own name does not
// fit it ("Program Files" is "PROGRA~1"); "" when the name fits as it is.
// taken tells whether a short name is already used in the folder.
template <typename Taken>
std::string ShortNameFor(const std::string& name, Taken taken) {
  if (FitsEightDotThree(name)) return "";
  for (int number = 1;; ++number) {
    std::string candidate = ShortNameCandidate(name, number);
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace fakes
