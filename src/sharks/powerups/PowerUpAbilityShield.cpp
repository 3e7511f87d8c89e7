#include "sharks/powerups/PowerUpAbilityShield.h"

#include "engine/core/Register.h"

REGISTER(PowerUpAbilityShield) {}
