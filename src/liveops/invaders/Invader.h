#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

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
};
