#pragma once
#include <string>

#include "coordination/app_rows.h"
#include "platform/form_host.h"

// The dialog as designed: controls, positions in twips, tab order and the
// font of the current language.
platform::FormDesign DesignedForm();
// The application's name as the dialog's box for it shows it, before its version.
std::string AppName(const AppRow& row);
