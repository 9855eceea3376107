#pragma once

// The program's entry: reads the settings, makes sure it is the only copy,
// learns what is installed and hands over to the chosen mode.
void Main();
