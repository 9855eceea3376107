/*
 * Stores each row's discovered version in its field, in row order.
 */
#include "coordination/discovery.h"

#include "coordination/app_rows.h"

void DiscoverApplications() {
  for (const AppRow& row : AppRows()) GlobalSettings.*row.version = row.discover();
}
