#pragma once

#include <gtest/gtest.h>

#include "app/boot/App.h"
#include "engine/physics/RigidBody.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"

/// A new player's first run with nothing else alive in the sea and no missions, so that only the test acts on the
/// shark. It is an ungrown reef shark, at rest in open water and facing right.
class LoneShark : public testing::Test {
protected:
    static constexpr Vector3 kOpenWater{0, -9, 0};

    void SetUp() override {
        game.StartRun();
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); }));
        App::missionAchievementsManager()->SetMissionsSystemEnabled(false);
        for (const auto& spawner : FindComponents<Spawner>(Inactive::Include)) Destroy(spawner->GetGameObject());
        for (const auto& edible : FindComponents<Edible>(Inactive::Include)) Destroy(edible->GetGameObject());
        RunSeconds(1.5);
        PutAt(kOpenWater);
        Shark().SetHealthPower(100);
    }

    static Tarvo::Player& Shark() { return *GameLogic::player(); }

    static void PutAt(Vector3 position) {
        Shark().GetTransform()->SetPositionAndRotation(position, kIdentity);
        Shark().SetVelocity(kZero3);
        Shark().ResetVelocity();
    }

    Game game;
};
