/*
 * Opens the jam's reward road and info popups through a real GUI root and checks what they draw
 * from the jam's state. Each test builds a jam, in its plain form or in the ocean form chosen by
 * "4Roviz", sets its progress, opens a popup and reads the widgets after a couple of frames. The
 * ocean road also consumes the garbage of the last run as it animates, so opening it changes the
 * jam. The last test goes the whole way from a waiting reward through a prompt to the granted
 * coins and the road.
 */
#include "liveops/jam/Popup_GGJamRewards.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/HUD_DAZGoal.h"
#include "liveops/jam/Popup_DAZInfo.h"
#include "run/input/InputManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/widgets/UIColorFX.h"

namespace {

/// The UI root and a jam of 1000 garbage; the plain jam has four segments of 2 seeds each.
class JamPopupsTest : public GameEventTest {
protected:
    JamPopupsTest() {
        // The input object and the GUI root get two frames to start before a test opens its first
        // popup.
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }
    Ref<DAZManager> Jam(std::string_view extra = "") {
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        controller.GameEventManager = nullptr;
        // Thresholds fall at 1000 / 4 = 250, 500, 750 and 1000. As the extra text follows the last
        // entry inside the object, it must start with a comma.
        controller.InitGameEventManager(Json::Parse(Concat(R"({"GameEventClass": "DAZManager", "TidTitle": "DAZ_TITLE",
                "TotalGarbageToCollect": 1000, "GarbageSegmentGoals": 4, "TokensAmountPerGoal": "2,2,2,2",
                "GoodActionsToDo": 20, "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"])",
                                                           extra, "}")),
                                        RunningGameEventRecord("jam1"));
        return controller.GameEventManager.As<DAZManager>();
    }
    static Handle<Popup_GGJamRewards> Open(const Ref<DAZManager>& jam) {
        jam->OpenPopupGreenGameJam();
        RunFrames(2);
        // The current popup is looked up by type after its first frames, so callers assert on the
        // handle before they use it.
        return PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards>();
    }
    static std::vector<Handle<Transform>> ActiveChildren(const Handle<Transform>& parent) {
        std::vector<Handle<Transform>> shown;
        for (const Handle<Transform>& child : Util::GetImmediateChildren(parent))
            if (child->GetGameObject()->ActiveSelf()) shown.push_back(child);
        return shown;
    }
};

}  // namespace

TEST_F(JamPopupsTest, ThePlainRoadShowsItsGoalsSeedsTreesAndAGivenMainReward) {
    const Ref<DAZManager> jam = Jam();
    jam->TotalGarbageCollected = 500;
    // Two paid segments go with 500 garbage at 250 each. The fields are set directly and no pickup
    // is reported, so the index has to be kept in step by hand.
    jam->mSegmentIndex = 2;
    jam->CurrentTokensAmount = 3;
    jam->GoodActionsDone = 5;
    (*jam->GetRewards())[0]->mState = DAZManager::EventReward::EState::Given;
    const Handle<Popup_GGJamRewards> popup = Open(jam);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->m_4RovizContent->ActiveSelf());
    EXPECT_FALSE(popup->m_goalPrefab);

    std::vector<float> xs;
    std::vector<bool> ticked;
    for (const Handle<HUD_DAZGoal>& goal :
         popup->m_DAZContent->GetTransform()->GetComponentsInChildren<HUD_DAZGoal>()) {
        xs.push_back(RectTransform::Require(*goal)->AnchoredPosition().x);
        ticked.push_back(goal->m_given);
    }
    // Marker k sits at 440 * k / 4 - 220. These are whole numbers, so comparing the floats exactly
    // works; the order is the one in which the markers hang under the content object.
    EXPECT_EQ(xs, (std::vector<float>{-110, 0, 110, 220}));  // a track of 440
    EXPECT_EQ(ticked, (std::vector<bool>{true, true, false, false}));
    // The fills here are scaled and not resized, so the expected values are plain fractions: 500 /
    // 1000 and 5 / 20.
    EXPECT_FLOAT_EQ(popup->m_garbagefill->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(popup->m_goodActionsFill->LocalScale().x, 0.25f);
    EXPECT_EQ(popup->m_goodActionsLabel->GetText(), "5/20");
    EXPECT_EQ(popup->m_tokensLabel->GetText(), "3");
    // The text depends on the clock, so it is checked just for being there.
    EXPECT_FALSE(popup->m_timerLabel->GetText().empty());

    // A reward already given is ticked and dimmed and its animation rests, but Play stays
    // available while garbage is left to collect.
    EXPECT_TRUE(popup->m_tick->ActiveSelf());
    EXPECT_FALSE(popup->m_rewardTween->IsPlaying());
    EXPECT_FLOAT_EQ(popup->m_colorFx->contrast(), -0.2f);
    EXPECT_FLOAT_EQ(popup->m_colorFx->brightness(), -0.2f);
    EXPECT_TRUE(popup->m_acceptButton->IsInteractable());
}

