#pragma once

#include "foundation/Prelude.h"

/// Runs a routine on a new object of its own, which outlives scene loads and goes when the routine ends.
namespace Morvane::VantorHelper {

/// An empty host for routines.
class UtilBehavior : public Component {
    REGISTERED(UtilBehavior, Component);
};

RoutineHandle StartRoutineOnNewHost(std::string name, Routine routine);
Handle<GameObject> RunRoutineOnNewHost(std::string name, Routine routine);

}  // namespace Morvane::VantorHelper
