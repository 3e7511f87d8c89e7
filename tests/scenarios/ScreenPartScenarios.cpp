#include "app/progress/BizLogic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/equip/Popup_ShowControlsOrCalibration.h"
#include "liveops/jam/DAZManager.h"
#include "regional/store/EvolveAttributes.h"
#include "run/input/InputManager.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"

namespace {

TEST(LevelBar, LightsItsSegmentsTwiceOver) {
    using Bar = QRVEvolveAttribute;
    const Handle<Bar> bar =
        EvolveAttributes::createOn(GameObject::Create<RectTransform>("Panel")->GetTransform())->bite;
    for (const auto& [level, expected] : {std::pair{0, "ddddd"}, {3, "hhhdd"}, {7, "mmhhh"}}) {
        bar->setProgress(level);
        std::string shown;
        for (const auto& segment : bar->segments) {
            shown += segment->GetColor() == Bar::m ? 'm' : segment->GetColor() == Bar::h ? 'h' : 'd';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(ControlsScenario, TheFirstJamRunWithAGamepadShowsTheOrdinaryLayer) {
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToTitle();
    InputManager::Instance()->mHasGamePadConnected = true;
    GameEventsManagersController::Instance()->GameEventManager = New<DAZManager>();
    GameEventsManagersController::Instance()->IsPlayingGameEvent = true;
    PopupManager::Instance()
        ->OpenPopup<Popup_ShowControlsOrCalibration>(EPopupType::ShowControlsOrCalibration)
        ->SetupControls();
    EXPECT_TRUE(UiInput::Find("Console/Generic_Controller"));
    EXPECT_TRUE(GameProgress::BizLogic::ControlsDAZShown);
}

}  // namespace
