/*
 * Each test gets its own Game, already constructed when SetUp calls Prepare() and then starts the
 * run. The static helpers go through global state, so they need that run under way.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/InjectInput.h"
#include "engine/physics/RigidBody.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/hud/UIHudManager.h"

/// A fixture for tests that need a run under way.
class RunningGame : public testing::Test {
public:
    static void PutSharkAt(Vector3 position) {
        Shark().GetTransform()->SetPosition(position);
        // Speed from before the move would otherwise carry the shark off its new place.
        Shark().cachedRigidbody()->SetVelocity(kZero3);
        GameLogic::gameCamera()->Snap();
    }

    /// A full meter, then Space.
    static void FireUltimate() {
        UIHudManager::Instance()->SetAbilityAmount(1000);
        RunFrames(1);
        // A failed ASSERT returns from this helper alone; the calling test goes on unless it
        // checks for the failure.
        ASSERT_TRUE(UIHudManager::Instance()->IsAbilityAvailable()) << "full and glowing";
        InjectInput::KeyPress(Key::Space);
        RunFrames(2);
        EXPECT_LT(UIHudManager::Instance()->AbilityAmount(), 100) << "emptied by the power";
    }

protected:
    void SetUp() override {
        Prepare();
        game.StartRun();
    }
    /// Before the run is launched.
    virtual void Prepare() {}

    static Tarvo::Player& Shark() { return *GameLogic::player(); }

    Game game;
};
