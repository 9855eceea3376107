// The contract tables' machine in the win32 suite: the adapters on the real
// file system, registry and screen, in the system's code page.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "arena.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_message_boxes.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_registry.h"
#include "test_support.h"
#include "wine_host.h"
// After <windows.h>, which it needs.
#include <winioctl.h>

namespace {

using win32::ToUtf16;
using win32::ToUtf8;

constexpr std::uint32_t kAllAccess = 0xF003F;

// The mount-point reparse data a junction carries.
bool MakeMountPoint(const std::wstring& junction, const std::wstring& target) {
  // Backup semantics are needed to open a folder, and opening the reparse point gives a handle to
  // the folder itself.
  const win32::UniqueFile folder(
      CreateFileW(junction.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!folder) return false;
  const std::wstring substitute = L"\\??\\" + target;
  const auto substituteBytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
  const auto printBytes = static_cast<WORD>(target.size() * sizeof(wchar_t));
  // The buffer holds an 8-byte header (tag, data length, reserved word) and 8 bytes of name
  // offsets and lengths, then the substitute name, a 2-byte NUL, the print name and a NUL. For the
  // target "C:\T", that is 16 + 16 + 2 + 8 + 2 = 44 bytes, with a data length of 36.
  std::vector<BYTE> data(16 + substituteBytes + 2 + printBytes + 2, 0);
  auto* words = reinterpret_cast<WORD*>(data.data());
  *reinterpret_cast<DWORD*>(data.data()) = IO_REPARSE_TAG_MOUNT_POINT;
  // words[3], the reserved word, stays 0 from the vector's fill.
  words[2] = static_cast<WORD>(data.size() - 8);  // the data after the header
  words[4] = 0;                                   // substitute name offset
  words[5] = substituteBytes;
  // The print name begins after the substitute name and its NUL.
  words[6] = static_cast<WORD>(substituteBytes + 2);  // print name offset
  words[7] = printBytes;
  std::memcpy(data.data() + 16, substitute.data(), substituteBytes);
  std::memcpy(data.data() + 16 + substituteBytes + 2, target.data(), printBytes);
  DWORD returned = 0;
  return DeviceIoControl(folder.Get(), FSCTL_SET_REPARSE_POINT, data.data(),
                         static_cast<DWORD>(data.size()), nullptr, 0, &returned, nullptr) != FALSE;
}

// Waits for the shell to have done its work; false when it has not within five seconds.
bool Eventually(const std::function<bool()>& done) {
  // 200 attempts 25 ms apart make the five seconds.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (done()) return true;
    Sleep(25);
  }
  return false;
}

bool IsReparsePoint(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Wine 8 makes no junctions, but shows a Unix symbolic link to a folder as one.
bool MakeUnixLink(const std::string& junction, const std::string& target) {
  const auto link = win32_tests::UnixPath(junction);
  const auto to = win32_tests::UnixPath(target);
  // The shell runs on its own, so success waits until the link shows as a reparse point.
  return link && to && win32_tests::StartUnixShell("ln -s -T '" + *to + "' '" + *link + "'") &&
         Eventually([&] { return IsReparsePoint(junction); });
}

// A Unix symbolic link to a file, which Wine shows as the file itself.
bool MakeUnixFileLink(const std::string& link, const std::string& target) {
  const auto from = win32_tests::UnixPath(link);
  const auto to = win32_tests::UnixPath(target);
  return from && to && win32_tests::StartUnixShell("ln -s -T '" + *to + "' '" + *from + "'") &&
         Eventually(
             [&] { return GetFileAttributesW(ToUtf16(link).c_str()) != INVALID_FILE_ATTRIBUTES; });
}

// Nor can it delete such a link.
void RemoveUnixLink(const std::string& junction) {
  const auto link = win32_tests::UnixPath(junction);
  if (!link || !win32_tests::StartUnixShell("rm -f '" + *link + "'")) return;
  Eventually(
      [&] { return GetFileAttributesW(ToUtf16(junction).c_str()) == INVALID_FILE_ATTRIBUTES; });
}

class RealHolder final : public contract::Holder {
 public:
  RealHolder(const std::string& path, bool sharesDelete)
      : file_(CreateFileW(ToUtf16(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | (sharesDelete ? FILE_SHARE_DELETE : 0), nullptr,
                          OPEN_EXISTING, 0, nullptr)) {
    // ADD_FAILURE records the failure but does not stop the test; Read then returns "".
    if (!file_) ADD_FAILURE() << "could not hold " << path;
  }
  std::string Read() override {
    std::string bytes(4096, '\0');
    DWORD read = 0;
    // Each read rewinds, so it sees the file's current bytes from the start, at most 4096 of them.
    // A failed read gives "".
    SetFilePointer(file_.Get(), 0, nullptr, FILE_BEGIN);
    if (!ReadFile(file_.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
      read = 0;
    bytes.resize(read);
    return bytes;
  }

 private:
  win32::UniqueFile file_;
};

struct EnterPress {
  std::wstring title;
};

// Waits for the box, then presses Enter on the control that has the focus.
DWORD WINAPI PressEnter(void* context) {
  // press lives in AnswerWithEnter's frame, which waits up to 15 seconds for this thread; the
  // thread itself gives up after 400 × 25 ms = 10 seconds.
  const auto& press = *static_cast<EnterPress*>(context);
  for (int attempt = 0; attempt < 400; ++attempt) {
    // "#32770" is the system's dialog window class, and the title tells this box apart from
    // others.
    if (const HWND box = FindWindowW(L"#32770", press.title.c_str())) {
      GUITHREADINFO thread{};
      thread.cbSize = sizeof thread;
      // A key goes out only when the focused window is a control inside the box, so Enter reaches
      // that box's default control.
      if (GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &thread) && thread.hwndFocus &&
          IsChild(box, thread.hwndFocus)) {
        // The messages are posted, not sent, so the helper never blocks on the box's thread.
        PostMessageW(thread.hwndFocus, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageW(thread.hwndFocus, WM_KEYUP, VK_RETURN, 0);
        return 0;
      }
    }
    Sleep(25);
  }
  return 0;
}

class RealArena final : public contract::Arena {
 public:
  // The current folder is saved for the destructor. If the scratch key cannot be made, it stays 0,
  // and the destructor then skips CloseKey.
  RealArena() : previousDirectory_(files_.CurrentDirectory()), root_(scratch_.Path()) {
    scratchKey_ =
        registry_.CreateKey(platform::kHkeyCurrentUser, scratchPath_, kAllAccess).value_or(0);
  }
  ~RealArena() override {
    static_cast<void>(files_.SetCurrentDirectory(previousDirectory_));
    // The links go before scratch_ is destroyed, which happens after this body ends.
    for (const std::string& link : unixLinks_) RemoveUnixLink(link);
    if (scratchKey_) registry_.CloseKey(scratchKey_);
    // The whole tree is deleted, taking any subkeys the tables made.
    RegDeleteTreeW(HKEY_CURRENT_USER, ToUtf16(scratchPath_).c_str());
  }

  const std::string& Root() const override { return root_; }
  platform::FileSystem& Files() override { return files_; }

  void AddFolder(const std::string& path) override {
    const std::size_t cut = path.rfind('\\');
    // The recursion creates the parents first, stopping below the root. For root C:\R, the path
    // C:\R\a\b makes C:\R\a and then C:\R\a\b. A folder that already exists just makes
    // CreateDirectoryW fail, with no harm.
    if (cut != std::string::npos && cut > root_.size()) AddFolder(path.substr(0, cut));
    CreateDirectoryW(ToUtf16(path).c_str(), nullptr);
  }
  void AddFile(const std::string& path, const std::string& bytes,
               std::uint32_t attributes) override {
    AddFolder(path.substr(0, path.rfind('\\')));
    win32_tests::WriteBytes(path, bytes);
    // The attributes are set only after the write, so a read-only attribute cannot block it.
    SetFileAttributesW(ToUtf16(path).c_str(), attributes);
  }
  void AddJunction(const std::string& path, const std::string& target) override {
    if (win32_tests::UnderWine()) {
      if (MakeUnixLink(path, target)) unixLinks_.push_back(path);
    } else {
      // On Windows, a junction is an empty folder given mount-point data. Under Wine, a Unix link
      // is made instead and recorded for the destructor to remove.
      AddFolder(path);
      MakeMountPoint(ToUtf16(path), ToUtf16(target));
    }
    if (!IsReparsePoint(path)) ADD_FAILURE() << "no junction could be made at " << path;
  }
  void AddFileLink(const std::string& path, const std::string& target) override {
    if (win32_tests::UnderWine()) {
      if (MakeUnixFileLink(path, target)) unixLinks_.push_back(path);
    } else if (!CreateSymbolicLinkW(ToUtf16(path).c_str(), ToUtf16(target).c_str(),
                                    SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
      ADD_FAILURE() << "no link could be made at " << path;
    }
  }
  void AddHardLink(const std::string& path, const std::string& target) override {
    if (!CreateHardLinkW(ToUtf16(path).c_str(), ToUtf16(target).c_str(), nullptr)) {
      ADD_FAILURE() << "no hard link could be made at " << path;
    }
  }
  std::unique_ptr<contract::Holder> Hold(const std::string& path, bool sharesDelete) override {
    return std::make_unique<RealHolder>(path, sharesDelete);
  }
  // Under Wine, a link opens as its target.
  bool LinksOpenAsThemselves() override { return !win32_tests::UnderWine(); }
  std::optional<std::uint32_t> Attributes(const std::string& path) override {
    const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
  }
  std::string Content(const std::string& path) override { return win32_tests::ReadBytes(path); }
  std::string ShortPath(const std::string& path) override {
    wchar_t shortPath[MAX_PATH] = {};
    // If the path has no short form or the call fails, the buffer stays empty and "" comes back.
    GetShortPathNameW(ToUtf16(path).c_str(), shortPath, MAX_PATH);
    return ToUtf8(shortPath);
  }
  char MissingDrive() override {
    const DWORD drives = GetLogicalDrives();
    // The letters are searched from Q down to D, and the first unused one is returned. With only
    // C, D and E in use, that is Q; with every one taken, B.
    for (char letter = 'Q'; letter > 'C'; --letter) {
      if ((drives & (1u << (letter - 'A'))) == 0) return letter;
    }
    return 'B';
  }
  // The text goes from UTF-8 through UTF-16 to the system's code page.
  std::string Ansi(const std::string& utf8) override { return win32::ToAnsi(ToUtf16(utf8)); }

  platform::ProfileFiles& Profile() override { return profile_; }
  platform::Registry& Registry() override { return registry_; }
  platform::RegKey ScratchKey() override { return scratchKey_; }
  const std::string& ScratchPath() const override { return scratchPath_; }

  std::optional<int> AnswerWithEnter(std::uint32_t style) override {
    // Without a display no box can appear, so the caller gets no answer.
    if (!win32_tests::HaveDisplay()) return std::nullopt;
    // The style is in the title, so the helper finds exactly this box.
    const std::string title = "LinkPrep contract " + std::to_string(style);
    EnterPress press{ToUtf16(title)};
    const win32::UniqueHandle helper(CreateThread(nullptr, 0, PressEnter, &press, 0, nullptr));
    const int answer = boxes_.Show("Enter answers this box.", title, style, "", 0);
    // The wait keeps press alive for as long as the helper may still read it.
    WaitForSingleObject(helper.Get(), 15000);
    return answer;
  }

 private:
  win32_tests::ScratchFolder scratch_;
  win32::Win32FileSystem files_;
  win32::Win32ProfileFiles profile_;
  win32::Win32Registry registry_;
  win32::Win32MessageBoxes boxes_;
  const std::string previousDirectory_;
  const std::string root_;
  const std::string scratchPath_ = "Software\\LinkPrepContract";
  platform::RegKey scratchKey_ = 0;
  std::vector<std::string> unixLinks_;
};

}  // namespace

std::vector<unsigned> contract::CodePages() { return {GetACP()}; }

std::unique_ptr<contract::Arena> contract::MakeArena(unsigned) {
  return std::make_unique<RealArena>();
}
