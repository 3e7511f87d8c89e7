/*
 * Opens the in-run map in a running game and checks what it pauses, shows, costs and leaves
 * behind. The fixture makes the map free before each test; a test of another sales rule sets the
 * flow again before it first presses the key. OpenMap returns once the app is paused, and the two
 * camera helpers then read the live map camera, so they come after it. Positions and sizes are in
 * world units, with orthographicSize as half the height of the view.
 */
#include <gmock/gmock.h>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Preparation.h"
#include "engine/scene/Scene.h"
#include "run/map/MapCameraController.h"
#include "run/map/MapGrid.h"
#include "run/map/MapManager.h"
#include "support/RunningGame.h"
#include "ui/framework/GUIRoot.h"
#include "ui/hud/UIHudManager.h"

using namespace GameProgress::BizLogic;

namespace {

class MapScenario : public RunningGame {
protected:
    void Prepare() override {
        game.GoToMainMenu();
        mGameMapFlow = EGameMapFlow::AvailableForFree;
    }
    // Stays void because ASSERT_TRUE returns from the function it stands in: a failure ends this
    // helper, not the test that called it.
    static void OpenMap() {
        UiInput::Press(Key::M);
        ASSERT_TRUE(RunUntil([] { return App::paused(); }));
        RunFrames(2);
    }
    static Camera& MapCamera() { return *MapCameraController::m_instance->GetComponent<Camera>(); }
    static Vector3 MapCentre() { return MapCamera().GetTransform()->Position(); }
};

}  // namespace

TEST_F(MapScenario, PausesTheRunAndGivesTheSharkBackAsItWas) {
    // The shark is turned left first, so that the heading check at the end can tell a restored
    // shark from one that was reset to face right.
    InjectInput::KeyDown(Key::LeftArrow);
    RunSeconds(1.5);
    InjectInput::KeyUp(Key::LeftArrow);
    RunSeconds(1.5);
    const Vector3 scale = Shark().GetTransform()->LocalScale();
    OpenMap();
    const float clock = GameLogic::GameTime;
    RunSeconds(1);
    game.Screenshot("map");
    // Compared exactly: a whole second with the map open must not move the game clock at all.
    EXPECT_EQ(GameLogic::GameTime, clock);
    EXPECT_EQ(Shark().GetTransform()->LocalScale(), Vector3(3));

    UiInput::Press(Key::M);
    RunFrames(3);
    EXPECT_FALSE(App::paused());
    EXPECT_FALSE(Scenes::Find("Map"));
    EXPECT_NEAR(Shark().GetTransform()->LocalScale().x, scale.x, 0.02f);
    EXPECT_LT(Shark().GetTransform()->Right().x, -0.5f);
    EXPECT_FALSE(Shark().cachedRigidbody()->IsKinematic());
}

// Collects plain pointers, so two equal results mean the very same mesh objects in the same order,
// not merely meshes of the same shape.
std::vector<const Mesh*> ChartMeshes() {
    std::vector<const Mesh*> meshes;
    for (const Handle<MeshRenderer>& renderer : GameObject::Find("map")->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Name() == "Chunk") meshes.push_back(renderer->SharedMesh().Get());
    }
    return meshes;
}

TEST_F(MapScenario, OpensWithItsGroundMadeDuringTheLoadAndKeptForTheNextTime) {
    std::vector<std::string> made;
    // Set before the first opening, so that work done by either opening is noted; the list has to
    // stay empty through both.
    Preparation::Watch([&](Preparation::Work work, std::string_view what) {
        made.push_back(EnumName(work) + ": " + std::string(what));
    });
    OpenMap();
    const std::vector<const Mesh*> chart = ChartMeshes();
    EXPECT_GT(chart.size(), 100u);
    UiInput::Press(Key::M);
    RunFrames(3);
    ASSERT_FALSE(Scenes::Find("Map"));
    OpenMap();
    EXPECT_EQ(ChartMeshes(), chart);
    // The watcher writes into a local vector by reference, so it must be cleared while that vector
    // is still alive.
    Preparation::Watch({});
    EXPECT_THAT(made, testing::IsEmpty());
}

