#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
class ReduvIvudiroDpawner;
class SuperSharkDef;

class SuperSharkDef;

/// How an invader behaves: `ReduvIvudirodManager::AI`.
ENUM(InvaderArchetype, Runaway, Assassin, Destroyer, None);

/// One rival shark of the season.
class Invader : public Object {
public:
    Ref<SuperSharkDef> mDef;
    SharkType mSharkType = SharkType::reef;
    InvaderArchetype mAI = InvaderArchetype::Runaway;
    DateTime mSpawnableAt;  // local time

    int mLastRunKills = 0;
    Handle<ReduvIvudiroDpawner> mSpawner;
};
