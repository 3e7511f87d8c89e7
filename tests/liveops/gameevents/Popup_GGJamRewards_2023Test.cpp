/*
 * Checks what the rewards popup shows for a given state of the event, and when it opens after a
 * run. The fixture prepares the input, the UI root and the event manager but leaves the popup
 * closed, so that a test can first set points, rewards and tips. Open then asks the event for the
 * popup, runs two frames and fetches it from the popup manager.
 */
#include "liveops/gameevents/Popup_GGJamRewards_2023.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/input/InputManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

// 400 points over 4 segments make 100 points a segment, with one of the four rewards for each.
constexpr std::string_view kTrack = R"({"GameEventClass": "GameEventsManager2023", "GameMode": "halloween",
  "TotalEventPointsToCollect": 400, "EventPointsSegmentGoals": 4, "HideLeftPanel": true,
  "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"],
  "Tips": {"Tokens": [{"category": 1}, {"category": 1}, {"category": 2}]}})";

/// The UI root with the Halloween event's rewards popup open.
class RewardsPopupTest : public GameEventTest {
protected:
    RewardsPopupTest() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
        GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(kTrack),
                                                                       RunningGameEventRecord("halloween1"));
        event = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
    }

    // Goes through the event's own call instead of opening the popup directly, so that path is
    // tested too. The caller asserts the handle before using it.
    Handle<Popup_GGJamRewards_2023> Open() {
        event->OpenPopupGreenGameJam();
        RunFrames(2);
        return PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards_2023>();
    }

    Ref<GameEventsManager2023> event;
};

}  // namespace

TEST_F(RewardsPopupTest, LaysAGoalAndATileOutForEachSegmentAlongTheBar) {
    // The event's state has to be in place before Open. 100 of 400 points is one whole segment,
    // which the bar shows as a fill of 0.25.
    event->TotalEventPointsCollected = 100;
    event->UnlockReward(0);
    (*event->TipsTokens())[0]->state = GameEventsManager2023::TipToken::EState::TokenFound;
    (*event->TipsTokens())[2]->state = GameEventsManager2023::TipToken::EState::TokenFound;
    const Handle<Popup_GGJamRewards_2023> popup = Open();
    ASSERT_TRUE(popup);
    const Handle<GameObject> track = Util::FindSubObject(popup->GetGameObject(), "Track");
    std::vector<float> goals;
    for (const Handle<Transform>& child : Util::GetImmediateChildren(track->GetTransform())) {
        // "Fill" is the moving part of the bar and sits beside the goals under the same parent, so
        // it is left out by name.
        if (child->GetGameObject()->ActiveSelf() && child->Name() != "Fill")
            goals.push_back(RectTransform::Require(*child)->AnchoredPosition().x);
    }
    // Goals stand at equal steps of 250: the first segment ends at 250 and the fourth at 4 x 250 =
    // 1000.
    EXPECT_EQ(goals, (std::vector<float>{250, 500, 750, 1000}));

    std::vector<Handle<BattlePassRewardView>> tiles;
    for (const Handle<BattlePassRewardView>& tile : popup->GetComponentsInChildren<BattlePassRewardView>())
        tiles.push_back(tile);
    ASSERT_EQ(tiles.size(), 4u);
    // The last tile shares its x with the last goal, so tiles and goals line up. The size check
    // above guards the index.
    EXPECT_EQ(RectTransform::Require(*tiles[3])->AnchoredPosition().x, 1000);
    EXPECT_FLOAT_EQ(Util::FindSubObject(track, "Fill")->GetTransform()->LocalScale().x, 0.25f);

    const Handle<GameObject> badge = Util::FindSubObject(popup->GetGameObject(), "Badge");
    EXPECT_TRUE(badge->ActiveSelf());
    // Two of the three tips were marked as found, which gives the 2 on the badge.
    EXPECT_EQ(Util::FindSubObject<Label>(badge, "Text")->GetText(), "2");
    EXPECT_FALSE(Util::FindSubObject(popup->GetGameObject(), "PanelLeft")->ActiveSelf());
    // The track sets HideLeftPanel, so besides hiding the left panel the right one must start at
    // offset 0 and take over its room.
    EXPECT_EQ(RectTransform::Require(*Util::FindSubObject(popup->GetGameObject(), "PanelRight"))->OffsetMin().x, 0);
    const std::vector<std::string> missions = popup->LocalizeTexts();
    EXPECT_EQ(missions[0], "救出小美人鱼");
    EXPECT_EQ(missions[3], "击败人鱼女巫");
}

// Nothing is unlocked at first, so the popup is refused. One unlocked reward opens it, and that
// same reward, still unclaimed, does not open it a second time.
TEST_F(RewardsPopupTest, OpensOnceAfterARunThatUnlockedAReward) {
    EXPECT_FALSE(GameEventsManagersController::Instance()->TryDisplayGreenGameJam());
    event->UnlockReward(0);
    EXPECT_TRUE(GameEventsManagersController::Instance()->TryDisplayGreenGameJam());
    RunFrames(2);
    EXPECT_TRUE(PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards_2023>());
    EXPECT_FALSE(GameEventsManagersController::Instance()->TryDisplayGreenGameJam());
}
