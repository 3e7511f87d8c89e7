/*
 * Runs a game under a live event whose configuration switches on one season, then checks that the
 * season's spawner is in the run and how much its creature adds to the event's score. The event is
 * put straight into the manager before the run starts, since the spawner and the score session are
 * looked for as soon as it has started. Each season has a game session of its own. A last game
 * without the event shows that neither spawner is there by default.
 */
#include <gtest/gtest.h>

#include "app/boot/App.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

/// A live event running for the next hour whose record carries only its configuration: a count of eaten presents,
/// with one season's switch on.
void RunPresentsEventWith(const char* seasonKey) {
    // The window runs from a minute ago to an hour ahead, so the event is already under way and
    // cannot end during the test.
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const Value remoteConfig = ValueMap{{"RemoteConfigSwitch", ValueMap{{seasonKey, true}}}};
    const Value definition = ValueMap{{"AndroidPCReady", true},       {"minDeviceType", "low"},
                                      {"minBundleVersion", "1.0"},    {"disableClientUpdateButton", false},
                                      {"remoteConfig", remoteConfig}, {"nameKey", "礼"},
                                      {"requiredShark", ""},          {"requiredAccessory", ""},
                                      {"requiredArea", ""},           {"type", "ENEMY_SUM"},
                                      {"targetEnemy", "xmasPresent"}};
    const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEvent::Parse(ValueMap{{"eventID", "presents"},
                                                                         {"start", now - 60},
                                                                         {"end", now + 3600},
                                                                         {"rawData", Json::Write(definition)},
                                                                         {"prizeTiers", ValueList{}}});
    // A failed ASSERT returns from this helper alone. The caller carries on to StartRun and is
    // stopped by its own check of the session.
    ASSERT_TRUE(event);
    Tarvo::LiveEventsManager& events = *Tarvo::LiveEventsManager::Instance();
    events.m_liveEvents = {event};
    events.mActiveLiveEvent = event;
    events.mEnabled = true;
    // Takes no arguments, so the list, the active event and the enabled flag have to be in place
    // before it is called.
    events.RefreshConfigEvents();
}

/// Makes the creature beside the shark and lets the shark eat it; the run's live-event score after it.
int64_t VariantScoreAfterEating(Game& game, const char* creature) {
    Tarvo::Player& shark = *GameLogic::player();
    const Handle<GameObject> object =
        SpawnerManager::Spawn(Resources::Load<GameObject>(Concat("Prefabs/Creatures/PF_", creature)), nullptr,
                              shark.position() + Vector3(5, 0, 0), kIdentity);
    RunSeconds(0.5f);
    game.Screenshot(Concat("variant-", creature));
    const Handle<Edible> edible = object->GetComponent<Edible>();
    // The bite is delivered by hand, so the result does not depend on steering the shark. The
    // accumulator given to OnBitten is processed afterwards, and the score is read two frames
    // later.
    const auto kills = New<KillAccumulator>(edible->position(), 0.0f, true);
    EXPECT_TRUE(edible->OnBitten(shark.eater(), KillStyle::normal, kills, DeathCause::None));
    kills->ProcessKills(true);
    RunFrames(2);
    return App::gameLogic()->LiveEventSession()->CurrentScore();
}

TEST(ThiefElfVariants, ALeprechaunEatenDuringAPresentsEventAddsFiveAndASkeletonPirateNothing) {
    struct Case {
        const char* key;
        const char* spawner;
        const char* creature;
        int64_t score;
    };
    // The first element names its type so that the braces after it can be read as the same Case.
    for (const auto [key, spawner, creature, score] : {Case{"SaintPatrick", "SP_Leprechaun1", "Leprechaun", 5},
                                                       {"Halloween", "SP_SaBPirate1", "SkeletonPirate", 0}}) {
        // An ASSERT that fails in here leaves only the lambda, so the next season is still tried.
        Game::Session([=] {
            Game game;
            game.GoToMainMenu();
            RunPresentsEventWith(key);
            game.StartRun();
            EXPECT_TRUE(GameObject::Find(spawner)) << key << " brings its spawners";
            ASSERT_TRUE(App::gameLogic()->LiveEventSession());
            EXPECT_EQ(VariantScoreAfterEating(game, creature), score) << creature;
        });
    }
    Game game;
    game.StartRun();
    EXPECT_FALSE(GameObject::Find("SP_Leprechaun1"));
    EXPECT_FALSE(GameObject::Find("SP_SaBPirate1"));
}

}  // namespace
