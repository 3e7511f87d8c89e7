#include "frontend/powerups/Popup_PowerUps.h"

#include "engine/core/Register.h"

REGISTER(Popup_PowerUps) {}
