/*
 * Registers the test's host component with the engine under its class name.
 */
#include "debug/panel/PlatformDebugHost.h"

#include "engine/core/Register.h"

REGISTER(PlatformDebugHostForTest) {}
