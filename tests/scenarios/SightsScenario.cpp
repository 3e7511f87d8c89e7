/*
 * Shoots one picture for each row of a table of places and checks that something edible is in the
 * camera's view there. Prepare sets the clock and the shark before the run; the test body then
 * moves the shark, lets the scene settle and takes the screenshot.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/DateTime.h"
#include "engine/input/InjectInput.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "run/eating/Edible.h"
#include "support/RunningGame.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

/// One of the pictures in docs/screenshots, which GULPY_SCREENSHOTS takes anew.
struct Sight {
    const char* name;
    SharkType shark;
    int hour;
    Vector3 place;
    const char* near = nullptr;  // an object that `place` is counted from
};

const Sight kSights[] = {
    {"shallows", SharkType::reef, 12, {-116, -3.2f, 0}},
    {"surface", SharkType::hammerhead, 12, {-3, -1.9f, 0}, "SP_FishingBoat2"},
    {"reef", SharkType::mako, 12, {140, -18, 0}},
    {"cave", SharkType::tiger, 12, {-108, -142, 0}},
    {"trench", SharkType::megalodon, 12, {520, -294.5f, 0}},
    {"night", SharkType::greatWhite, 22, {-306, -1.6f, 0}},
};

class SightsScenario : public RunningGame, public testing::WithParamInterface<Sight> {
    void Prepare() override {
        // The offset makes the local hour match the row at whatever time the test runs: at 15 UTC,
        // hour 12 gives -3 and hour 22 gives +7.
        TimeZone::SetFixed(TimeSpan::FromHours(GetParam().hour - DateTime::UtcNow().Hour()));
        game.GoToMainMenu();
        Rozu::_Instance->_SharkStats->UnlockAllSharks();
        UIMenu_Main::Current()->CurrentShark = GetParam().shark;
    }
};

}  // namespace

TEST_P(SightsScenario, HasLifeInView) {
    const Sight& sight = GetParam();
    Shark().IsGodMode = true;
    RunSeconds(3);  // the camera closes in
    // With `near` set, `place` is an offset: the surface row puts the shark 3 less in x and 1.9
    // lower than SP_FishingBoat2.
    PutSharkAt(sight.place + (sight.near ? GameObject::Find(sight.near)->GetTransform()->Position() : kZero3));
    RunSeconds(2);
    InjectInput::KeyDown(Key::RightArrow);
    RunSeconds(0.15);
    UIHudManager::ScreenMessage()->DesactivateAllTexts();
    game.Screenshot(std::string("ocean-") + sight.name);
    EXPECT_TRUE(std::ranges::any_of(FindComponents<Edible>(), [](const Handle<Edible>& edible) {
        return GameCamera::screenWorldBoundsFast.Contains(edible->position());
    }));
}

// The row's name ends the test's name, so gtest needs it unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Ocean, SightsScenario, testing::ValuesIn(kSights),
                         [](const auto& each) { return each.param.name; });