TEST_F(MapScenario, PansAndZoomsWithinItsLimits) {
    OpenMap();
    EXPECT_EQ(MapCamera().orthographicSize, 175);
    const float startX = MapCentre().x;
    UiInput::Drag({700, 360}, {556, 360}, 10, UiInput::With::Finger);  // 144 of 720 pixels, which show 350 units
    // A drag to the left takes the camera to the right, by 144 * 350 / 720 = 70 units.
    EXPECT_NEAR(MapCentre().x - startX, 70, 8);

    InjectInput::KeyDown(Key::LeftArrow);
    InjectInput::KeyDown(Key::DownArrow);
    RunSeconds(4);
    EXPECT_TRUE(Approximately(ToVector2(MapCentre()), Vector2(-618, -155)));

    // The arrow keys are still held, so the camera keeps pushing into its corner during the zoom.
    // A smaller view lets its centre go nearer the edge, hence x from -618 to -875.9.
    for (int press = 0; press < 11; ++press) UiInput::Press(GamepadButton::LeftShoulder);
    RunSeconds(2);
    EXPECT_EQ(MapCamera().orthographicSize, 30);
    EXPECT_TRUE(Approximately(ToVector2(MapCentre()), Vector2(-875.9f, -369)));
    EXPECT_FLOAT_EQ(FindComponent<MapGridProjector>()->orthographicSize, 6);
}

TEST_F(MapScenario, ZoomsByTheWheelAndByAPinch) {
    OpenMap();
    InjectInput::Scroll({0, -1});
    RunFrames(3);
    EXPECT_EQ(MapCamera().orthographicSize, 155);

    // The fingers start 200 pixels apart and end 400 apart, which halves the size: 155 / 2 = 77.5.
    // The frames in between let the first distance be seen before it changes.
    InjectInput::TouchDown(0, {540, 360});
    InjectInput::TouchDown(1, {740, 360});
    RunFrames(3);
    InjectInput::TouchMove(1, {940, 360});
    RunFrames(3);
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 77.5f);
}

TEST_F(MapScenario, IsSoldOnceInTheRunWhereTheRulesAskForThat) {
    mGameMapFlow = EGameMapFlow::AvailableInGame;
    mGameMapAvailableInGameSinceGameRun = 0;
    App::sharkStats()->Currency = 1000;
    UiInput::Press(Key::M);
    RunSeconds(1);
    EXPECT_TRUE(App::paused());
    // The first press pauses the run for the offer alone; the map itself loads after the purchase.
    EXPECT_FALSE(Scenes::Find("Map"));

    game.Tap("BtnBuyItem");
    // Waits for the map's camera and not for the pause, which already holds because of the offer.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MapCameraController::m_instance); }));
    RunSeconds(1);
    EXPECT_TRUE(App::paused());
    EXPECT_EQ(App::sharkStats()->Currency, 700);
    EXPECT_TRUE(MapManager::HasBoughtMapItem("Basic Map"));

    UiInput::Press(Key::M);
    RunFrames(3);
    EXPECT_FALSE(App::paused());
}

TEST_F(MapScenario, ACloseDuringTheLoadWaitsForIt) {
    const Vector3 scale = Shark().GetTransform()->LocalScale();
    MapManager& map = *UIHudManager::Instance()->m_mapManager;
    // No frame runs between the two clicks, so the second arrives while the opening begun by the
    // first is unfinished. Afterwards everything the opening touched must be back: pause, scene,
    // input and the shark's scale.
    map.OnButtonMapClicked();
    map.OnButtonMapClicked();
    RunFrames(10);
    EXPECT_FALSE(map.m_isMapOpened);
    EXPECT_FALSE(App::paused());
    EXPECT_FALSE(Scenes::Find("Map"));
    EXPECT_TRUE(GUIRoot::Instance()->InteractableUI());
    EXPECT_NEAR(Shark().GetTransform()->LocalScale().x, scale.x, 0.02f);
}

TEST_F(MapScenario, StaysShutForAPlayerWhoMustBuyItInTheShop) {
    mGameMapFlow = EGameMapFlow::AvailableInShop;
    UiInput::Press(Key::M);
    RunFrames(10);
    EXPECT_FALSE(Scenes::Find("Map"));
}
