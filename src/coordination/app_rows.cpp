#include "coordination/app_rows.h"

#include <array>

#include "word/word_setup.h"

namespace {

using G = GlobalSettingsRecord;

bool WordEntry(bool install, std::string& message) { return WordSetup(install, message) == 0; }

// An application whose coordination has not been built yet has no entry:
// its box stays hidden and its command-line option does nothing.
constexpr std::array<AppRow, 6> kRows{{
    {"chkWord", AppKind::Word, "-W", &G::WordVersion, &G::WordComponent, &G::WordLinked,
     &G::WordInstallInfo, WordEntry},
    {"chkExcel", AppKind::Excel, "-E", &G::ExcelVersion, &G::ExcelComponent, &G::ExcelLinked,
     &G::ExcelInstallInfo, nullptr},
    {"chkPowerPoint", AppKind::PowerPoint, "-P", &G::PowerPointVersion, &G::PowerPointComponent,
     &G::PowerPointLinked, &G::PowerPointInstallInfo, nullptr},
    {"chkAcro", AppKind::Acrobat, "-AF", &G::AcrobatVersion, &G::AcrobatComponent, &G::AcroLinked,
     nullptr, nullptr},
    {"chkAcroRead", AppKind::Reader, "-AR", &G::ReaderVersion, &G::ReaderComponent,
     &G::ReaderLinked, nullptr, nullptr},
    {"chkPelix", AppKind::Pelix, "-O", &G::PelixVersion, &G::PelixComponent, &G::PelixLinked,
     nullptr, nullptr},
}};

}  // namespace

std::span<const AppRow> AppRows() { return kRows; }

bool IsBuilt(const AppRow& row) { return row.entry != nullptr; }

bool IsUsable(const AppRow& row) {
  return IsBuilt(row) && !(GlobalSettings.*row.version).empty() && GlobalSettings.*row.component;
}
