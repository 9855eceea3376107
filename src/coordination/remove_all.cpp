/*
 * Removes each usable application's coordination, using its full removal when it has one and
 * otherwise entry(false). Each failure is shown in a box titled in the row's language, and the
 * loop goes on.
 */
#include "coordination/remove_all.h"

#include "coordination/app_rows.h"
#include "core/message_boxes.h"
#include "platform/message_box.h"

void RemoveAllCoordinations() {
  for (const AppRow& row : AppRows()) {
    // An application without the product's component was never coordinated by it.
    if ((GlobalSettings.*row.version).empty() || !(GlobalSettings.*row.component)) continue;
    // Captures the row by reference; it is used only within this iteration.
    const FailureBox failed = [&row](const std::string& message) {
      ShowBox(message, platform::kMbIconExclamation, InLanguage(*row.title));
    };
    if (row.removeEverywhere) {
      row.removeEverywhere(failed);
      continue;
    }
    std::string message;
    if (!row.entry(false, message)) failed(message);
  }
  GlobalSettings.CmdLineMode = false;
}
