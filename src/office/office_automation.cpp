/*
 * Wraps starting an Office application, looking up its add-ins and quitting it, so that each
 * failure is raised as the last error instead of ending the run.
 */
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

platform::LookUp<long> FindAddinEntry(platform::OfficeApplication& application,
                                      const std::string& fileName) {
  platform::SysError countError;
  const auto count = application.AddInCount(countError);
  if (!count) {
    RaiseLastError(countError);
    return platform::LookUp<long>::Failed(countError);
  }
  const std::string wanted = UpperCase(fileName);
  std::optional<platform::SysError> unread;
  // Add-in collections are numbered from 1, so index runs from 1 to count; a name that cannot be
  // read is noted, and the scan goes on.
  for (long index = 1; index <= *count; ++index) {
    platform::SysError nameError;
    const auto name = application.AddInName(index, nameError);
    if (!name) {
      RaiseLastError(nameError);
      unread = nameError;
    } else if (UpperCase(*name) == wanted) {
      return index;
    }
  }
  // An unread name makes the result failed only when no match was found, because the wanted entry
  // might have been the unread one; the last such error is the one reported.
  if (unread) return platform::LookUp<long>::Failed(*unread);
  return std::nullopt;
}

void QuitOfficeApplication(platform::OfficeApplication& application) {
  NoteFailure(application.Quit());
}
