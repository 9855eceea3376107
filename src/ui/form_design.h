#pragma once
#include "platform/form_host.h"

// The dialog as designed: controls, positions in twips, tab order and the
// font of the current language.
platform::FormDesign DesignedForm();
