#include "regional/duel/Menu_PVP.h"

#include "engine/core/Register.h"

REGISTER(Menu_PVP) {}

void Menu_PVP::checkHasUnClaimedReward() { PENDING(); }
