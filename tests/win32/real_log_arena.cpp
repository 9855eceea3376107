// The log-output contract's machine in the win32 suite: the adapter on the
// real file system.
#include <gtest/gtest.h>

#include <vector>

#include "log_arena.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_log_output.h"
#include "test_support.h"
#include "wine_host.h"

namespace {

using win32::ToUtf16;

// Each arena owns a fresh scratch folder and its own log output, so every path a contract test
// builds under Root() goes away with the arena.
class RealLogArena final : public contract::LogArena {
 public:
  // The destructor body runs before the members are destroyed, so the Unix links are gone before
  // scratch_ removes the folder.
  ~RealLogArena() override {
    for (const std::string& link : unixLinks_) {
      if (const auto unix = win32_tests::UnixPath(link)) {
        win32_tests::StartUnixShell("rm -f '" + *unix + "'");
      }
    }
  }
  const std::string& Root() const override { return scratch_.Path(); }
  platform::LogOutput& Output() override { return output_; }
  void AddFolder(const std::string& path) override {
    // The result is not checked, so a folder that already exists passes without an error.
    CreateDirectoryW(ToUtf16(path).c_str(), nullptr);
  }
  void AddFile(const std::string& path, const std::string& bytes,
               std::uint32_t attributes) override {
    win32_tests::WriteBytes(path, bytes);
    // The attributes are applied after the write, because WriteBytes creates the file with normal
    // attributes.
    SetFileAttributesW(ToUtf16(path).c_str(), attributes);
  }
  void AddHardLink(const std::string& path, const std::string& existing) override {
    if (!CreateHardLinkW(ToUtf16(path).c_str(), ToUtf16(existing).c_str(), nullptr)) {
      ADD_FAILURE() << "no hard link could be made at " << path;
    }
  }
  // Wine makes no symbolic links of its own: a Unix one stands in.
  void AddFileLink(const std::string& path, const std::string& target) override {
    if (win32_tests::UnderWine()) {
      const auto link = win32_tests::UnixPath(path);
      const auto to = win32_tests::UnixPath(target);
      if (link && to && win32_tests::StartUnixShell("ln -s '" + *to + "' '" + *link + "'")) {
        unixLinks_.push_back(path);
      }
      // Polls at most 200 times at 25 ms, about five seconds, and stops as soon as the link reads
      // as a file.
      for (int attempt = 0; attempt < 200 && !Content(path); ++attempt) Sleep(25);
    } else {  // the user needs the right to, or Windows' developer mode
      CreateSymbolicLinkW(ToUtf16(path).c_str(), ToUtf16(target).c_str(),
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    }
    // Both branches end here: a link that cannot be read as a file fails the test but lets it go
    // on.
    if (!Content(path)) ADD_FAILURE() << "no link could be made at " << path;
  }
  std::optional<std::string> Content(const std::string& path) override {
    const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
    // A missing path and a directory both give nullopt, which keeps them apart from an empty file
    // that gives "".
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return std::nullopt;
    }
    return win32_tests::ReadBytes(path);
  }

 private:
  win32_tests::ScratchFolder scratch_;
  win32::Win32LogOutput output_;
  // Paths, in Windows form, of the links the Unix shell made; the destructor removes them.
  std::vector<std::string> unixLinks_;
};

}  // namespace

// The contract suite gets its arena from this factory, and each call makes a new scratch folder
// and log output.
std::unique_ptr<contract::LogArena> contract::MakeLogArena() {
  return std::make_unique<RealLogArena>();
}
