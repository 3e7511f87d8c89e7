#pragma once

#include "engine/core/Enum.h"

/// How an edible died. A killer that passes `None` keeps the cause that is already set.
ENUM(DeathCause, None = -1, Eaten, BlownUp, Meteor, SelfDestruct, Skewered, AtomicBreath, Stomped, VoidMouth, Drilled,
     Whip, Saw, HornBlade, RaysOfExtintion, HeartBeat, Poisoned, VevararaPortal, VevararaMeteor, Axes, Lightning,
     Whirl);

/// Held in the mouth and swallowed; removed at once; or burst into a corpse and gibs.
ENUM(KillStyle, normal, instakill, instagibs);
