#pragma once

#include <string>

/// The native test core, "pbxcoresharp": the test agent's engine, option parser, logger, router, script runner and
/// farm client, reached only through its plain C entry points. It fails only through the error callbacks that the
/// binding registers, and calls back on the calling thread.
///
/// Its agent parameters are "key=value" pairs joined by ";": "test" (required) the path of the script to ask the farm
/// for, and "farm" the farm's "host:port" (by default the stand-in farm's). Its script service adds one built-in
/// statement, the compound "retry for (time:integer) seconds", whose body restarts after a failure until it passes or
/// the time runs out.
namespace standins::testcore {

/// Makes "pbxcoresharp" known to the engine's registry of native modules.
void Register();

}  // namespace standins::testcore
