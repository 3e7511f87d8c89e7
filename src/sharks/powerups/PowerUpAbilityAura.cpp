#include "sharks/powerups/PowerUpAbilityAura.h"

#include "engine/core/Register.h"

REGISTER(PowerUpAbilityAura) {}
