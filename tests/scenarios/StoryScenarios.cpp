/*
 * Plays two stories mission by mission, mostly by placing the shark and calling the hit and bite
 * code directly instead of steering. PlayStory enters a story's world, MissionCreature finds what
 * the current mission brought, and LeadHome, Devour, Ram or BeatTheWitch completes it. The tests
 * wait for StoryStep to move on before they look at a reward or seek the next creature, since both
 * depend on the mission being over. Later sessions set up the same config and record id again to
 * check that progress, rewards and claims have lasted.
 */
#include <gtest/gtest.h>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/bosses/AIMermaidWitch.h"
#include "liveops/gameevents/AIFishermanBoss.h"
#include "liveops/gameevents/AIManta.h"
#include "liveops/gameevents/DAZ2023SpawnersController.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/gameevents/HUD_DAZ2023_FillBar.h"
#include "liveops/gameevents/NetHitsCounter.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/GameEventRecords.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudRadar.h"

// The scripted stories played in the running game: a story's record starts it, the main menu's button opens its
// rewards, and its Play brings the shark to the story's world, where each mission's spawn point is switched on.

namespace story_scenarios {

using Reward = GameEventsManager2023::Reward;

// Looked up anew on each call, because every session sets up its own manager. Tests assert that it
// is there before they reach through it.
Ref<GameEventsManager2023> Story() {
    return GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
}

// A missing trigger gives a fallback instead of throwing, so that waits can poll this before the
// story has a step.
std::string StoryStep() { return GameTriggersManager::Instance()->GetCurrentGameTriggerSku().value_or(""); }

Tarvo::Player& TheShark() { return *GameLogic::player(); }

/// Puts the shark at a place, still and fed, with the camera on it: a story takes longer than a hungry shark lives.
void BringSharkTo(Vector3 at) {
    TheShark().SetHealthPower(TheShark().healthPowerMax());
    TheShark().GetTransform()->SetPosition(at);
    // Without this the shark would keep its old speed and drift away from the place it was just
    // put.
    TheShark().cachedRigidbody()->SetVelocity(kZero3);
    GameLogic::gameCamera()->Snap();
}

/// The one creature of this kind that the current mission's spawn point has brought, once the shark waits beside it.
template <class T>
Handle<T> MissionCreature(
    Game& game, std::string_view what, const std::function<bool(T&)>& wanted = [](T&) { return true; }) {
    // Set from inside the polled lambda below, and empty until a creature matches.
    Handle<T> found;
    game.WaitUntil(what, [&] {
        const Handle<GameObject> point = DAZ2023SpawnersController::Instance()->CurrentActiveSpawner();
        // The mission's point may not be switched on yet; the wait then simply polls again.
        if (!point) return false;
        // Repeated on every poll, which keeps the shark fed and 8 units to the left of the point
        // however long the creature takes to appear.
        BringSharkTo(point->GetTransform()->Position() + Vector3(-8, 0, 0));
        for (const Handle<T>& one : FindComponents<T>()) {
            // The 12 units tie the creature to this mission's point, as others of its type may
            // live elsewhere in the world. If several match, the last one found is kept.
            if (wanted(*one) && Distance(one->GetTransform()->Position(), point->GetTransform()->Position()) < 12)
                found = one;
        }
        return static_cast<bool>(found);
    });
    return found;
}

/// The shark comes to the lost friend, which follows it, then leads it into the safe area.
void LeadHome(Game& game, const Handle<AIManta>& friendly) {
    BringSharkTo(friendly->GetTransform()->Position() + Vector3(-3, 0, 0));
    // The friend has to be following before the shark is moved to the area, or it would be left
    // where it was found.
    game.WaitUntil("the friend to follow", [&] { return friendly->state() == AIManta::State::FollowPlayer; });
    const Handle<GameObject> area = GameObject::Find("SafeMantaArea");
    // A failed ASSERT returns from this helper only; the calling test goes on and fails at its
    // next wait.
    ASSERT_TRUE(area);
    game.WaitUntil("the friend in the safe area", [&] {
        // The shark is put back in the area on every poll, so the friend keeps a fixed goal to
        // swim to until its own state says it has arrived.
        BringSharkTo(area->GetTransform()->Position());
        return friendly->state() == AIManta::State::InSafeZone;
    });
}

/// Takes a creature as the shark's bite would.
void Devour(const Handle<Component>& prey) {
    // The bite is given this accumulator to report to, and ProcessKills then works through it, so
    // the order of the three calls matters. The prey needs an Edible on its own object.
    const auto kills = New<KillAccumulator>(prey->GetTransform()->Position(), 0.0f, true);
    prey->GetComponent<Edible>()->OnBitten(TheShark().eater(), Edible::KillStyle::instagibs, kills);
    kills->ProcessKills(true);
    RunFrames(2);
}

/// A head-on ram of the shark at a part of the boat, as soon as the part takes one.
void Ram(Game& game, const std::function<void()>& ram, const std::function<int()>& hits) {
    // A part may refuse a ram for a while, so the ram is repeated until the count rises above this
    // value. The wait ends at the first rise, which makes one call worth one hit.
    const int before = hits();
    game.WaitUntil("a ram that counts", [&] {
        TheShark().SetHealthPower(TheShark().healthPowerMax());
        ram();
        return hits() > before;
    });
}

// True between earning a reward and claiming it; a claimed one is Given and no longer counts as
// ready.
bool RewardReady(int index) { return Story()->GetRewards()[index]->mState == Reward::EState::Ready; }

/// After a first run, starts a story from its record, opens its rewards from the main menu and plays.
void PlayStory(Game& game, const char* config, const char* id) {
    BattlePassManager::Instance()->mEnabled = false;  // its rewards would come first after each run
    game.StartRun();
    game.EndRun();
    game.LeaveResults();
    game.GoToMainMenu();
    // Set up while the main menu is showing, because that is where the story's button is then
    // waited for.
    GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(config), RunningGameEventRecord(id));
    RunSeconds(1);
    game.WaitUntil("the story's button", [] { return UiInput::CanReach("BtnGameEvent"); });
    // Its record names no icon: the button shows none rather than a bare square.
    EXPECT_FALSE(
        UiInput::Find("BtnGameEvent")->GetTransform()->Find("Body/Face/Icon")->GetComponent<Image>()->Enabled());
    game.Tap("BtnGameEvent");
    game.WaitUntil("the story's rewards", [] { return PopupManager::Instance()->IsPopupShowing(); });
    RunSeconds(1);
    game.Tap("BtnPlay");
    game.WaitFor(Game::State::InGame);
    // These asserts end PlayStory but not its caller. They come after the world has loaded, since
    // the spawners' controller belongs to it.
    ASSERT_TRUE(GameEventsManagersController::Instance()->IsPlayingGameEvent);
    ASSERT_TRUE(Story());
    ASSERT_TRUE(DAZ2023SpawnersController::Instance()) << "the story's missions are in its world";
}

