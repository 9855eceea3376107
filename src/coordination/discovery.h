#pragma once

// Finds which of the six applications are installed, in which version, and
// where the Acrobat and Reader plug-in folders are; recomputed on every call.
void DiscoverApplications();
