/*
 * Gives the plug-in tests a fake machine with Acrobat 7.0 and Reader 7.0 in place, plus wrappers
 * around InstallAcrobatPlugin and InstallReaderPlugin that send their failure text into message. A
 * test arranges files, registry values and faults, calls Acrobat or Reader, and then reads the
 * outcome through Record, File and FileOperations. FileOperations lists only the calls made since
 * the last WatchFileOperations. The English failure texts the tests compare with follow the class.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine_test.h"
#include "plugins/plugin_setup.h"

// A machine with Acrobat 7 and Reader 7 as their installers leave them (each
// with its plug_ins folder), the product's plug-in files beside the program,
// and the product's record of installed plug-ins with one bit of another
// plug-in set.
class PluginTest : public MachineTest {
 public:
  static constexpr const char* kAcrobatPlugins =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat\\plug_ins";
  // The VELTA folders are what the constructor gives as the plug-in folder settings, and removal
  // deletes them whole.
  static constexpr const char* kAcrobatVelta =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat\\plug_ins\\VELTA";
  static constexpr const char* kReaderPlugins =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader\\plug_ins";
  static constexpr const char* kReaderVelta =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader\\plug_ins\\VELTA";
  static constexpr const char* kShippedVelacro =
      "C:\\Program Files\\Meridon\\LinkPrep\\VELACRO.API";
  static constexpr const char* kShippedVelAcroF =
      "C:\\Program Files\\Meridon\\LinkPrep\\VelAcroF.api";
  // Each shipped file has its own content, so a test can tell which one was copied where.
  static constexpr const char* kVelacroText = "VELACRO.API 13";
  static constexpr const char* kVelAcroFText = "VelAcroF.api 13";
  static constexpr const char* kRecord = "INSTALLED PLUGINS";
  static constexpr const char* kAcrobatVelacro =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat\\plug_ins\\VELTA\\VELACRO.API";
  static constexpr const char* kAcrobatVelAcroF =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat\\plug_ins\\VELTA\\VelAcroF.api";
  static constexpr const char* kReaderVelacro =
      "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader\\plug_ins\\VELTA\\VELACRO.API";

 protected:
  PluginTest() {
    auto& s = GlobalSettings;
    s.AcrobatVersion = s.ReaderVersion = "7.0";
    // Some tests overwrite these settings, leaving them empty or pointing them at the program's
    // folder, to see what the set-up then does.
    s.AcrobatPluginDir = kAcrobatVelta;
    s.ReaderPluginDir = kReaderVelta;
    machine.registry.SetString("HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "",
                               "C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat");
    machine.registry.SetString("HKLM\\Software\\Adobe\\Acrobat Reader\\7.0\\InstallPath", "",
                               "C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader");
    machine.files.AddFile("C:\\Program Files\\Adobe\\Acrobat 7.0\\Acrobat\\Acrobat.exe");
    machine.files.AddFile("C:\\Program Files\\Adobe\\Acrobat 7.0\\Reader\\AcroRd32.exe");
    machine.files.AddFolder(kAcrobatPlugins);
    machine.files.AddFolder(kReaderPlugins);
    machine.files.AddFile(kShippedVelacro, kVelacroText);
    machine.files.AddFile(kShippedVelAcroF, kVelAcroFText);
    // 0x800001 is the type the setup tests call the other product type; under it Acrobat install
    // places VelAcroF.api.
    SetProductType(0x800001);
    // The record starts at 0x1, a bit that no reader's install or removal in these tests changes.
    machine.registry.SetDword(kSystemInfo, kRecord, 0x1);
    // The readers' plug-ins and the product's record of them belong to the
    // machine: an administrator sets them up.
    machine.registry.userIsAdministrator = true;
  }

  // message is passed by reference and keeps its earlier text when the call succeeds, as the tests
  // check.
  bool Acrobat(bool install) { return InstallAcrobatPlugin(install, message); }
  bool Reader(bool install) { return InstallReaderPlugin(install, message); }

  void SetProductType(std::uint32_t type) {
    machine.registry.SetDword(kSystemInfo, "PRODUCT TYPE", type);
  }
  void SetRecord(std::uint32_t bits) { machine.registry.SetDword(kSystemInfo, kRecord, bits); }
  // The record as a number; nullopt when it is missing or no number.
  std::optional<std::uint32_t> Record() const {
    const auto* value = machine.registry.Find(kSystemInfo, kRecord);
    // A string value such as "7" does not count as a number here; only a DWORD is read.
    if (!value || value->type != platform::kRegDword) return std::nullopt;
    std::uint32_t bits = 0;
    // The bytes are read from the fourth down to the first, which makes a little-endian number:
    // data 07 00 00 00 gives 0, 0, 0 and then 0x7.
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(value->data[i]);
    return bits;
  }
  // A file's content; nullopt when there is none.
  std::optional<std::string> File(const std::string& path) const {
    // Exists is checked first, so a missing file gives nullopt rather than the result for a file
    // with empty content.
    if (!machine.files.Exists(path)) return std::nullopt;
    return machine.files.Content(path);
  }
  // From now on, every file and folder operation is noted with its path.
  void WatchFileOperations() { machine.faults.ClearRecord(); }
  // The file and folder operations made since, each as "files.Call path".
  std::vector<std::string> FileOperations() const {
    using fakes::Operation;
    std::vector<std::string> operations;
    for (const auto& call : machine.faults.Calls()) {
      // Only these six file operations are kept, in call order; registry and other calls are
      // skipped.
      for (const Operation watched :
           {Operation::FilesFindEntry, Operation::FilesPlaceCopy, Operation::FilesDeleteFile,
            Operation::FilesCreateFolder, Operation::FilesEnumerate,
            Operation::FilesDeleteFolderTree}) {
        if (call.operation == watched) {
          operations.push_back(std::string(fakes::NameOf(watched)) + " " + call.argument);
        }
      }
    }
    return operations;
  }

  // Starts as "untouched" so a test can tell whether any call wrote a message.
  std::string message = "untouched";
};

// The failure messages on Windows NT and later, as the user sees them.
inline constexpr const char* kAcrobatInstallFailed =
    "VELTA/Acrobat Translation Install failed.\r"
    "Please verify the following points:\r"
    "\r"
    "  1)  The user who is logging in has the administrator authority.\r"
    "  2)  Acrobat is not running.\r"
    "  3)  The folder in which Acrobat is installed can be written in.\r"
    "  4)  The file necessary for setup exists.\r"
    "\r"
    "Disregard this message if administrator users have already set it up.";
// The four failure texts differ only in the reader named and in install or uninstall; they are
// compared whole, line breaks included.
inline constexpr const char* kReaderInstallFailed =
    "VELTA/Acrobat Translation (Reader) Install failed.\r"
    "Please verify the following points:\r"
    "\r"
    "  1)  The user who is logging in has the administrator authority.\r"
    "  2)  Adobe Reader/Acrobat Reader is not running.\r"
    "  3)  The folder in which Adobe Reader/Acrobat Reader is installed can be written in.\r"
    "  4)  The file necessary for setup exists.\r"
    "\r"
    "Disregard this message if administrator users have already set it up.";
inline constexpr const char* kReaderUninstallFailed =
    "VELTA/Acrobat Translation (Reader) Uninstall failed.\r"
    "Please verify the following points:\r"
    "\r"
    "  1)  The user who is logging in has the administrator authority.\r"
    "  2)  Adobe Reader/Acrobat Reader is not running.\r"
    "  3)  The folder in which Adobe Reader/Acrobat Reader is installed can be written in.\r"
    "  4)  The file necessary for setup exists.\r"
    "\r"
    "Disregard this message if administrator users have already set it up.";
inline constexpr const char* kAcrobatUninstallFailed =
    "VELTA/Acrobat Translation Uninstall failed.\r"
    "Please verify the following points:\r"
    "\r"
    "  1)  The user who is logging in has the administrator authority.\r"
    "  2)  Acrobat is not running.\r"
    "  3)  The folder in which Acrobat is installed can be written in.\r"
    "  4)  The file necessary for setup exists.\r"
    "\r"
    "Disregard this message if administrator users have already set it up.";