TEST_F(JamPopupsTest, TheOceanRoadFillsWithTheLastRunsGarbageOnceAndReadiesTilesOnTheWay) {
    const Ref<DAZManager> jam = Jam(R"(, "4Roviz": true)");
    jam->OnGarbageCollected(300);
    // Clears the count of the current run and keeps the total. The next 200 thus give a total of
    // 500 with 200 new, and the road should fill from 300 to 500.
    jam->ResetCurrentRunData();  // a run before
    jam->OnGarbageCollected(200);
    ASSERT_EQ(jam->mSegmentIndex, 2);
    Handle<Popup_GGJamRewards> popup = Open(jam);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->m_DAZContent->ActiveSelf());
    std::vector<std::string> values;
    for (const Handle<RectTransform>& threshold : popup->m_threshholds)
        values.push_back(Util::FindSubObject<Label>(threshold->GetGameObject(), "Value")->GetText());
    EXPECT_EQ(values, (std::vector<std::string>{"250", "500", "750", "1000"}));
    EXPECT_EQ(popup->m_progressBarFillIncrement, 200);
    EXPECT_TRUE(popup->PlayIncrement());

    // The second tile belongs to the threshold at 500. The jam has passed it already, but the tile
    // must look locked until the animated count gets there.
    const Handle<BattlePassRewardView> second = popup->m_4rovizRewardViews[1];
    bool drawnLockedOnTheWay = false;
    // Stops when the fill reports its end, or after 120 frames so that a stuck animation fails the
    // checks below instead of hanging the test.
    for (int frame = 0; frame < 120 && popup->PlayIncrement(); ++frame) {
        if (popup->mProgressGarbageCollectedOld > 300 && popup->mProgressGarbageCollectedOld < 500)
            drawnLockedOnTheWay |= Util::FindSubObject(second->GetGameObject(), "Lock")->ActiveSelf();
        RunFrames(1);
    }
    EXPECT_TRUE(drawnLockedOnTheWay);
    EXPECT_FALSE(popup->PlayIncrement());
    EXPECT_EQ(popup->mProgressGarbageCollectedOld, 500);
    EXPECT_FALSE(Util::FindSubObject(second->GetGameObject(), "Lock")->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->m_progressFill->LocalScale().x, 0.5f);
    // The run's garbage has been used up by the fill, which is why the second opening further down
    // starts at 500 with nothing to play.
    EXPECT_EQ(jam->GarbageCollectedCurrentRun, 0);
    // Captures popup by reference, so it reads whichever popup the variable holds when it is
    // called; both uses come before the variable is assigned again.
    const auto reached = [&popup](int index) {
        return Util::FindSubObject(popup->m_threshholds[index]->GetGameObject(), "ReachedGoalTreshhold")->ActiveSelf();
    };
    EXPECT_TRUE(reached(1));
    EXPECT_FALSE(reached(2));

    popup->Close(ECloseAction::PopupXButton);
    // Gives the first popup time to close, so that the lookup in Open finds the new one.
    RunSeconds(1);
    popup = Open(jam);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->PlayIncrement());
    EXPECT_EQ(popup->mProgressGarbageCollectedOld, 500);
}

