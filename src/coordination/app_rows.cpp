#include "coordination/app_rows.h"

#include <array>

#include "excel/excel_remove_all.h"
#include "excel/excel_setup.h"
#include "excel/excel_startup.h"
#include "office/app_running.h"
#include "office/office_keys.h"
#include "platform/platform.h"
#include "plugins/plugin_discovery.h"
#include "plugins/plugin_setup.h"
#include "plugins/plugin_survey.h"
#include "powerpoint/powerpoint_registration.h"
#include "powerpoint/powerpoint_remove_all.h"
#include "powerpoint/powerpoint_setup.h"
#include "word/word_remove_all.h"
#include "word/word_setup.h"
#include "word/word_startup.h"
#include "wordproc/pelix_discovery.h"
#include "wordproc/pelix_installer.h"
#include "wordproc/pelix_menu.h"

namespace {

using G = GlobalSettingsRecord;

// The guard asks about an Office application only when it is coordinated.
bool OfficeRuns(const char* name, const std::string& version, bool linked) {
  std::string scratch;
  return !version.empty() && linked && IsAppRunning(name, version, scratch);
}

std::string DiscoverWord() { return FindOfficeVersion("Word"); }
std::string DiscoverExcel() { return FindOfficeVersion("Excel"); }
std::string DiscoverPowerPoint() { return FindOfficeVersion("PowerPoint"); }

bool IsPowerPointAddinRegistered() {
  std::string version;
  return FindPowerPointAddinRegistration(version);
}

bool WordRuns() {
  return OfficeRuns("Word", GlobalSettings.WordVersion, GlobalSettings.WordLinked);
}
bool ExcelRuns() {
  return OfficeRuns("Excel", GlobalSettings.ExcelVersion, GlobalSettings.ExcelLinked);
}
bool PowerPointRuns() {
  return OfficeRuns("PowerPoint", GlobalSettings.PowerPointVersion,
                    GlobalSettings.PowerPointLinked);
}
// One Reader window stands for Acrobat and Reader alike.
bool AdobeRuns() {
  const auto& s = GlobalSettings;
  return !s.AcrobatVersion.empty() && (s.AcroLinked || s.ReaderLinked) &&
         sys().windowing.FindWindowByClass("AdobeAcrobat").has_value();
}

bool WordEntry(bool install, std::string& message) { return WordSetup(install, message) == 0; }
bool ExcelEntry(bool install, std::string& message) { return ExcelSetup(install, message) == 0; }
bool PowerPointEntry(bool install, std::string& message) {
  return PowerPointSetup(install, message) == 0;
}
bool AcrobatEntry(bool install, std::string& message) {
  return InstallAcrobatPlugin(install, message);
}
bool ReaderEntry(bool install, std::string& message) {
  return InstallReaderPlugin(install, message);
}
bool PelixEntry(bool install, std::string& message) { return RunPelixInstaller(install, message); }

constexpr std::array<AppRow, 6> kRows{{
    {AppKind::Word, "chkWord", "-W", &kWordTitle, &G::WordVersion, &G::WordComponent,
     &G::WordLinked, &G::WordInstallInfo, 0x800000, DiscoverWord, IsWordTemplateInPlace, "Word",
     WordRuns, true, WordEntry, RemoveWordEverywhere},
    {AppKind::Excel, "chkExcel", "-E", &kExcelTitle, &G::ExcelVersion, &G::ExcelComponent,
     &G::ExcelLinked, &G::ExcelInstallInfo, 0x1000000, DiscoverExcel, IsExcelAddinInPlace, "Excel",
     ExcelRuns, false, ExcelEntry, RemoveExcelEverywhere},
    {AppKind::PowerPoint, "chkPowerPoint", "-P", &kPowerPointTitle, &G::PowerPointVersion,
     &G::PowerPointComponent, &G::PowerPointLinked, &G::PowerPointInstallInfo, 0x2000000,
     DiscoverPowerPoint, IsPowerPointAddinRegistered, "PowerPoint", PowerPointRuns, false,
     PowerPointEntry, RemovePowerPointEverywhere},
    {AppKind::Acrobat, "chkAcro", "-AF", &kAcrobatTitle, &G::AcrobatVersion, &G::AcrobatComponent,
     &G::AcroLinked, nullptr, 0x4000000, DiscoverAcrobat, IsAcrobatPluginInPlace,
     "Acrobat / Reader", AdobeRuns, false, AcrobatEntry, nullptr},
    {AppKind::Reader, "chkAcroRead", "-AR", &kReaderTitle, &G::ReaderVersion, &G::ReaderComponent,
     &G::ReaderLinked, nullptr, 0x8000000, DiscoverReader, IsReaderPluginInPlace, nullptr, nullptr,
     false, ReaderEntry, nullptr},
    {AppKind::Pelix, "chkPelix", "-O", &kPelixTitle, &G::PelixVersion, &G::PelixComponent,
     &G::PelixLinked, nullptr, 0x10000000, DiscoverPelix, IsPelixMenuItemInPlace, nullptr, nullptr,
     false, PelixEntry, nullptr},
}};

}  // namespace

std::span<const AppRow> AppRows() { return kRows; }

bool IsUsable(const AppRow& row) {
  return !(GlobalSettings.*row.version).empty() && GlobalSettings.*row.component;
}
