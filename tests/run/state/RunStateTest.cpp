/*
 * Puts pieces of the running world into a chosen situation, lets simulated frames pass and checks
 * the state they leave behind. The RunState tests share a game whose run is already under way and
 * reach it through static members of GameLogic and GameCamera, through Shark() and through
 * PutSharkAt. Scene objects under test are built from a short YAML text by Tree and live as long
 * as that variable. Most checks follow a RunFrames or RunSeconds call, because the components do
 * their work in updates and not at the moment they are created.
 */
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "liveops/liveevents/RemoteConfigSwitch.h"
#include "run/state/FadePanel.h"
#include "run/state/IntroCinematic.h"
#include "run/state/Water.h"
#include "run/walls/BreakWallController.h"
#include "run/walls/RocksExplosion.h"
#include "support/RunningGame.h"
#include "support/Trees.h"

using RunState = RunningGame;

TEST_F(RunState, TheSeaReturnsToItsHeightAfterACaveWasEnteredTwice) {
    // Entering twice is the point: if each entry stored the current height as the one to return
    // to, the second would store -35 and the 2 would be lost.
    GameLogic::ChangeWaterHeight(2);
    App::gameLogic()->OnEnterSunkenCave(-35);
    App::gameLogic()->OnEnterSunkenCave(-35);
    RunFrames(2);
    EXPECT_EQ(RenderSettings::Current().waterHeight, -35);
    App::gameLogic()->OnExitWaterHeight();
    EXPECT_EQ(GameLogic::WaterHeight, 2);
}

TEST_F(RunState, TheCameraLeadsTheSharkAndKeepsItInView) {
    InjectInput::KeyDown(Key::LeftArrow);
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        // An ASSERT ends the test at the first frame out of view, so the printed number is when
        // the shark was lost.
        ASSERT_TRUE(GameLogic::gameCamera()->IsOnScreen2D(Shark().position())) << frame;
    }
    // The shark swims left, so a camera that leads it has the smaller x.
    EXPECT_LT(GameCamera::positionX, Shark().position().x);
    EXPECT_NEAR(GameCamera::keepAliveWorldBoundsFast.w(), GameCamera::screenWorldBoundsFast.w() * 1.7f, 0.01f);
}

TEST_F(RunState, TheCameraFramesANearBossOnly) {
    GameCamera& camera = *GameLogic::gameCamera();
    const Handle<Transform> boss = GameObject::Create("Boss")->GetTransform();
    // CheckBossCam takes squared distances: 20 away gives 400, well inside 1600, while 41 gives
    // 1681, just outside.
    for (auto [distance, state] :
         {std::pair(20.0f, GameCamera::State::distributed), {41.0f, GameCamera::State::ahead}}) {
        boss->SetPosition(Shark().position() + kRight * distance);
        camera.CheckBossCam(boss, 40 * 40, 10 * 10);
        // No frame runs between placing the boss and reading the state, so the shark has not swum
        // away from the distance under test.
        camera.ForceUpdate();
        EXPECT_EQ(camera.m_state, state);
    }
}

TEST_F(RunState, TheFogDarkensWithTheCamerasDepth) {
    PutSharkAt({240, -75, 0});
    RunFrames(3);
    // The green bytes are 156 and 86, so at this depth the fog should be near 121 of 255.
    const Color halfway = Lerp(Color::FromRgb(0x1c9bce), Color::FromRgb(0x0e5699), 0.5f);
    EXPECT_NEAR(RenderSettings::Current().fogColor.g, halfway.g, 0.01f);
    // The camera sits at a negative z and the shark at zero, so the fog starts about where the
    // shark's plane is.
    EXPECT_NEAR(RenderSettings::Current().fogStartDistance, -GameCamera::positionZ, 0.5f);
}

TEST_F(RunState, WaterOfAnySpacingFitsItsGrid) {
    // Ten by four cells of two triangles each make 240 indices whatever the spacing. With spacing
    // 4 the last vertex is at (20, 1, 13), half the width of 40 to the right; with 0 the x and z
    // extents collapse, but the counts must hold.
    for (int spacing : {4, 1, 0}) {
        const Tree water(
            Concat("MeshRenderer: {}\nWater: {NumVertsPerRow: 11, NumVertsPerCol: 5, CellSpacing: ", spacing, "}"));
        RunFrames(2);
        const MeshData& strip = water.Get<MeshRenderer>()->OwnMesh()->Geometry();
        ASSERT_EQ(strip.positions.size(), 55u);
        EXPECT_EQ(strip.positions.back(), Vector3(5 * spacing, 1, 4 * spacing - 3));
        EXPECT_EQ(strip.indices.size(), 240u);
    }
}

TEST_F(RunState, TheWaterJumpsTwoTilesToStayUnderTheCamera) {
    const float cameraX = GameLogic::gameVantorCamera()->GetTransform()->Position().x;
    // 11 vertices 4 apart make a tile of 40.
    for (auto [behind, jump] : {std::pair(48.0f, 80.0f), {-48.0f, -80.0f}, {32.0f, 0.0f}}) {
        SCOPED_TRACE(behind);
        // Water 48 behind is more than one tile away, so it moves by 80 and ends 32 ahead. At 32
        // it is still within a tile and stays.
        const Tree water(Concat("position: [", cameraX - behind,
                                ", 0, 0]\nWater: {NumVertsPerRow: 11, NumVertsPerCol: 5, CellSpacing: 4}"));
        RunFrames(2);
        EXPECT_NEAR(water.root->GetTransform()->Position().x, cameraX - behind + jump, 0.5f);
    }
}