TEST_F(JamPopupsTest, TheOceanRoadKeepsPlayOffOnceAllGarbageIsIn) {
    const Ref<DAZManager> jam = Jam(R"(, "4Roviz": true)");
    // The total is reached in a single pickup. With no garbage left to collect, Play is disabled,
    // unlike on the half-filled road in the test before last.
    jam->OnGarbageCollected(1000);
    const Handle<Popup_GGJamRewards> popup = Open(jam);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->m_acceptButton->IsInteractable());
}

TEST_F(JamPopupsTest, ThePlainInfoHasNoPlayAndShowsTheWorldwideTrees) {
    const Ref<DAZManager> jam = Jam(R"(, "WorldwideTotal": 200000)");
    // 50,000 of 200,000 is a quarter, which both the fill amount and the arrow's height have to
    // show.
    jam->WorldwideCount = 50000;
    PopupManager::Instance()->OpenPopup(EPopupType::DAZ_Info);
    RunFrames(2);
    const Handle<Popup_DAZInfo> info = PopupManager::Instance()->GetCurrentPopup<Popup_DAZInfo>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->m_acceptButton->ActiveSelf());
    EXPECT_FALSE(info->m_panelRight->ActiveSelf());
    EXPECT_FALSE(info->m_4RovizLayout->ActiveSelf());
    EXPECT_FALSE(info->m_vacuum->ActiveSelf());
    EXPECT_FLOAT_EQ(RectTransform::Require(*Util::FindSubObject(info->GetGameObject(), "Root"))->Width(), 1027);
    EXPECT_EQ(info->m_worldWideCounter->GetText(), "50,000");
    // A localised text, so this check holds for the language the tests run in.
    EXPECT_EQ(info->m_worldWideTitle->GetText(), "全世界玩家种下的树");
    EXPECT_FLOAT_EQ(info->m_worlWideFill->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(info->m_arrow->AnchoredPosition().y, 90);  // a quarter of a gauge of 360
}

TEST_F(JamPopupsTest, PlayInTheInfoRunsTheOpenersCloseActionThenTheRoadsPlay) {
    const Ref<DAZManager> jam = Jam(R"(, "4Roviz": true)");
    int continued = 0;
    // The callback has no owning object, so nothing but the popup's closing decides when it runs;
    // `continued` must still be in scope then.
    PopupManager::Instance()->OpenPopup(EPopupType::DAZ_Info, {kNoOwner, [&continued](ECloseAction) { ++continued; }});
    RunFrames(2);
    const Handle<Popup_DAZInfo> info = PopupManager::Instance()->GetCurrentPopup<Popup_DAZInfo>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->m_acceptButton->ActiveSelf());
    EXPECT_FALSE(info->m_dazLayout->ActiveSelf());
    info->OnButton_Play();
    // The close action is not expected at the press itself but once the popup has had time to
    // close.
    RunSeconds(1);
    EXPECT_EQ(continued, 1);
}

TEST_F(JamPopupsTest, TheUncalledPostRunDisplayOffersAReadyFirstRewardAndGrantsItOnce) {
    const Ref<DAZManager> jam = Jam();
    EXPECT_FALSE(jam->TryDisplayGreenGameJamTarvo());  // nothing ready
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());

    // A reference into the jam's own list, so the change to Given made by the accepted prompt
    // shows up here.
    DAZManager::EventReward& first = *jam->GetRewards()->front();
    first.mState = DAZManager::EventReward::EState::Ready;
    // Read before the prompt opens, so the difference below is exactly the "Coins:100" of the
    // first reward.
    const int coins = Rozu::_Instance->_SharkStats->Currency;
    EXPECT_TRUE(jam->TryDisplayGreenGameJamTarvo());
    RunFrames(2);
    const Handle<Popup_Message> prompt = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(prompt);
    // Accepting grants the reward and then brings up the road, which already draws it as ticked.
    prompt->Close(ECloseAction::AcceptButton);
    RunSeconds(1);
    EXPECT_EQ(first.mState, DAZManager::EventReward::EState::Given);
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency - coins, 100);
    const Handle<Popup_GGJamRewards> road = PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards>();
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->m_tick->ActiveSelf());

    // Given is no longer Ready, so a further call opens nothing and cannot pay a second time.
    EXPECT_FALSE(jam->TryDisplayGreenGameJamTarvo());  // given: nothing waits any more
}
