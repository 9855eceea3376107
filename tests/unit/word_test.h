#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/last_error.h"
#include "machine_test.h"

// The box that tells Word's Startup folder is not configured, in both languages.
inline const std::string kSettingsProblemEnglish =
    "A problem was found in Word environment settings.\r\n"
    "\r\n"
    "[Startup] folder, where an add-in program of Microsoft Word is installed,\r\n"
    "is not configured.\r\n"
    "Please perform the following steps to verify [Startup] folder.\r\n"
    "\r\n"
    "  1) Select [Options...] command from [Tools] menu of Microsoft Word.\r\n"
    "  2) [Options] dialog box appears.  Select [File Locations] tab.\r\n"
    "  3) Select [Startup] under [File Types] to check whether the folder is correctly "
    "configured.";
inline const std::string kSettingsProblemJapanese =
    "Word の環境設定に異常があります。\r\n"
    "\r\n"
    "Microsoft Word のｱﾄﾞｲﾝﾌﾟﾛｸﾞﾗﾑのｲﾝｽﾄｰﾙ場所である 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞが設定されていません。\r\n"
    "次の手順で 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞ の設定を確認してください。\r\n"
    "\r\n"
    "  1)  Microsoft Word の 【ﾂｰﾙ】 ﾒﾆｭｰの 【ｵﾌﾟｼｮﾝ】 ｺﾏﾝﾄﾞを実行する。\r\n"
    "  2) 【ｵﾌﾟｼｮﾝ】 ﾀﾞｲｱﾛｸﾞが開くので 【規定のﾌｫﾙﾀﾞ】 ﾀﾌﾞを選択する。\r\n"
    "  3) 【ﾌｧｲﾙの種類】 で 【ｽﾀｰﾄｱｯﾌﾟ】 が正しく設定されているか確認する。";

// A machine with Word 2003 on it, its installation Startup folder made by
// its installer, and the template beside the program; no option Startup
// folder until a test sets one.
class WordTest : public MachineTest {
 public:
  static constexpr const char* kUserStartup =
      "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
  static constexpr const char* kOfficeFolder = "C:\\Program Files\\Microsoft Office\\OFFICE11\\";
  static constexpr const char* kInstallStartup =
      "C:\\Program Files\\Microsoft Office\\OFFICE11\\Startup";
  static constexpr const char* kOptionsKey =
      "HKCU\\Software\\Microsoft\\Office\\11.0\\Word\\Options";
  static constexpr const char* kInstallRootKey =
      "HKLM\\Software\\Microsoft\\Office\\11.0\\Word\\InstallRoot";
  static constexpr const char* kProductKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0";
  static constexpr const char* kRecordKey =
      "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
  static constexpr const char* kShipped = "C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.dot";
  static constexpr const char* kShippedText = "template 13";
  // A copy placed by an earlier run or version: not the shipped text, so that
  // an overwrite shows.
  static constexpr const char* kPlacedText = "template placed earlier";

 protected:
  WordTest() {
    ClearLastError();
    GlobalSettings.WordVersion = "11.0";
    machine.registry.SetString(kInstallRootKey, "Path", kOfficeFolder);
    machine.files.AddFile(kShipped, kShippedText);
    machine.files.AddFolder(kInstallStartup);
    machine.automation.apps["Word.Application"];
    // Every path the program looks up, in order.
    machine.faults.FailWhen(fakes::Operation::FilesFindEntry, [this](const std::string& path) {
      lookedUp.push_back(path);
      return false;
    });
  }

  // The template as an earlier run left it in a folder.
  void PlaceTemplate(const std::string& folder, std::uint32_t attributes = platform::kAttrArchive) {
    machine.files.AddFile(folder + "\\VELTA130.dot", kPlacedText, attributes);
  }
  bool IsPlaced(const std::string& path) const {
    return machine.files.Exists(path) && machine.files.Content(path) == kPlacedText;
  }
  void SetOptionFolder(const std::string& folder) {
    machine.registry.SetString(kOptionsKey, "STARTUP-PATH", folder);
  }
  // An unattended run, with the product's key in place for the record.
  void Unattended(const std::string& folderAfterW = "") {
    GlobalSettings.CmdLineMode = true;
    GlobalSettings.WordInstallInfo = folderAfterW;
    machine.registry.AddKey(kProductKey);
  }
  void SetRecord(const std::string& folder) {
    machine.registry.SetString(kRecordKey, "MS-Word", folder);
  }
  // The recorded folder; nullopt when there is no record.
  std::optional<std::string> Record() const {
    const auto* value = machine.registry.Find(kRecordKey, "MS-Word");
    if (!value) return std::nullopt;
    return value->data.substr(0, value->data.find('\0'));
  }
  fakes::FakeOfficeAutomation::App& Word() { return machine.automation.apps["Word.Application"]; }
  bool IsTemplate(const std::string& path) const {
    return machine.files.Exists(path) && machine.files.Content(path) == kShippedText;
  }
  // Whether a lookup was made of a path without a drive, e.g. "\VELTA130.dot".
  bool LookedUpOffDrive() const {
    for (const std::string& path : lookedUp) {
      if (path.size() < 3 || path[1] != ':' || path[2] != '\\') return true;
    }
    return false;
  }

  std::vector<std::string> lookedUp;
};
