#pragma once

// Deletes the add-in from the current user's XLStart folder and from the
// same place in every other user profile; reports nothing.
void RemoveExcelAddinFromAllProfiles();