// Four rewards for four missions: the test expects reward 0 once SaveMantaRay1 is done, and so on
// up to reward 3 after KillBoss2.
constexpr const char* kMantaRescue = R"({
    "GameEventClass": "GameEventsManager2023", "GameMode": "daz23_mode", "TidTitle": "GGJ23_INFO_TITLE",
    "WorldToLoad": "World_MantaBay", "GameEventHUD": "HUD_MantaRescue_FillBar", "TotalEventPointsToCollect": 400,
    "EventPointsSegmentGoals": 4, "GameTriggers": "MantaRescue", "FirstGameTrigger": "Intro",
    "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"],
    "Tips": {"Tokens": [{"category": 1, "title": "GGJ23_TIP_MANTA_TITLE", "text": "GGJ23_TIP_MANTA_TEXT", "reward": "Coins:50"},
                        {"category": 3, "title": "GGJ23_TIP_NET_TITLE", "text": "GGJ23_TIP_NET_TEXT", "reward": "Gems:2"},
                        {"category": 2, "title": "GGJ23_TIP_REEF_TITLE", "text": "GGJ23_TIP_REEF_TEXT", "reward": "Coins:50"}]}})";

// Names no WorldToLoad, unlike the manta story. Its first reward pays 100 coins and its first tip
// 50, the sums that the claims in the second session are checked against.
constexpr const char* kHalloween = R"({
    "GameEventClass": "GameEventsManager2023", "GameMode": "halloween", "TidTitle": "GGJ23_HALLOWEEN_INFO_TITLE",
    "GameEventHUD": "HUD_DAZ2023_FillBar", "TotalEventPointsToCollect": 400, "EventPointsSegmentGoals": 4,
    "GameTriggers": "Halloween", "FirstGameTrigger": "Intro", "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"],
    "Tips": {"Tokens": [{"category": 4, "title": "HALLOWEEN_TIP_LANTERN_TITLE", "text": "HALLOWEEN_TIP_LANTERN_TEXT", "reward": "Coins:50"},
                        {"category": 1, "title": "GGJ23_TIP_MANTA_TITLE", "text": "GGJ23_TIP_MANTA_TEXT", "reward": "Gems:2"},
                        {"category": 2, "title": "GGJ23_TIP_REEF_TITLE", "text": "GGJ23_TIP_REEF_TEXT", "reward": "Coins:50"}]}})";

