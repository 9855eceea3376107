/*
 * Records each installed application's linked state; rows without a version keep theirs.
 */
#include "coordination/survey.h"

#include "coordination/app_rows.h"

void SurveyLinkedState() {
  for (const AppRow& row : AppRows()) {
    if ((GlobalSettings.*row.version).empty()) continue;
    GlobalSettings.*row.linked = row.inPlace();
  }
}
