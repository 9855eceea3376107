#pragma once

// Removes every coordination of the product from every application and
// user profile, for the product's uninstaller: nothing is asked, each
// failure is shown in its application's box, and the run goes on.
void RemoveAllCoordinations();
