#include "word/word_automation.h"

#include <memory>

#include "core/last_error.h"
#include "core/path_text.h"
#include "platform/platform.h"
#include "word/word_folders.h"

namespace {

std::unique_ptr<platform::OfficeApplication> StartWord() {
  ClearLastError();
  platform::SysError error;
  auto word = sys().automation.Start("Word.Application", error);
  if (!word) RaiseLastError(error);
  return word;
}

// Deletes the first entry named like the template, whatever its case.
void DeleteTemplateEntry(platform::OfficeApplication& word) {
  platform::SysError countError;
  const auto count = word.AddInCount(countError);
  if (!count) RaiseLastError(countError);
  const std::string wanted = UpperCase(kWordTemplate);
  for (long index = 1; index <= count.value_or(0); ++index) {
    platform::SysError nameError;
    const auto name = word.AddInName(index, nameError);
    if (!name) {
      RaiseLastError(nameError);
    } else if (UpperCase(*name) == wanted) {
      RecordFailure(word.DeleteAddIn(index));
      return;
    }
  }
}

}  // namespace

std::int16_t RegisterWordAddin(const std::string& path) {
  auto word = StartWord();
  if (!word) return -1;
  std::int16_t result = 0;
  DeleteTemplateEntry(*word);
  platform::SysError error;
  if (!word->AddAddIn(path, true, error)) {
    RaiseLastError(error);
    result = -2;
  }
  RecordFailure(word->Quit());
  return result;
}

std::int16_t UnregisterWordAddin() {
  auto word = StartWord();
  if (!word) return -1;
  DeleteTemplateEntry(*word);
  RecordFailure(word->Quit());
  return 0;
}
