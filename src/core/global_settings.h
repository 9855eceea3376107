#pragma once
#include <cstdint>
#include <string>

#include "platform/handles.h"

// The process-wide record every part of the program reads; written during
// start-up in a fixed order, afterwards only by the command line, the dialog
// and the per-application operations.
struct GlobalSettingsRecord {
  platform::KernelHandle MutexHandle = 0;
  std::string InstanceName;
  bool CmdLineMode = false;
  std::int16_t InstType = 0;
  bool AutoStarted = false;
  bool RemoveAllMode = false;
  std::string Lang;
  std::string WordInstallInfo;
  std::string ExcelInstallInfo;
  std::string PowerPointInstallInfo;
  std::string ToolBarName;
  std::string WordVersion;
  std::string ExcelVersion;
  std::string PowerPointVersion;
  std::string AcrobatVersion;
  std::string ReaderVersion;
  std::string PelixVersion;
  bool AnyAppAvailable = false;
  std::string AcrobatPluginDir;
  std::string ReaderPluginDir;
  bool WordLinked = false;
  bool ExcelLinked = false;
  bool PowerPointLinked = false;
  bool AcroLinked = false;
  bool ReaderLinked = false;
  bool PelixLinked = false;
  bool WordComponent = false;
  bool ExcelComponent = false;
  bool PowerPointComponent = false;
  bool AcrobatComponent = false;
  bool ReaderComponent = false;
  bool PelixComponent = false;
};

inline GlobalSettingsRecord GlobalSettings;

// The two process-wide application properties that message boxes and help
// use, and the product folder that start-up found (the component library is
// looked for there after the program's own folder).
struct AppProperties {
  std::string Title;
  std::string HelpFile;
  std::string ProductFolder;
};

inline AppProperties App;

// True when the texts are to be Japanese: only the exact code "JPN" selects them.
inline bool IsJapanese() { return GlobalSettings.Lang == "JPN"; }

// Picks the text of the current language.
inline const char* Txt(const char* japanese, const char* english) {
  return IsJapanese() ? japanese : english;
}