/// Taps away the picture of a reward that a tile or a tip brings up over its popup, which pays it.
void CloseTheRewardShown() {
    // Returns quietly if no picture comes up within 3 seconds, so it can also follow a tap that is
    // expected to pay nothing.
    if (!RunUntil([] { return static_cast<bool>(FindComponent<InterstitialRewards>()); }, 3)) return;
    UiInput::TapAt(UiInput::CenterOf("BtnTips"));  // anywhere goes on
    RunSeconds(1);
}

// A reference to the live balance: copy it into an int to keep the value from before a claim.
int& StoryCoins() { return Rozu::_Instance->_SharkStats->Currency; }

using TokenState = GameEventsManager2023::TipToken::EState;

TokenState TipState(int index) { return (*Story()->TipsTokens())[index]->state; }

/// The witch of the current mission takes four hits of the shark's weapons, each stunning her behind her aura; the
/// last one gives her to the shark. Her aura hurts only what touches her: a crate knocking on it leaves the shark as it
/// was.
void BeatTheWitch(Game& game) {
    const Handle<AIMermaidWitch> witch = MissionCreature<AIMermaidWitch>(game, "the witch");
    // The run is paused while she speaks, so hits can start only once the dialog has closed and
    // the pause is over.
    game.WaitUntil("her words to end", [] { return FindComponents<DialogView>().empty() && !App::paused(); });
    EXPECT_EQ(Util::FindSubObject<Label>(witch->GetGameObject(), "Title")->GetText(), "人鱼女巫");
    for (int hit = 1; hit <= 4; ++hit) {
        // Remembers a hit that landed. Without it, a poll after the successful one could strike
        // her again and upset the count for this round.
        bool struck = false;
        game.WaitUntil("the witch open to hit " + std::to_string(hit), [&] {
            TheShark().SetHealthPower(TheShark().healthPowerMax());
            // Skipped while she is still stunned by the hit before; OnHitDone tells whether this
            // one was taken.
            if (!struck && witch->state() != AI::State::stunned) struck = witch->OnHitDone();
            return struck;
        });
        // Runs 3, 2, 1, 0 over the four hits.
        EXPECT_EQ(witch->HealthPoints(), 4 - hit) << "hit " << hit;
        // The aura is examined once, after the first hit; the other rounds only strike.
        if (hit != 1) continue;
        game.WaitUntil("her aura", [&] {
            TheShark().SetHealthPower(TheShark().healthPowerMax());
            return witch->AuraShown();
        });
        const Handle<GameObject> crate = GameObject::Create("Crate");
        // Without gravity the crate keeps its speed: 20 units a second for 0.3 seconds is 6 units,
        // enough to cover the 4.5 between it and her.
        crate->AddComponent<RigidBody>()->SetUseGravity(false);
        crate->AddComponent<BoxCollider>();
        crate->GetTransform()->SetPosition(witch->GetTransform()->Position() + Vector3(0, 4.5f, 0));
        crate->GetComponent<RigidBody>()->SetVelocity({0, -20, 0});
        // The shark loses health all the time by itself. With the drain at zero the health can be
        // compared for exact equality, and a later loss can come only from the aura. The old value
        // is kept to be put back at the end of the round.
        const float drain = std::exchange(TheShark().m_healthDrainPerSecond, 0.0f);
        const float health = TheShark().healthPower();
        RunSeconds(0.3);
        EXPECT_EQ(TheShark().healthPower(), health) << "a crate on her aura, the shark far off";
        // Removed before the shark's turn, so that the crate plays no part in it.
        Destroy(crate);
        BringSharkTo(witch->GetTransform()->Position() + Vector3(-4, 0, 0));
        // Read after BringSharkTo, which has just filled the health up.
        const float before = TheShark().healthPower();
        InjectInput::KeyDown(Key::RightArrow);
        (void)RunUntil([&] { return TheShark().healthPower() < before; }, 1.5);
        // The key is released before the check, and the wait's result is ignored, so a failure
        // here doesn't leave the shark swimming right.
        InjectInput::KeyUp(Key::RightArrow);
        EXPECT_LT(TheShark().healthPower(), before) << "the shark swims into her aura";
        TheShark().m_healthDrainPerSecond = drain;
    }
    game.Screenshot("halloween-witch-beaten");
    game.WaitUntil("the witch gone", [&] { return !witch; });  // the last hit gives her to the shark
}

}  // namespace story_scenarios

