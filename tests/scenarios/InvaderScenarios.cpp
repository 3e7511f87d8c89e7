/*
 * Plays whole invaders runs in a simulated game and checks what they leave in the season, the
 * coins and the save. A season has to be made before the run starts, by ArmInvadersRun or through
 * the event-mode menu; helpers then hold the shark near a spawner until its invader is out, and
 * the test eats it or lets it win. The manager's season id, armed flag and invader lists are the
 * state they share. Tests that care about saving split their steps into sessions and look again
 * after a new start.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/FastBounds2D.h"
#include "liveops/invaders/InvaderArchetypeFeedbackController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/shell/save/QRVTool.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/ReduvIvudiroDpawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"

// An invaders run as the event-mode menu will arm it: a reef shark grown to progression 11, the mode button's armed
// check that makes the season, then the start button's season kills and flag, and Play.

namespace {

ReduvIvudirodManager& Invaders() { return *ReduvIvudirodManager::Instance(); }
Tarvo::Player& InvaderRunShark() { return *GameLogic::player(); }

// The flag is on when TryEnableIt makes the season, and on again at the end because a run started
// without it has no invaders. NUM_BY_START is filled in between, from the season's net kills so
// far.
void ArmInvadersRun() {
    Rozu::_Instance->_SharkStats->GetStats(SharkType::reef)->m_progress.sizeLevel = 12;
    ReduvIvudirodManager& invaders = Invaders();
    invaders.mEnabledInSettings = true;
    invaders.TryEnableIt();
    invaders.mEnabledInSettings = false;
    invaders.NUM_BY_START = invaders.GetTotalKillsAmount();
    invaders.mEnabledInSettings = true;
}

/// The run's enemy shark that came from this invader's spawner, if it is out.
Handle<AIEnemyPlayers> InvaderOutOf(const Invader& invader) {
    for (const Handle<Scene>& scene : Scenes::Loaded()) {
        for (const Handle<GameObject>& root : scene->RootObjects()) {
            for (const Handle<AIEnemyPlayers>& shark : root->GetComponentsInChildren<AIEnemyPlayers>()) {
                // Without the null test, an invader that has no spawner would match a shark whose
                // own spawner is null too.
                if (invader.mSpawner && shark->m_superSharkSpawner == invader.mSpawner) return shark;
            }
        }
    }
    return nullptr;
}

float InvaderHalfWidth(const FastBounds2D& bounds) { return (bounds.x1 - bounds.x0) / 2; }

/// How far left of the invader's spawn point the shark stays: in the ring between the camera's activation and
/// keep-alive bounds, where a spawner is seen off screen, or just inside the activation bounds, where it wakes.
enum class InvaderWatch { FromTheRing, FromNearer };
// The invader must have a spawner. With made-up half widths of 14 for the screen, 20 for
// activation, 30 for keep-alive and 2 for the spawner, the ring distance is (20 + 30) / 2 + 2 =
// 27, so the spawner's near edge, at 25, is still outside the activation bounds. The nearer
// distance is (20 + 14) / 2 = 17, within activation but off the screen.
float InvaderWatchDistance(const Invader& invader, InvaderWatch watch) {
    const GameCamera& camera = *GameLogic::gameCamera();
    const float activate = InvaderHalfWidth(camera.ActivateWorldBounds());
    const float spawnerHalfWidth = InvaderHalfWidth(invader.mSpawner->bounds());
    if (watch == InvaderWatch::FromTheRing) {
        return (activate + InvaderHalfWidth(camera.KeepAliveWorldBounds())) / 2 + spawnerHalfWidth;
    }
    return (activate + InvaderHalfWidth(camera.ScreenWorldBounds())) / 2;
}

/// Keeps the shark fed and still at that distance from the invader's spawn point, for that many seconds of play.
void WaitBesideInvader(const Invader& invader, InvaderWatch watch, float seconds) {
    Tarvo::Player& shark = InvaderRunShark();
    // The place is restored every half second because play can move the shark in between. A wait
    // of 28 seconds makes 56 rounds, and a remainder under half a second still costs a full round.
    for (float waited = 0; waited < seconds; waited += 0.5f) {
        shark.SetHealthPower(shark.healthPowerMax());
        const Vector3 spawner = invader.mSpawner->GetTransform()->Position();
        shark.GetTransform()->SetPosition(spawner - Vector3(InvaderWatchDistance(invader, watch), 0, 0));
        shark.cachedRigidbody()->SetVelocity(kZero3);
        // Snap brings the camera to the moved shark at once, so that its bounds sit round the new
        // place before time runs.
        GameLogic::gameCamera()->Snap();
        RunSeconds(0.5f);
    }
}

/// For a look at the invader: the shark a little to its left, the camera on them both.
void PutSharkBesideInvader(Vector3 invader) {
    Tarvo::Player& shark = InvaderRunShark();
    shark.GetTransform()->SetPosition(invader - Vector3(9, 0, 0));
    shark.cachedRigidbody()->SetVelocity(kZero3);
    GameLogic::gameCamera()->Snap();
    RunSeconds(0.3f);
}

/// The HUD's count of the invaders eaten in this run; empty while it is hidden.
std::string InvaderHudCount() {
    const Handle<GameObject> counter = UiInput::Find("SuperSharks");
    if (!counter || !counter->ActiveInHierarchy()) return "";
    return counter->GetTransform()->FindDescendant("KilledText")->GetComponent<Label>()->GetText();
}

/// Bites the enemy shark once a second, as often as its health asks, until the season counts it eaten.
void EatInvader(const Invader& invader, const Handle<AIEnemyPlayers>& enemy) {
    const int wins = invader.mUserWins;
    const Handle<Edible> edible = enemy->GetComponent<Edible>();
    // The wins counter is the stop signal. The limit of 20 bites, about 22 seconds, ends the loop
    // if the kill is not counted, and the handle is tested because a shark that is gone leaves
    // nothing to bite.
    for (int bite = 0; bite < 20 && invader.mUserWins == wins && edible; ++bite) {
        InvaderRunShark().SetHealthPower(InvaderRunShark().healthPowerMax());
        // Each bite gets its own accumulator: OnBitten is handed it and ProcessKills then settles
        // it, so mUserWins is read after that.
        const auto kills = New<KillAccumulator>(edible->position(), 0.0f, true);
        edible->OnBitten(InvaderRunShark().eater(), KillStyle::normal, kills, DeathCause::None);
        kills->ProcessKills(true);
        RunSeconds(invader.mUserWins == wins ? 1.1f : 0.1f);
    }
}

// The season outlives a run, so the test goes on after the session: a second Game must find the
// same season, the one kill and three missions. Inside the session a second run, started without
// arming, must have no invaders.
TEST(InvaderScenario, AnArmedRunBringsNamedInvadersThatCountForTheSeason) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        ArmInvadersRun();
        ASSERT_EQ(Invaders().mCurrentSeasonId, ReduvIvudirodManager::CalculateSeasonId());
        game.StartRun();
        ASSERT_TRUE(GameObject::Find("SP_Invader05")) << "the invaders' spawn points are in the sea";
        ASSERT_EQ(Invaders().mSuperSharks.size(), 30u);
        EXPECT_EQ(InvaderHudCount(), "0");

        const auto runaway = std::ranges::find_if(Invaders().mSuperSharks, [](const Ref<Invader>& invader) {
            return invader->mAI == InvaderArchetype::Runaway && invader->mSpawner;
        });
        ASSERT_NE(runaway, Invaders().mSuperSharks.end());
        const Invader& invader = **runaway;
        // The waits add up to 28 + 3 + 2 = 33 seconds: too early at 28, due by 33. The visit to
        // the ring takes the spawner out of the activation bounds, so that the return from there
        // can wake it.
        WaitBesideInvader(invader, InvaderWatch::FromNearer, 28);
        EXPECT_FALSE(InvaderOutOf(invader)) << "not before 30 s";
        WaitBesideInvader(invader, InvaderWatch::FromTheRing, 3);
        WaitBesideInvader(invader, InvaderWatch::FromNearer, 2);
        const Handle<AIEnemyPlayers> enemy = InvaderOutOf(invader);
        ASSERT_TRUE(enemy) << "out after 30 s";
        const Handle<InvaderArchetypeFeedbackController> halo =
            enemy->GetComponent<InvaderArchetypeFeedbackController>();
        ASSERT_TRUE(halo);
        EXPECT_EQ(halo->m_tintColor, Invaders().mRunawayStartColor) << "tinted green";
        EXPECT_FALSE(invader.mDef()->GetName().starts_with("QRV_")) << "named";
        PutSharkBesideInvader(enemy->GetTransform()->Position());
        game.Screenshot("invader-runaway");

        EatInvader(invader, enemy);
        EXPECT_EQ(invader.mUserWins, 1);
        EXPECT_EQ(Invaders().mInvadersKilledInCurrentRun, 1);
        EXPECT_EQ(InvaderHudCount(), "1");
        // The 119 leaves a second of the full 120 for the time that has passed since the kill.
        EXPECT_GT((invader.mSpawnableAt - DateTime::Now()).TotalSeconds(), 119) << "it comes back two minutes later";

        game.EndRun();
        game.WaitUntil("the invaders beaten", [] {
            const Handle<GameObject> row = UiInput::Find("First");
            return row && row->ActiveInHierarchy();
        });
        const Handle<GameObject> first = UiInput::Find("First");
        game.Screenshot("invader-results");
        EXPECT_EQ(first->GetTransform()->FindDescendant("Value")->GetComponent<Label>()->GetText(), "x1");
        EXPECT_EQ(first->GetTransform()->FindDescendant("Name")->GetComponent<Label>()->GetText(),
                  invader.mDef()->GetName());
        game.LeaveResults();
        EXPECT_FALSE(Invaders().mEnabledInSettings) << "closing the results disarms";
        game.StartRun();
        EXPECT_FALSE(GameObject::Find("SP_Invader05")) << "the next run has none";
        EXPECT_EQ(InvaderHudCount(), "") << "nor a count of them";
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(Invaders().mCurrentSeasonId, ReduvIvudirodManager::CalculateSeasonId());
    EXPECT_EQ(Invaders().GetTotalKillsAmount(), 1);
    EXPECT_EQ(Invaders().GetMissions().size(), 3u);
}

TEST(InvaderScenario, AnInvaderThatKillsTheSharkCountsALossForTheSeason) {
    Game game;
    game.GoToMainMenu();
    ArmInvadersRun();
    game.StartRun();
    // The one furthest from the sea's left end, where the shark has room to watch from.
    const auto destroyer = std::ranges::max_element(Invaders().mSuperSharks, {}, [](const Ref<Invader>& invader) {
        const bool fits = invader->mAI == InvaderArchetype::Destroyer && invader->mSpawner;
        return fits ? invader->mSpawner->GetTransform()->Position().x : -kInfinity;
    });
    // If no invader fits, all values tie at minus infinity and max_element returns the first
    // element, so the archetype is checked before it is used.
    ASSERT_EQ((*destroyer)->mAI, InvaderArchetype::Destroyer);
    const Invader& invader = **destroyer;
    // Here the waits make 118 + 3 + 2 = 123 seconds, past the 120 that this invader needs.
    WaitBesideInvader(invader, InvaderWatch::FromNearer, 118);
    WaitBesideInvader(invader, InvaderWatch::FromTheRing, 3);
    WaitBesideInvader(invader, InvaderWatch::FromNearer, 2);
    const Handle<AIEnemyPlayers> enemy = InvaderOutOf(invader);
    ASSERT_TRUE(enemy) << "out after 120 s";
    EXPECT_EQ(enemy->GetComponent<InvaderArchetypeFeedbackController>()->m_tintColor, Invaders().mDestroyerStartColor)
        << "tinted red";

    // The shark waits, still, with less health than one of the invader's bites takes and no hunger to die of.
    Tarvo::Player& shark = InvaderRunShark();
    // With a bite of 40, say, the shark is held at 20, so one bite kills.
    const float weak = enemy->m_playerAttackDamage / 2;
    // Setting the health each tenth of a second cancels what hunger takes. The loop tests isDead
    // first, so a dead shark is not given health again, and it gives up after 30 seconds.
    for (float waited = 0; waited < 30 && !shark.isDead(); waited += 0.1f) {
        shark.SetHealthPower(weak);
        shark.cachedRigidbody()->SetVelocity(kZero3);
        RunSeconds(0.1f);
    }
    ASSERT_TRUE(shark.isDead());
    EXPECT_EQ(invader.mUserLose, 1);
    EXPECT_EQ(invader.mUserWins, 0);
    EXPECT_EQ(Invaders().GetTotalKillsAmount(), -1) << "a loss counts against the season";
    // The list also holds an invader that has beaten the shark without being eaten once.
    EXPECT_NE(std::ranges::find(Invaders().GetKills(), *destroyer), Invaders().GetKills().end());
}

}  // namespace

namespace {

int InvaderCoins() { return Rozu::_Instance->_SharkStats->Currency; }

/// Arms a run, which makes a season, and closes the season with its reward of 700 coins.
void EndSeasonWith700Coins() {
    ArmInvadersRun();
    // An ASSERT in a helper leaves just the helper, so the calling test goes on after a failure
    // here. The id is above zero while a season is open and -1 once it is closed.
    ASSERT_GT(Invaders().mCurrentSeasonId, 0);
    const int before = InvaderCoins();
    Invaders().ApplySeasonEnd(700, Vector3(0));
    EXPECT_EQ(InvaderCoins(), before + 700) << "paid before the coins fly";
    EXPECT_EQ(Invaders().mCurrentSeasonId, -1);
}

// The amounts run from 1000 to 1700 after the killed flight and 2400 after the one that lands. If
// that landing paid as well, the second session would end at 3100. The last Game checks that 2400
// is also what was saved.
TEST(InvaderScenario, TheSeasonRewardIsPaidOnceThoughTheGameIsKilledDuringItsFlight) {
    constexpr int kBefore = 1000;
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        Rozu::_Instance->_SharkStats->Currency = kBefore;
        EndSeasonWith700Coins();
        RunSeconds(0.3f);  // saved, with the coins still on their way
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        EXPECT_EQ(InvaderCoins(), kBefore + 700) << "kept from the killed flight";
        EXPECT_EQ(Invaders().mCurrentSeasonId, -1);
        EndSeasonWith700Coins();  // the next season, whose flight lands this time
        RunSeconds(4);
        EXPECT_EQ(InvaderCoins(), kBefore + 1400) << "the landing pays nothing more";
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(InvaderCoins(), kBefore + 1400);
}

TEST(InvaderScenario, AnArmedRunLoadsWithItsNamesWhenTheLeaderboardFails) {
    for (const standins::Failure failure : {standins::Failure::Refuse, standins::Failure::Stall}) {
        Game::Session([failure] {
            Game game;
            game.GoToMainMenu();
            game.WaitUntil("the live event", [] { return !!Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent(); });
            AllowError(
                "ServerConnectionError: URL: http://127.0.0.1:");  // the leaderboard's, logged as the game logs it
            standins::Servers::Fail("ZQX/GetLeaderboard", failure);
            ArmInvadersRun();
            // The names are copied before the run loads, so the later comparison shows that the
            // failed leaderboard replaced none of them.
            std::vector<std::string> names;
            for (const Ref<SuperSharkDef>& definition : Invaders().mSuperSharksDefs)
                names.push_back(definition->GetName());
            game.StartRun();
            EXPECT_EQ(Invaders().mSuperSharks.size(), 30u) << EnumName(failure);
            for (size_t index = 0; index < names.size(); ++index) {
                EXPECT_EQ(Invaders().GetDef(static_cast<int>(index))->GetName(), names[index]);
                EXPECT_EQ(Invaders().GetDef(static_cast<int>(index))->m_leaderboardName, "");
            }
        });
    }
}

TEST(InvaderScenario, EachNewSeasonStartsTheHonourRoadAfresh) {
    namespace Tool = QRV::QRVTool;
    Game game;
    game.GoToMainMenu();
    for (const int earlierSeasons : {0, 1}) {
        SCOPED_TRACE(earlierSeasons);
        // Stale values go in first: without the 50 and the true, a reset could not be told from an
        // untouched save.
        Tool::setUserDataByKey(DAZManager::INVADDITIVEHONORKEY, Value(50));
        Tool::setUserDataByKey(ReduvIvudirodManager::INV_PURCHASED_KEY, Value(true));
        // The season of the first pass would still be the current one, so its id is cleared to
        // have arming make a new season.
        if (earlierSeasons > 0) Invaders().SetCurrentSeasonId(-1);  // as the road ends an expired season
        ArmInvadersRun();
        EXPECT_EQ(Invaders().mCurrentSeasonId, ReduvIvudirodManager::CalculateSeasonId());
        // The defaults, -1 and true, differ from the expected 0 and false, so a missing key fails
        // the test just as an unreset one does.
        EXPECT_EQ(Tool::getUserDataByKey(DAZManager::INVADDITIVEHONORKEY, -1), 0);
        EXPECT_FALSE(Tool::getUserDataByKey(ReduvIvudirodManager::INV_PURCHASED_KEY, true));
    }
}

}  // namespace

// Goes through the real buttons in place of ArmInvadersRun: opening the menu must already make the
// season, and its play button must arm the run and bring the 30 invaders.
TEST(InvaderScenario, WithTheHammerheadTheEventModesPlayStartsAnInvadersRunThatCountsItsInvaders) {
    Game game;
    game.GoToMainMenu();
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;  // bought, as the mode's lock asks
    RunSeconds(1);
    const Hands mouse(Hands::Device::Mouse);
    mouse.Press("BtnMode");
    game.WaitUntil("the event-mode menu", [] { return static_cast<bool>(FindComponent<QRV::QRVMenu_HegemonyRoad>()); });
    RunSeconds(1);
    EXPECT_EQ(Invaders().mCurrentSeasonId, ReduvIvudirodManager::CalculateSeasonId()) << "the first opening starts one";
    mouse.Press("BtnPlay");
    game.WaitFor(Game::State::InGame);
    game.AnswerPopups();
    EXPECT_TRUE(Invaders().mEnabledInSettings) << "armed";
    EXPECT_TRUE(GameObject::Find("SP_Invader05")) << "the invaders' spawn points are in the sea";
    EXPECT_EQ(Invaders().mSuperSharks.size(), 30u);
    EXPECT_EQ(InvaderHudCount(), "0");
}
