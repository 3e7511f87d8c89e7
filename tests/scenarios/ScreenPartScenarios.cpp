/*
 * Scenario tests that put single widgets and popups into a given state, let game time pass, and
 * compare what they then show with expected values. The level bar and the mission pager are built
 * bare on objects created by the test, while the others start a Game and go to its title or main
 * menu first. There, input arrives as taps on named buttons or as injected keys and accelerations.
 * Since widgets react over frames, a wait usually stands between an action and its check.
 */
#include "app/progress/BizLogic.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Data.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/cloudsave/Popup_CloudSaveLogin.h"
#include "frontend/equip/Popup_ShowControlsOrCalibration.h"
#include "frontend/missions/MissionScroll.h"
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
    // Five segments stand for up to ten levels: the first five levels turn them from d to h, and
    // further ones turn them from h to m, again from the first. Level 7 is 5 + 2, so two segments
    // show m and three remain h.
    for (const auto& [level, expected] : {std::pair{0, "ddddd"}, {3, "hhhdd"}, {7, "mmhhh"}}) {
        bar->setProgress(level);
        std::string shown;
        for (const auto& segment : bar->segments) {
            // Any colour besides m and h counts as d, so an unexpected third colour would pass for
            // an unlit segment.
            shown += segment->GetColor() == Bar::m ? 'm' : segment->GetColor() == Bar::h ? 'h' : 'd';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(ControlsScenario, TheFirstJamRunWithAGamepadShowsTheOrdinaryLayer) {
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToTitle();
    InputManager::Instance()->mHasGamePadConnected = true;
    // The event manager and the playing flag must be in place before SetupControls runs, so that
    // the popup is set up as during a jam.
    GameEventsManagersController::Instance()->GameEventManager = New<DAZManager>();
    GameEventsManagersController::Instance()->IsPlayingGameEvent = true;
    PopupManager::Instance()
        ->OpenPopup<Popup_ShowControlsOrCalibration>(EPopupType::ShowControlsOrCalibration)
        ->SetupControls();
    EXPECT_TRUE(UiInput::Find("Console/Generic_Controller"));
    EXPECT_TRUE(GameProgress::BizLogic::ControlsDAZShown);
}

TEST(ControlsScenario, CalibrationNeedsTwoLevelSecondsInARow) {
    // Both readings are about one unit long, so they differ in direction and hardly in strength.
    constexpr Vector3 kLevel{0, -0.6f, -0.8f}, kTilted{0.7f, -0.4f, -0.6f};
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToMainMenu();
    InjectInput::Acceleration(kLevel);
    RunSeconds(1);
    InputManager::Instance()->SetTiltEnabled(true);
    const auto popup =
        PopupManager::Instance()->OpenPopup<Popup_ShowControlsOrCalibration>(EPopupType::ShowControlsOrCalibration);
    popup->SetupCalibrate();
    RunSeconds(2);  // the readings are smoothed
    game.Tap("ButtonCalibrate");
    // This stretch of 1.5 seconds and the later one of 1.8 add up to more than two, yet neither is
    // long enough alone. The popup still being open after the second shows that the tilt between
    // them restarted the count.
    RunSeconds(1.5);
    InjectInput::Acceleration(kTilted);
    RunSeconds(1);
    InjectInput::Acceleration(kLevel);
    RunSeconds(1.8);
    EXPECT_TRUE(popup);
    // The handle turns false once the popup is gone.
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 1));
}

TEST(OptionsScenario, TiltIsNotOfferedWithoutASensorAndTheArrowsScrollTheCredits) {
    Game game;
    game.GoToMainMenu();
    game.Tap("BtnOptions");
    RunSeconds(0.5);
    EXPECT_FALSE(UiInput::Find("BtnTilt"));
    game.Tap("BtnMore");
    RunSeconds(0.5);
    game.Tap("TabCredits");
    RunSeconds(0.5);
    const auto list = PopupManager::Instance()->GetCurrentPopup()->GetComponentInChildren<ScrollView>();
    // On this scale 0 is the end that the up arrow scrolls to and 1 the end for the down arrow.
    // Holding a key for three seconds is meant to reach that end.
    for (const auto& [key, position] : {std::pair{Key::UpArrow, 0.f}, {Key::DownArrow, 1.f}}) {
        InjectInput::KeyDown(key);
        RunSeconds(3);
        EXPECT_NEAR(list->VerticalNormalizedPosition(), position, 0.01f);
        // Without the release, the up arrow would still be held while the down arrow is tested.
        InjectInput::KeyUp(key);
    }
}

