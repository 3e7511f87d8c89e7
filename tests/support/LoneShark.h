#pragma once

#include "app/boot/App.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "run/eating/Edible.h"
#include "run/spawning/Spawner.h"
#include "support/RunningGame.h"

/// A new player's first run with nothing else alive in the sea and no missions, so that only the test acts on the
/// shark. It is an ungrown reef shark, at rest in open water and facing right.
class LoneShark : public RunningGame {
protected:
    static constexpr Vector3 kOpenWater{0, -9, 0};

    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); }));
        App::missionAchievementsManager()->SetMissionsSystemEnabled(false);
        for (const auto& spawner : FindComponents<Spawner>(Inactive::Include)) Destroy(spawner->GetGameObject());
        for (const auto& edible : FindComponents<Edible>(Inactive::Include)) Destroy(edible->GetGameObject());
        RunSeconds(1.5);
        PutAt(kOpenWater);
        Shark().SetHealthPower(100);
    }

    static void PutAt(Vector3 position) {
        PutSharkAt(position);
        Shark().GetTransform()->SetRotation(kIdentity);
        Shark().ResetVelocity();
    }
};
