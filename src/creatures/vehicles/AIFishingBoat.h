#pragma once

#include "creatures/ai/AI.h"

/// A fishing boat with its crew.
class AIFishingBoat : public AI {};
