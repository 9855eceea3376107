#pragma once
// Excel's Workbooks collection: only Add and Count, with workbooks that have
// a name and nothing else.
#include <memory>

#include "dispatch_object.h"

namespace officestub {

// A new Workbooks collection over the application's count of open
// workbooks; one reference.
IDispatch* NewWorkbooks(std::shared_ptr<long> openWorkbooks);

}  // namespace officestub
