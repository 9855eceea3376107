#pragma once
#include <string>

// The newest Acrobat (Reader) 7 to 5 whose program file is there, as a
// version string ("" when none); its plug-in folder goes to AcrobatPluginDir
// (ReaderPluginDir).
std::string DiscoverAcrobat();
std::string DiscoverReader();