TEST_F(RunState, TheIntroAlsoEndsForASharkBeyondItsTables) {
    App::sharkStats()->currentShark = SharkType::kraken;
    const auto intro = GameLogic::gameCamera()->GetGameObject()->AddComponent<IntroCinematic>();
    RunFrames();
    // The kraken is current only while the intro is added and runs its first frame; the rest plays
    // with the reef shark.
    App::sharkStats()->currentShark = SharkType::reef;
    EXPECT_GT(Shark().position().y, 99);
    EXPECT_EQ(GameLogic::gameVantorCamera()->fieldOfView, 15);
    // The handle turns false once the intro has removed itself, which must happen within the limit
    // of 20.
    ASSERT_TRUE(RunUntil([&] { return !intro; }, 20));
    EXPECT_TRUE(Shark().SharkCanMove());
    EXPECT_EQ(GameLogic::gameVantorCamera()->fieldOfView, 30);
}

TEST_F(RunState, AWallBreaksOnceAndGrowsBackOutOfSight) {
    // The prefab has to be registered before the tree below names it as res:Tests/Rock.
    Content::Provide("resources/Tests/Rock.yaml", "FallingRock: {}\nchildren: {Model: {model: rocks/cobble}}");
    const Tree tree(R"(
position: [4, -12, 0]
BreakWallController: {m_minSharkTypeToBreak: tiger, m_timeToRespawn: 1}
RocksExplosion: {m_rockPrefab: res:Tests/Rock, m_minRocks: 3, m_maxRocks: 4}
children: {block1: {model: rocks/boulder}})");
    RunFrames();
    BreakWallController& wall = *tree.Get<BreakWallController>();
    EXPECT_FALSE(wall.CanBeDestroyed(SharkType::hammerhead));
    EXPECT_TRUE(wall.CanBeDestroyed(SharkType::tiger));

    // Neither the second hit nor the Play below may add rocks while the first burst is still
    // falling. Exactly 3 are expected from the limits 3 and 4, so the upper limit is exclusive.
    wall.DestroyWall(kZero3);
    wall.DestroyWall(kZero3);
    RocksExplosion& burst = *tree.Get<RocksExplosion>();
    burst.Play();
    ASSERT_EQ(FindComponents<FallingRock>().size(), 3u);
    const Handle<Transform> rock = FindComponent<FallingRock>()->GetTransform();
    const float startHeight = rock->Position().y;
    // Half of 1.96 times one second squared gives the drop of 0.98.
    RunSeconds(1);
    EXPECT_NEAR(rock->Position().y, startHeight - 0.98f, 0.1f);  // a fifth of gravity, from rest
    RunSeconds(1);
    EXPECT_FALSE(FindComponent<FallingRock>());
    burst.Play();
    EXPECT_EQ(FindComponents<FallingRock>().size(), 3u) << "A burst can play again once its rocks are gone";
    // Four seconds have gone by against a respawn time of 1, yet the block stays hidden until the
    // shark is far away.
    RunSeconds(2);
    EXPECT_FALSE(tree.Get<MeshRenderer>("block1")->IsActiveAndEnabled());
    PutSharkAt({-90, -6, 0});
    RunFrames(3);
    EXPECT_TRUE(tree.Get<MeshRenderer>("block1")->IsActiveAndEnabled());
}

TEST(FadePanel, SwitchesOffOnlyWhenItHasFadedToClear) {
    const Tree tree("MeshRenderer: {}\nFadePanel: {}");
    tree.Get<FadePanel>()->FadeOut(1);
    RunSeconds(0.5);
    // Halfway through a fade of one second the alpha is one half; the tolerance leaves room for
    // the frame steps.
    EXPECT_NEAR(tree.Get<Renderer>()->ShownMaterial().MainColor().a, 0.5f, 0.02f);
    RunSeconds(1);
    EXPECT_TRUE(tree.root->ActiveSelf());
    // A duration of zero must finish within the next frame and, as it ends clear, switch the
    // object off.
    tree.Get<FadePanel>()->FadeIn(0);
    RunFrames();
    EXPECT_FALSE(tree.root->ActiveSelf());
}

TEST(RemoteConfigSwitch, RemovesItsObjectsOnlyWhenOff) {
    for (bool on : {true, false}) {
        const Tree tree(Concat("RemoteConfigSwitch: {m_key: Season", on,
                               ", m_controlledObjects: [Prize], m_defaultState: ", on ? "true" : "false",
                               "}\nchildren: {Prize: {}}"));
        RunFrames();
        EXPECT_EQ(tree.root->GetTransform()->ChildCount(), on ? 1 : 0);
    }
    EXPECT_FALSE(Tree("RemoteConfigSwitch: {m_key: SharkWeek, m_defaultState: true}").root->ActiveSelf());
}
