#pragma once
#include <string>

namespace win32_tests {

// Where a test child process writes its command-line arguments, when set.
inline constexpr wchar_t kArgumentsReportVariable[] = L"LINKPREP_WIN32_TESTS_ARGUMENTS_TO";

// A path of the build machine as the program sees it: Wine shows the Unix
// root as drive Z:.
std::string HostPath(const std::string& buildPath);

// Whether windows can be made: under Wine they need an X display.
bool HaveDisplay();
inline constexpr char kNoDisplay[] = "windows need a display: set DISPLAY (Xvfb will do)";

// The folder holding the test program.
std::string TestProgramFolder();

// A new, empty folder under the temp folder; removed with everything in it
// (read-only and hidden files included, junctions but not what they lead to)
// when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& Path() const { return path_; }
  // The path of an entry inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// Writes the bytes to a new file (or over an old one).
void WriteBytes(const std::string& path, const std::string& bytes);
// The file's whole content; "" when it cannot be read.
std::string ReadBytes(const std::string& path);
// Removes a folder and everything in it, whatever their attributes.
void RemoveTree(const std::string& path);

}  // namespace win32_tests
