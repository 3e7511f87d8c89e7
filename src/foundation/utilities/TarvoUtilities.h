#pragma once

// The framework's toolbox, `Tarvo::TarvoUtilities`, by topic.

#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
