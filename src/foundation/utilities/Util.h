#pragma once

// The game's toolbox of stateless helpers, `Util`, by topic.

#include "foundation/utilities/UtilDebugDraw.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilSpace.h"
#include "foundation/utilities/UtilValues.h"
