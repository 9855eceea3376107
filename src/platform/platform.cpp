/*
 * Keeps the installed service set behind one global accessor.
 */
#include "platform/platform.h"

namespace {
platform::Platform* g_services = nullptr;
}

void platform::Install(Platform* services) noexcept { g_services = services; }

platform::Platform& sys() noexcept { return *g_services; }
