/*
 * Describes the six coordinated applications as data, so per-application loops need no branching
 * on kind. Each row points into GlobalSettingsRecord through member pointers for the fields that
 * discovery, the component query and the survey write and later steps read. It also holds function
 * pointers for discovery, the trace check, the running check, setup or removal, and full removal.
 * The small functions here adapt existing per-application routines to those signatures.
 */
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
  // IsAppRunning fills a user message, but the guard composes its own list, so this text is
  // dropped.
  std::string scratch;
  // Evaluated left to right: with no discovered version or no coordination in place, the answer is
  // false and IsAppRunning is never called.
  return !version.empty() && linked && IsAppRunning(name, version, scratch);
}

// The Office rows find their versions by application name through one shared lookup;
// DiscoverApplications stores the result in the row's version field.
std::string DiscoverWord() { return FindOfficeVersion("Word"); }
std::string DiscoverExcel() { return FindOfficeVersion("Excel"); }
std::string DiscoverPowerPoint() { return FindOfficeVersion("PowerPoint"); }

// The lookup needs a string to write into; only whether the registration is found counts as
// PowerPoint's trace.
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
  // Stands in the guard for both the Acrobat and Reader rows: it is asked only when Acrobat's
  // version is known and either coordination is in place. It is then true when a window of that
  // class exists.
  const auto& s = GlobalSettings;
  return !s.AcrobatVersion.empty() && (s.AcroLinked || s.ReaderLinked) &&
         sys().windowing.FindWindowByClass("AdobeAcrobat").has_value();
}

// The Office setup routines return 0 on success; any other code becomes false, with message as the
// routine left it.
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

// Row order follows AppKind and is the order of every loop. The component flags are distinct
// single bits, each twice the last, and QueryComponents counts a component only when the answer
// equals its bit exactly. A null installInfo means no folder may follow the option, and a null
// removeEverywhere makes removal use entry(false). Reader and Pelix have no running name, so the
// guard skips them. Only Word adds the Outlook hint.
constexpr std::array<AppRow, 6> kRows{{
    {
        .kind = AppKind::Word,
        .box = "chkWord",
        .option = "-W",
        .title = &kWordTitle,
        .version = &G::WordVersion,
        .component = &G::WordComponent,
        .linked = &G::WordLinked,
        .installInfo = &G::WordInstallInfo,
        .componentFlag = 0x800000,
        .discover = DiscoverWord,
        .inPlace = IsWordTemplateInPlace,
        .runningName = "Word",
        .runsNow = WordRuns,
        .outlookMayUseIt = true,
        .entry = WordEntry,
        .removeEverywhere = RemoveWordEverywhere,
    },
    {
        .kind = AppKind::Excel,
        .box = "chkExcel",
        .option = "-E",
        .title = &kExcelTitle,
        .version = &G::ExcelVersion,
        .component = &G::ExcelComponent,
        .linked = &G::ExcelLinked,
        .installInfo = &G::ExcelInstallInfo,
        .componentFlag = 0x1000000,
        .discover = DiscoverExcel,
        .inPlace = IsExcelAddinInPlace,
        .runningName = "Excel",
        .runsNow = ExcelRuns,
        .outlookMayUseIt = false,
        .entry = ExcelEntry,
        .removeEverywhere = RemoveExcelEverywhere,
    },
    {
        .kind = AppKind::PowerPoint,
        .box = "chkPowerPoint",
        .option = "-P",
        .title = &kPowerPointTitle,
        .version = &G::PowerPointVersion,
        .component = &G::PowerPointComponent,
        .linked = &G::PowerPointLinked,
        .installInfo = &G::PowerPointInstallInfo,
        .componentFlag = 0x2000000,
        .discover = DiscoverPowerPoint,
        .inPlace = IsPowerPointAddinRegistered,
        .runningName = "PowerPoint",
        .runsNow = PowerPointRuns,
        .outlookMayUseIt = false,
        .entry = PowerPointEntry,
        .removeEverywhere = RemovePowerPointEverywhere,
    },
    {
        .kind = AppKind::Acrobat,
        .box = "chkAcro",
        .option = "-AF",
        .title = &kAcrobatTitle,
        .version = &G::AcrobatVersion,
        .component = &G::AcrobatComponent,
        .linked = &G::AcroLinked,
        .installInfo = nullptr,
        .componentFlag = 0x4000000,
        .discover = DiscoverAcrobat,
        .inPlace = IsAcrobatPluginInPlace,
        .runningName = "Acrobat / Reader",
        .runsNow = AdobeRuns,
        .outlookMayUseIt = false,
        .entry = AcrobatEntry,
        .removeEverywhere = nullptr,
    },
    {
        .kind = AppKind::Reader,
        .box = "chkAcroRead",
        .option = "-AR",
        .title = &kReaderTitle,
        .version = &G::ReaderVersion,
        .component = &G::ReaderComponent,
        .linked = &G::ReaderLinked,
        .installInfo = nullptr,
        .componentFlag = 0x8000000,
        .discover = DiscoverReader,
        .inPlace = IsReaderPluginInPlace,
        .runningName = nullptr,
        .runsNow = nullptr,
        .outlookMayUseIt = false,
        .entry = ReaderEntry,
        .removeEverywhere = nullptr,
    },
    {
        .kind = AppKind::Pelix,
        .box = "chkPelix",
        .option = "-O",
        .title = &kPelixTitle,
        .version = &G::PelixVersion,
        .component = &G::PelixComponent,
        .linked = &G::PelixLinked,
        .installInfo = nullptr,
        .componentFlag = 0x10000000,
        .discover = DiscoverPelix,
        .inPlace = IsPelixMenuItemInPlace,
        .runningName = nullptr,
        .runsNow = nullptr,
        .outlookMayUseIt = false,
        .entry = PelixEntry,
        .removeEverywhere = nullptr,
    },
}};

}  // namespace

std::span<const AppRow> AppRows() { return kRows; }

// True only when discovery stored a non-empty version and QueryComponents set the component field;
// either one alone is not enough.
bool IsUsable(const AppRow& row) {
  return !(GlobalSettings.*row.version).empty() && GlobalSettings.*row.component;
}
