#include "frontend/popups/Popup_GameRunRecovery.h"

#include "engine/core/Register.h"

REGISTER(Popup_GameRunRecovery) {}
