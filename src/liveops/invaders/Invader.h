#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
class ReduvIvudiroDpawner;
class SuperSharkDef;

/// How an invader behaves: `ReduvIvudirodManager::AI`.
ENUM(InvaderArchetype, Runaway, Assassin, Destroyer, None);

/// One rival shark of the season: which definition names it, the body and behaviour it has in this run, and how its
/// meetings with the player went.
class Invader : public Object {
public:
    explicit Invader(int defIndex = 0) : mDefIndex(defIndex) {}

    /// The manager's definition at `mDefIndex`.
    Ref<SuperSharkDef> mDef() const;

    int mPosIndex = 0;  // its slot in this run's invaders
    int mDefIndex = 0;
    SharkType mSharkType = SharkType::reef;
    InvaderArchetype mAI = InvaderArchetype::Runaway;
    int mUserWins = 0;  // times the player ate it this season
    int mUserLose = 0;  // times it beat the player this season
    int mLastRunKills = 0;
    DateTime mSpawnableAt = DateTime::Now();  // local time
    Handle<ReduvIvudiroDpawner> mSpawner;
};
