/*
 * Places the fill bar's prefab and follows it through a segment, a mission text and the end of the
 * track. The bar takes its numbers from the controller's current event and reacts to broadcasts of
 * GameTriggersManager, so the event must be in place before the bar is.
 */
#include "liveops/gameevents/HUD_DAZ2023_FillBar.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "support/Testing.h"

namespace {

/// A track of 400 points in four segments, a quarter of the first filled.
Ref<GameEventsManager2023> FourSegments() {
    const Ref<GameEventsManager2023> event = New<GameEventsManager2023>();
    // No configuration is read here, so the per-segment value has to be set by hand to agree with
    // the others: 400 / 4 = 100. The 25 points then fill a quarter.
    event->TotalEventPointsToCollect = 400;
    event->EventPointsSegmentsGoal = 4;
    event->EventPointsPerSegment = 100;
    event->TotalEventPointsCollected = 25;
    GameEventsManagersController::Instance()->GameEventManager = event;
    return event;
}

Handle<HUD_DAZ2023_FillBar> PlaceBar() {
    const Handle<GameObject> bar = Instantiate(Resources::Load<GameObject>("UIPrefabs/HUD/HUD_DAZ2023_FillBar"));
    RunFrames(1);
    // The bar may already have removed itself in that frame, so an empty handle is a valid result.
    return bar ? bar->GetComponent<HUD_DAZ2023_FillBar>() : nullptr;
}

Handle<GameObject> Child(const Handle<HUD_DAZ2023_FillBar>& bar, std::string_view path) {
    return bar->GetComponent<Transform>()->Find(path)->GetGameObject();
}

}  // namespace

TEST(HUD_DAZ2023_FillBar, FillsWithTheSegmentAndShowsAMissionUntilTheNextUpdate) {
    const Ref<GameEventsManager2023> event = FourSegments();
    const Handle<HUD_DAZ2023_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(HUD_DAZ2023_FillBar::Instance(), bar);
    const Handle<RectTransform> fill = Child(bar, "BarBox/Track/Fill")->GetComponent<RectTransform>();
    // The full track is 378 wide, so a quarter of a segment gives 94.5.
    EXPECT_FLOAT_EQ(fill->Width(), 378 * 0.25f);

    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_SHOWMISSION_TEXT,
                                               {"BATTLEPASS_POPUP_INFO_TITLE", "MUSEUM_NAME_SARDINE"});
    EXPECT_FALSE(Child(bar, "BarBox")->ActiveSelf());
    EXPECT_TRUE(Child(bar, "MissionBox")->ActiveSelf());
    EXPECT_EQ(Child(bar, "MissionBox/Text")->GetComponent<Label>()->GetText(), "沙丁鱼玩法");

    event->TotalEventPointsCollected = 100;
    // Unlocking itself tells the bar to update. The points now stand at the start of the second
    // segment, so the fill drops from full to empty.
    event->UnlockReward(0);
    EXPECT_TRUE(Child(bar, "BarBox")->ActiveSelf());
    EXPECT_FALSE(Child(bar, "MissionBox")->ActiveSelf());
    EXPECT_FLOAT_EQ(fill->Width(), 0);
    EXPECT_EQ(bar->GetCurrentSprite(), Resources::Load<Sprite>("UI/Icons/fish"));

    // Once every segment is done the bar goes for the rest of the run.
    event->mSegmentIndex = 3;
    // Index 3 is the last of the four segments, so this unlocking completes the track. The removal
    // shows after a frame, and both handles then turn empty.
    event->UnlockReward(3);
    RunFrames(1);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(HUD_DAZ2023_FillBar::Instance());
    // The removed bar had been listening, and a late message must not reach it.
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_UPDATE_GAME_EVENT_UI);
}

TEST(HUD_DAZ2023_FillBar, IsNotPlacedOnceTheStoryHasEnded) {
    FourSegments();
    // The end can be activated without any story having been read.
    GameTriggersManager::Instance()->ActivateGameEvent(GameTriggersManager::ID_END_OF_TRIGGERS);
    const Handle<HUD_DAZ2023_FillBar> bar = PlaceBar();
    RunFrames(1);
    EXPECT_FALSE(bar);
}
