#pragma once
// The Application object, the one a client creates or finds running.
#include "dispatch_object.h"
#include "office_app.h"

namespace officestub {

// A new Application playing app, its add-in list loaded from the state
// folder; one reference.
IDispatch* NewApplication(const OfficeApp& app);

}  // namespace officestub
