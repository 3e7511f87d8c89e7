#pragma once

// What nearly every game header needs. Source files that register a class add "engine/core/Register.h".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Pending.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

using namespace engine;
