#include "word/word_automation.h"

#include "core/last_error.h"
#include "office/office_automation.h"
#include "word/word_folders.h"

namespace {

constexpr const char* kProgId = "Word.Application";

void DeleteTemplateEntry(platform::OfficeApplication& word) {
  if (const auto index = FindAddinEntry(word, kWordTemplate)) {
    NoteFailure(word.DeleteAddIn(*index));
  }
}

}  // namespace

std::int16_t RegisterWordAddin(const std::string& path) {
  auto word = StartOfficeApplication(kProgId);
  if (!word) return -1;
  std::int16_t result = 0;
  DeleteTemplateEntry(*word);
  platform::SysError error;
  if (!word->AddAddIn(path, true, error)) {
    RaiseLastError(error);
    result = -2;
  }
  QuitOfficeApplication(*word);
  return result;
}

std::int16_t UnregisterWordAddin() {
  auto word = StartOfficeApplication(kProgId);
  if (!word) return -1;
  DeleteTemplateEntry(*word);
  QuitOfficeApplication(*word);
  return 0;
}
