#pragma once
// The AddIns collection of an application and its AddIn objects.
#include <memory>

#include "addin_list.h"
#include "dispatch_object.h"
#include "office_app.h"

namespace officestub {

// A new AddIns collection over the application's list; one reference.
IDispatch* NewAddIns(const AppTraits& traits, std::shared_ptr<AddInList> list);

}  // namespace officestub
