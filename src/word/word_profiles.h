#pragma once

// Deletes the template from the current user's Startup folder and from the
// same place in every other user profile; reports nothing.
void RemoveWordAddinFromAllProfiles();
