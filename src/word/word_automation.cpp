#include "word/word_automation.h"

#include "core/last_error.h"
#include "office/office_automation.h"
#include "word/word_folders.h"

namespace {

constexpr const char* kProgId = "Word.Application";

// True when the list no longer names the template.
bool DeleteTemplateEntry(platform::OfficeApplication& word) {
  const auto index = FindAddinEntry(word, kWordTemplate);
  if (!index) return !index.failed();
  return !RecordFailure(word.DeleteAddIn(*index));
}

}  // namespace

std::int16_t RegisterWordAddin(const std::string& path) {
  auto word = StartOfficeApplication(kProgId);
  if (!word) return -1;
  std::int16_t result = 0;
  static_cast<void>(DeleteTemplateEntry(*word));  // an entry that stays is the one Add gives back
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
  const bool deleted = DeleteTemplateEntry(*word);
  QuitOfficeApplication(*word);
  return deleted ? 0 : -2;
}