using namespace story_scenarios;

TEST(MantaRescueScenario, TwoMantasAreLedHomeThenTheDiverAndTheFishermanAreBeaten) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        PlayStory(game, kMantaRescue, "mantarescue1");
        game.WaitUntil("the story's intro", [] { return !FindComponents<DialogView>().empty(); });
        game.Screenshot("manta-rescue-intro");
        game.WaitUntil("the first mission", [] { return StoryStep() == "SaveMantaRay1"; });
        game.WaitUntil("the event's bar", [] { return static_cast<bool>(HUD_DAZ2023_FillBar::Instance()); });

        const Handle<AIManta> calf = MissionCreature<AIManta>(game, "the lost calf");
        EXPECT_EQ(calf->m_mantaID, "mantaRay1");
        game.Screenshot("manta-rescue-calf");
        LeadHome(game, calf);
        game.WaitUntil("the second mission", [] { return StoryStep() == "SaveMantaRay2"; });
        EXPECT_TRUE(RewardReady(0));
        // One mission must open one reward, not the next one as well.
        EXPECT_FALSE(RewardReady(1));

        const Handle<AIManta> mother = MissionCreature<AIManta>(game, "the lost mother");
        EXPECT_EQ(mother->m_mantaID, "mantaRay2");
        LeadHome(game, mother);
        game.WaitUntil("the diver's mission", [] { return StoryStep() == "KillBoss1"; });
        EXPECT_TRUE(RewardReady(1));

        const Handle<Edible> diver = MissionCreature<Edible>(game, "the poachers' diver",
                                                             [](Edible& one) { return one.TypeID() == "evilDiver"; });
        game.Screenshot("manta-rescue-diver");
        Devour(diver);
        game.WaitUntil("the boat's mission", [] { return StoryStep() == "KillBoss2"; });
        EXPECT_TRUE(RewardReady(2));

        // The boat: five rams burst the net, which frees the calves in it; five more break the boat.
        const Handle<EnemyHitsCounter> boat = MissionCreature<EnemyHitsCounter>(game, "the poachers' boat");
        const Handle<NetHitsCounter> net = boat->GetComponentInChildren<NetHitsCounter>();
        // Fetched while he is still aboard. The handle has to outlive the boat, which is gone by
        // the time he is devoured.
        const Handle<AIFishermanBoss> fisherman = boat->GetComponentInChildren<AIFishermanBoss>();
        ASSERT_TRUE(net && fisherman);
        game.Screenshot("manta-rescue-boat");
        for (int ram = 1; ram <= 5; ++ram) {
            Ram(game, [&] { net->TakeHit(net->GetTransform()->Position()); }, [&] { return net->CurrentHits(); });
            // Checked after the fifth ram too: the boat stays shut until the net has really gone,
            // which the next two waits look for.
            EXPECT_FALSE(boat->CanBeHit()) << "the boat waits behind its net, ram " << ram;
        }
        game.WaitUntil("the net to go", [&] { return !net; });
        game.WaitUntil("the boat open to rams", [&] { return boat->CanBeHit(); });
        for (int ram = 1; ram <= 5; ++ram) {
            // The last ram can destroy the boat, and its handle then turns false. Reading 5 in
            // that case is above the 4 counted before, so the wait still ends.
            Ram(
                game, [&] { boat->TakeHit(boat->GetTransform()->Position()); },
                [&] { return boat ? boat->HitsDone() : 5; });
        }
        game.WaitUntil("the fisherman in the water", [&] {
            // The shark is kept fed during the wait, which has no fixed length.
            TheShark().SetHealthPower(TheShark().healthPowerMax());
            return fisherman->state() == AI::State::wander;
        });
        game.Screenshot("manta-rescue-fisherman");
        EXPECT_FALSE(boat) << "broken";
        Devour(fisherman);
        game.WaitUntil("the story's end", [] { return StoryStep() == "EndOfTriggers"; });
        EXPECT_TRUE(RewardReady(3));
        game.EndRun();
        game.LeaveResults();
    });
    // The story's place and rewards outlast a restart.
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        // The same config and id as in the first session, so the story finds its saved state
        // instead of starting over.
        GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(kMantaRescue),
                                                                       RunningGameEventRecord("mantarescue1"));
        ASSERT_TRUE(Story());
        EXPECT_EQ(StoryStep(), "EndOfTriggers");
        for (int index = 0; index < 4; ++index) EXPECT_TRUE(RewardReady(index)) << index;
    });
}

