/*
 * Finds and removes the Excel add-ins left by other product versions. DetectOtherExcelVersions
 * hands the shared office routine a description of Excel's case: its question, title, extension,
 * add-in name and a search callback. FindOtherExcelAddin is that callback: it walks the candidate
 * places for one file name, and either stops at the first hit or deletes every hit.
 */
#include "excel/excel_other_versions.h"

#include <vector>

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"
#include "core/path_text.h"
#include "core/titles.h"
#include "excel/excel_folders.h"
#include "office/other_versions.h"
#include "platform/platform.h"

namespace {

std::string QuestionText() {
  if (IsJapanese()) {
    return JoinLines({
        "VELTAの他のﾊﾞｰｼﾞｮﾝのExcel連携機能が検出されました。",
        "",
        "ｱﾝｲﾝｽﾄｰﾙしますか？ （ｱﾝｲﾝｽﾄｰﾙすることを推奨します）",
    });
  }
  return JoinLines({
      "The VELTA Excel coordinated function of other version was detected.",
      "",
      "Uninstall it? (Recommended to Uninstall.)",
  });
}

// The places another version's add-in may lie in, in the order they are searched.
std::vector<std::string> OtherAddinPlaces(const std::string& fileName,
                                          const std::string& versionFolder) {
  std::vector<std::string> places;
  if (auto copy = ProductDataCopy(fileName, versionFolder)) places.push_back(*copy);
  if (const auto user = UserXlStartFolder()) places.push_back(*user + "\\" + fileName);
  if (const auto install = ExcelInstallFolder()) places.push_back(*install + fileName);
  return places;
}

// Another version's name may still lead to this version's add-in: an 8.3
// name ("VELTA1~1.XLA") is one of its names too. That file is never another's.
bool IsThisVersionsAddin(const std::string& path) {
  // Cutting after the last backslash keeps the separator on the folder, so this version's add-in
  // name can be joined onto it; SameFile then catches a short 8.3 alias of that file.
  const std::string folder = path.substr(0, path.rfind('\\') + 1);
  return IsShippedExcelAddin(path) || sys().files.SameFile(path, folder + kExcelAddin);
}

}  // namespace

bool DetectOtherExcelVersions() {
  return DetectOtherVersions(
      {2, ".XLA", kExcelAddin, FindOtherExcelAddin, QuestionText(), InLanguage(kExcelTitle)});
}

std::int16_t FindOtherExcelAddin(const std::string& fileName, const std::string& versionFolder,
                                 bool detectOnly) {
  // Names that are not plain file names are rejected before being joined onto any folder.
  if (!IsPlainFileName(fileName)) return 0;
  std::int16_t result = 0;
  for (const std::string& candidate : OtherAddinPlaces(fileName, versionFolder)) {
    if (!FileExists(candidate) || IsThisVersionsAddin(candidate)) continue;
    if (detectOnly) return 1;
    // Deletion goes on through the remaining places after a failure, so result only records that
    // at least one failed; e.g. with two copies where the first delete fails and the second
    // succeeds, the result is -3.
    if (RecordFailure(sys().files.DeleteFile(candidate))) result = -3;
  }
  return result;
}
