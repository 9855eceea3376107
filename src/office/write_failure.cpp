/*
 * Chooses the message for a failed add-in write: the no-permission text, worded by system family,
 * only for the path/file access error, otherwise the general text.
 */
#include "office/write_failure.h"

#include "core/last_error.h"
#include "platform/platform.h"

std::string WriteFailureMessage(const std::string& folder, NoPermissionMessage noPermission,
                                FailedMessage failed) {
  if (LastError().number != kErrPathFileAccess) return failed(folder);
  // Any platform id other than Win32 NT gets the older systems' wording.
  const bool ntFamily = sys().osVersion.Get().platformId == platform::kPlatformWin32Nt;
  return noPermission(ntFamily, folder);
}
