#include "liveops/props/Popup_IncomingReward.h"

#include "engine/core/Register.h"

REGISTER(Popup_IncomingReward) {}