TEST(PopupsWithoutAButton, OpenAndAnswer) {
    Game game;
    game.GoToMainMenu();
    const auto popups = PopupManager::Instance();
    std::optional<ECloseAction> answer;
    const UIPopup::CloseCallback note{kNoOwner, [&answer](ECloseAction action) { answer = action; }};
    // Gives the action with which the tap closed the popup, or nothing if no close was reported
    // within half a second. The reset keeps an earlier popup's answer from being taken for this
    // one.
    const auto choose = [&](std::string_view button) {
        answer.reset();
        game.Tap(button);
        RunSeconds(0.5);
        return answer;
    };

    const auto login = popups->OpenPopup<Popup_CloudSaveLogin>(EPopupType::CloudSaveLogin, note);
    login->SetCloudIconState(Popup_CloudSaveLogin::ECloudIconState::synchronizing);
    EXPECT_FALSE(UiInput::Find("PopupContent/Busy"));
    // The synchronizing state alone does not bring up the busy sign; it appears once the message
    // is empty too.
    login->SetMessage({});
    EXPECT_TRUE(UiInput::Find("PopupContent/Busy"));
    // A button with its own callback leaves the popup open, so the same popup can be given a plain
    // button next, which closes it as accepted.
    login->SetButton("FE_POPUP_CONFIRM", [] {});
    EXPECT_FALSE(choose("BtnOk"));
    login->SetButton("FE_POPUP_CONFIRM");
    EXPECT_EQ(choose("BtnOk"), ECloseAction::AcceptButton);

    popups->OpenPopup(EPopupType::CloudSavePlatformSelection, note);
    EXPECT_EQ(choose("BtnApple"), ECloseAction::CancelButton);

    popups->OpenPopup(EPopupType::LanguageSelection, note);
    EXPECT_FALSE(choose("Simplified Chinese")) << "it is the current language";
    EXPECT_TRUE(choose("CloseButton"));

    popups->OpenPopup(EPopupType::Options_Support, note);
    RunSeconds(0.5);
    EXPECT_TRUE(UiInput::Find("PopupContent/Version"));
    EXPECT_FALSE(UiInput::Find("PopupContent/Cloud"));
    EXPECT_TRUE(choose("CloseButton"));
}

TEST(MissionPages, SevenRowsMakeThreePages) {
    // Rows are 90 high with gaps of 10, so one starts every 100. At three rows a page, seven rows
    // need three pages, and the last begins at row G, 6 x 100 = 600 down, even though only that
    // row is left to show.
    const auto screen = GameObject::Create("Screen");
    const Handle<GameObject> pager = BuildChild(*screen, "Pager",
                                                Data::Parse(R"(
RectTransform: {size: 400}
MissionScroll: {m_scrollContent: Rows, m_dotsContainer: Dots, m_dotTemplate: Dot}
children:
  Rows:
    RectTransform: {size: [400, 800]}
    ColumnLayout: {spacing: 10}
    children: {A: {RectTransform: {size: 90}}, B: {RectTransform: {size: 90}}, C: {RectTransform: {size: 90}},
               D: {RectTransform: {size: 90}}, E: {RectTransform: {size: 90}}, F: {RectTransform: {size: 90}},
               G: {RectTransform: {size: 90}}}
  Dots: {RectTransform: {}, children: {Dot: {RectTransform: {}, Image: {}}}}
)",
                                                            "test"));
    RunFrames(2);
    pager->GetComponent<MissionScroll>()->SetSelectedIdx(2);
    RunSeconds(0.3);
    EXPECT_NEAR(RectTransform::Require(*pager->GetTransform()->FindDescendant("Rows"))->AnchoredPosition().y, 600, 0.1);
    // The tree holds a single dot as template, so a string of three also proves that the pager
    // made the others. White marks the selected page.
    std::string dots;
    for (const auto& dot : pager->GetComponentsInChildren<Image>())
        dots += dot->GetColor() == Color::kWhite ? 'o' : '.';
    EXPECT_EQ(dots, "..o");
}

}  // namespace
