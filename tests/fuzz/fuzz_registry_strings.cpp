// Registry values of any type and content, as the system hands them over:
// string data decoded from UTF-16 as stored, with or without a terminator,
// of odd length, or values of another type where a string is expected. The
// wrappers give the text up to its first NUL or nothing, never more than
// fits their buffer; the folders read through them are full folders of
// their own or nothing.
#include <cstdint>
#include <string>

#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/registry.h"
#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "office/office_keys.h"
#include "plugins/plugin_discovery.h"
#include "wordproc/pelix_menu.h"

namespace {

constexpr const char* kKey = "SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";
// The fuzzer picks among these type numbers: the two string types, a 32-bit number, and three raw
// types given by number.
constexpr std::uint32_t kTypes[] = {platform::kRegSz, platform::kRegExpandSz, platform::kRegDword,
                                    3 /* binary */,   7 /* multi-string */,   0 /* none */};

bool IsStringType(std::uint32_t type) {
  return type == platform::kRegSz || type == platform::kRegExpandSz;
}

void CheckStringRead(const fakes::FakeMachine& machine, const platform::RegValue& stored) {
  // These sentinels show whether a failed read cleared the text and left the type as it was.
  std::string value = "untouched";
  std::uint32_t type = 99;
  const bool read = RegReadTypedString(platform::kHkeyLocalMachine, kKey, "Value", value, type);
  // This holds whether the read succeeds or fails, so any terminator or embedded NUL in the stored
  // data must have been cut off.
  Require(value.find('\0') == std::string::npos, "a string read holds a NUL");
  if (!read) {
    Require(value.empty(), "a failed read of an open key left the value set");
    Require(type == 99, "a failed read gave a type");
    return;
  }
  Require(IsStringType(stored.type) && type == stored.type, "a value of another type read as text");
  // For stored data "ab\0cd" the text must be "ab". With no NUL, find gives npos and substr takes
  // the whole string.
  Require(value == stored.data.substr(0, stored.data.find('\0')),
          "the text read is not the stored text up to its first NUL");
  // The limit is checked on the text converted to the machine's code page, not on the decoded
  // text's own length.
  Require(fakes::ToAnsi(value, machine.codePage).size() < 260, "the text read overran the buffer");

  // A string that read back must also give a folder text. Only a plain string must come back
  // unchanged; an expandable one is not compared.
  const auto folder = RegReadFolder(platform::kHkeyLocalMachine, kKey, "Value");
  Require(folder.has_value(), "a readable string gave no folder text");
  if (type == platform::kRegSz) Require(*folder == value, "a plain string was changed");
}

void CheckDwordRead(const platform::RegValue& stored) {
  std::uint32_t value = 0xDEADBEEF;
  const bool read = RegReadDword(platform::kHkeyLocalMachine, kKey, "Value", value);
  // Only a number type with exactly four bytes of data may be read. Anything else must fail and
  // leave the value 0, not the sentinel.
  const bool isDword = stored.type == platform::kRegDword && stored.data.size() == 4;
  Require(read == isDword, "a number was read from what is no 32-bit number, or not read from one");
  if (!isDword) {
    Require(value == 0, "a failed number read of an open key left the value set");
    return;
  }
  // The four bytes are assembled little-endian, from the last down to the first: stored bytes 01
  // 02 03 04 give 0x04030201.
  std::uint32_t expected = 0;
  for (int i = 3; i >= 0; --i)
    expected = (expected << 8) | static_cast<unsigned char>(stored.data[i]);
  Require(value == expected, "a number read wrongly");
}

// A folder of its own: a full path below a drive's root, or below a share.
bool IsOwnFolder(const std::string& folder) {
  // A drive path must be longer than its root, so "C:\" alone fails. A share needs a further
  // backslash after the leading pair, and neither may end in a separator.
  const bool onDrive = folder.size() > 3 && folder[1] == ':' && folder[2] == '\\';
  const bool onShare = folder.starts_with("\\\\") && folder.find('\\', 2) != std::string::npos;
  return (onDrive || onShare) && !folder.ends_with("\\");
}

// True when the text holds a control character or one of these characters; such a text is excused
// from the own-folder check.
bool NamesNothingOnDisk(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < ' ' ||
        std::string("\"*?<>|").find(c) != std::string::npos) {
      return true;
    }
  }
  return false;
}

void CheckFolders() {
  const auto root = InstallRootFolder("11.0", "Word");
  if (root) {
    // The installation folder comes back with its trailing separator. It is dropped before the
    // check, which refuses a trailing backslash.
    Require(root->ends_with("\\"), "an installation folder without its separator");
    const std::string folder = root->substr(0, root->size() - 1);
    Require(NamesNothingOnDisk(folder) || IsOwnFolder(folder),
            "an installation folder that is no folder of its own: " + *root);
  }
  const std::string version = DiscoverAcrobat();
  const std::string& plugins = GlobalSettings.AcrobatPluginDir;
  // The version found and the plug-in folder left in GlobalSettings after the call must be set
  // together, or both be empty.
  Require(version.empty() == plugins.empty(), "a plug-in folder without a version, or the reverse");
  if (!plugins.empty()) {
    // For "C:\A\plug_ins\VELTA" the part held to be a folder of its own is "C:\A".
    const std::string suffix = "\\plug_ins\\VELTA";
    Require(
        plugins.ends_with(suffix) && IsOwnFolder(plugins.substr(0, plugins.size() - suffix.size())),
        "a plug-in folder not below a folder of its own: " + plugins);
  }
  // The result is not checked. The call only runs this reader over the same value, and the
  // open-handle check below covers it.
  static_cast<void>(IsPelixMenuItemInPlace());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  auto& machine = fuzz.machine;
  machine.codePage = (input.Byte() & 1) ? fakes::kWesternCodePage : fakes::kJapaneseCodePage;
  const std::uint8_t kind = input.Byte();
  // A kind below 200 picks from kTypes by remainder, so 7 gives the expandable string. A kind from
  // 200 to 255 is used as the type number itself.
  const std::uint32_t type = kind < 200 ? kTypes[kind % std::size(kTypes)] : kind;
  const std::string bytes = input.Rest();
  // The system's wide read hands over whole UTF-16 units; an odd last byte is lost.
  const std::string stored = IsStringType(type)
                                 ? fakes::FromUtf16(bytes.substr(0, bytes.size() & ~std::size_t{1}))
                                 : bytes;

  const std::string acrobat = "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat";
  fuzz.WriteFile(acrobat + "\\Acrobat.exe", "Acrobat");
  machine.files.AddFolder("C:\\Program Files\\Microsoft Office\\OFFICE11");
  // The same type and data go to each place a reader takes text from, so one input reaches every
  // wrapper.
  machine.registry.SetRaw(std::string("HKLM\\") + kKey, "Value", type, stored);
  machine.registry.SetRaw("HKLM\\Software\\Microsoft\\Office\\11.0\\Word\\InstallRoot", "Path",
                          type, stored);
  machine.registry.SetRaw("HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "", type,
                          stored);
  machine.registry.SetRaw("HKLM\\Software\\Meridon\\Pelix_Common\\PELIXOPT", "Path", type, stored);

  // The last field is left 0; the checks read only the type and the data.
  const platform::RegValue value{type, stored, 0};
  CheckStringRead(machine, value);
  CheckDwordRead(value);
  CheckFolders();
  // Every reader above must close each key it opened, whether its read succeeded or failed.
  Require(machine.registry.OpenHandleCount() == 0, "a registry key was left open");
  return 0;
}
