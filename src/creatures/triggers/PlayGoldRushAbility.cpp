#include "creatures/triggers/PlayGoldRushAbility.h"

#include "engine/core/Register.h"

REGISTER(PlayGoldRushAbility) {}