TEST(HalloweenScenario, TheMermaidsAreLedHomeATipIsClaimedAndTheWitchIsBeatenTwiceAcrossAQuit) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        PlayStory(game, kHalloween, "halloween1");
        game.WaitUntil("the story's intro", [] { return !FindComponents<DialogView>().empty(); });
        EXPECT_TRUE(App::paused()) << "the run waits while the dialog shows";
        game.Screenshot("halloween-intro");
        game.WaitUntil("the first mission", [] { return StoryStep() == "SaveMermaid1"; });
        const Handle<GameObject> point = DAZ2023SpawnersController::Instance()->CurrentActiveSpawner();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->Name(), "Mermaid1A") << "the farther of her two places";

        const Handle<AIManta> mermaid = MissionCreature<AIManta>(game, "the lost mermaid");
        BringSharkTo(mermaid->GetTransform()->Position() + Vector3(-3, 0, 0));
        game.WaitUntil("the mermaid to follow", [&] { return mermaid->state() == AIManta::State::FollowPlayer; });
        // Gives the radar time to react to the mermaid's new state.
        RunFrames(2);
        const std::vector<Handle<UIHudRadar>> radars = FindComponents<UIHudRadar>();
        EXPECT_TRUE(std::ranges::any_of(radars, [](const Handle<UIHudRadar>& radar) {
            return radar->GetGameObject()->ActiveInHierarchy();
        })) << "the radar points the way home";
        LeadHome(game, mermaid);
        game.WaitUntil("the second mission", [] { return StoryStep() == "SaveMermaid2"; });
        EXPECT_TRUE(RewardReady(0));

        // A tip token on the way, eaten.
        const Handle<GameObject> tip = GameObject::Find("Tip0");
        ASSERT_TRUE(tip);
        Handle<Edible> token;
        game.WaitUntil("a tip token", [&] {
            BringSharkTo(tip->GetTransform()->Position() + Vector3(-6, 0, 0));
            for (const Handle<Edible>& one : FindComponents<Edible>()) {
                if (one->TypeID() == "tipToken" &&
                    Distance(one->GetTransform()->Position(), tip->GetTransform()->Position()) < 3)
                    token = one;
            }
            return static_cast<bool>(token);
        });
        Devour(token);
        // Eating the token only marks the tip as found; its coins are paid when it is claimed in
        // the next session.
        EXPECT_EQ(TipState(0), TokenState::TokenFound);
        game.Screenshot("halloween-token-eaten");
        game.EndRun();
        game.LeaveResults();
    });  // quit in the middle of the story
    Game::Session([] {
        Game game;
        // Switched off again in each session, as the flag is set on that session's own manager.
        BattlePassManager::Instance()->mEnabled = false;
        game.GoToMainMenu();
        GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(kHalloween),
                                                                       RunningGameEventRecord("halloween1"));
        ASSERT_TRUE(Story());
        EXPECT_EQ(StoryStep(), "SaveMermaid2") << "the story goes on where it was";
        EXPECT_TRUE(RewardReady(0));
        EXPECT_EQ(TipState(0), TokenState::TokenFound);

        game.WaitUntil("the story's button", [] { return UiInput::CanReach("BtnGameEvent"); });
        game.Tap("BtnGameEvent");
        game.WaitUntil("the story's rewards", [] { return PopupManager::Instance()->IsPopupShowing(); });
        RunSeconds(1);
        // The mermaid's tile pays once.
        std::vector<Handle<BattlePassRewardView>> tiles;
        for (const Handle<BattlePassRewardView>& tile : FindComponents<BattlePassRewardView>()) tiles.push_back(tile);
        ASSERT_EQ(tiles.size(), 4u);
        // The search promises no order, so the tiles are sorted from left to right; tiles[0] is
        // then the mermaid's reward.
        std::ranges::sort(tiles, {}, [](const Handle<BattlePassRewardView>& tile) {
            return RectTransform::Require(*tile)->AnchoredPosition().x;  // along the track
        });
        // The balance before any claim. Both sums below are counted from it: 100 after the tile,
        // 150 once the tip has added its 50.
        const int coins = StoryCoins();
        game.Screenshot("halloween-rewards");
        UiInput::Tap(tiles[0]->GetGameObject());
        RunSeconds(1);
        CloseTheRewardShown();
        EXPECT_EQ(StoryCoins(), coins + 100);
        EXPECT_EQ(Story()->GetRewards()[0]->mState, Reward::EState::Given);
        // The reward is Given by now, so a second tap must leave the balance alone.
        UiInput::Tap(tiles[0]->GetGameObject());
        RunSeconds(1);
        CloseTheRewardShown();
        EXPECT_EQ(StoryCoins(), coins + 100) << "paid once";

        // The eaten tip is claimed in the tips popup.
        game.Tap("BtnTips");
        game.WaitUntil("the tips", [] { return UiInput::CanReach("BtnClaim"); });
        game.Screenshot("halloween-tips");
        game.Tap("BtnClaim");
        RunSeconds(1);
        CloseTheRewardShown();
        EXPECT_EQ(TipState(0), TokenState::TokenRewarded);
        EXPECT_EQ(StoryCoins(), coins + 150);
    });
    Game::Session([] {
        Game game;
        BattlePassManager::Instance()->mEnabled = false;
        game.GoToMainMenu();
        GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(kHalloween),
                                                                       RunningGameEventRecord("halloween1"));
        ASSERT_TRUE(Story());
        EXPECT_EQ(TipState(0), TokenState::TokenRewarded) << "the claim was saved";
        EXPECT_EQ(Story()->GetRewards()[0]->mState, Reward::EState::Given);
        game.WaitUntil("the story's button", [] { return UiInput::CanReach("BtnGameEvent"); });
        game.Tap("BtnGameEvent");
        game.WaitUntil("the story's rewards", [] { return PopupManager::Instance()->IsPopupShowing(); });
        RunSeconds(1);
        game.Tap("BtnPlay");
        game.WaitFor(Game::State::InGame);
        // The controller may not exist yet just after the world is entered. MissionCreature uses
        // it without a check, so the wait has to come first.
        game.WaitUntil("the resumed mission", [] {
            return DAZ2023SpawnersController::Instance() &&
                   DAZ2023SpawnersController::Instance()->CurrentActiveSpawner();
        });
        LeadHome(game, MissionCreature<AIManta>(game, "the second mermaid"));
        game.WaitUntil("the witch's mission", [] { return StoryStep() == "KillWitch1"; });
        EXPECT_TRUE(RewardReady(1));
        // Returns only when this witch is gone, so the second call can't pick her up again. The
        // step must also have moved to KillWitch2 before that call, for its spawn point to be the
        // active one.
        BeatTheWitch(game);
        game.WaitUntil("the witch's second fight", [] { return StoryStep() == "KillWitch2"; });
        EXPECT_TRUE(RewardReady(2));
        BeatTheWitch(game);
        game.WaitUntil("the story's end", [] { return StoryStep() == "EndOfTriggers"; });
        EXPECT_TRUE(RewardReady(3));
        game.EndRun();
        game.LeaveResults();
    });
}
