#pragma once
#include <string>

// Put the product's plug-in in place for Acrobat (Reader), in its plug-in
// folder, and mark it in the product's record of installed plug-ins; or take
// that folder away and clear the mark (install false). False on failure, with
// the message to show; what was done before the failure stays done.
bool InstallAcrobatPlugin(bool& install, std::string& message);
bool InstallReaderPlugin(bool& install, std::string& message);
// What a failed set-up (install true) or removal tells, in the current language.
std::string AcrobatPluginFailureMessage(bool install);
std::string ReaderPluginFailureMessage(bool install);
