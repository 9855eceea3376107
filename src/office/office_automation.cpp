#include "office/office_automation.h"

#include "core/last_error.h"
#include "core/path_text.h"
#include "platform/platform.h"

std::unique_ptr<platform::OfficeApplication> StartOfficeApplication(const std::string& progId) {
  ClearLastError();
  platform::SysError error;
  auto application = sys().automation.Start(progId, error);
  if (!application) RaiseLastError(error);
  return application;
}

std::optional<long> FindAddinEntry(platform::OfficeApplication& application,
                                   const std::string& fileName) {
  platform::SysError countError;
  const auto count = application.AddInCount(countError);
  if (!count) RaiseLastError(countError);
  const std::string wanted = UpperCase(fileName);
  for (long index = 1; index <= count.value_or(0); ++index) {
    platform::SysError nameError;
    const auto name = application.AddInName(index, nameError);
    if (!name) {
      RaiseLastError(nameError);
    } else if (UpperCase(*name) == wanted) {
      return index;
    }
  }
  return std::nullopt;
}

void QuitOfficeApplication(platform::OfficeApplication& application) {
  NoteFailure(application.Quit());
}
