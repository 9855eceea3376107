#pragma once

// Whether something is there. Unknown when the system could not look (access
// denied, a device that is not ready): a removal then tries all the same and
// lets the attempt tell, rather than take the thing for gone.
enum class Presence { Absent, Present, Unknown };
