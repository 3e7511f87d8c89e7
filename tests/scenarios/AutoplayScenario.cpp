/*
 * Lets the bot play five minutes of the game's time and compares each minute with the first, so
 * that objects or emitters that pile up show as a rising floor. A census is taken after every
 * second, and a minute keeps its lowest counts, which short bursts of effects do not raise.
 */
#include <unordered_set>

#include "run/effects/Emitter.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/ProgressLines.h"

namespace {

/// What one minute of play came to. The least counts are what stays when the screen is quiet, so a leak shows in them.
struct Minute {
    int eats = 0;
    int leastOtherObjects = kIntMax;
    int leastBusyEmitters = kIntMax;
    int mostCreatures = 0;
};

void TakeCensus(Minute& minute) {
    const std::vector<Handle<SpawnedObject>> creatures = FindComponents<SpawnedObject>();
    // Each once: a creature may carry others, as a yacht carries its crew.
    std::unordered_set<const Transform*> ofCreatures;
    for (const auto& creature : creatures) {
        for (const auto& part : creature->GetComponentsInChildren<Transform>(Inactive::Include)) {
            ofCreatures.insert(part.Get());
        }
    }
    // Both counts take in inactive objects; if one left them out, hidden parts of creatures would
    // distort the difference.
    const auto otherObjects = std::ssize(FindComponents<Transform>(Inactive::Include)) - std::ssize(ofCreatures);
    minute.leastOtherObjects = std::min<int>(minute.leastOtherObjects, otherObjects);
    minute.leastBusyEmitters = std::min<int>(minute.leastBusyEmitters, std::ssize(FindComponents<Emitter>()));
    minute.mostCreatures = std::max<int>(minute.mostCreatures, std::ssize(creatures));
}

Minute PlayAMinute(Game& game) {
    Minute minute;
    for (int second = 0; second < 60; ++second) {
        game.StartAnewIfDead();
        // Asked every second, because a shark started anew after a death may not be on autoplay.
        if (!GameLogic::player()->GetIsAutoplaying()) GameLogic::player()->SetAutoplay(true);
        // Read after a possible restart, so that the difference covers this second's eating alone.
        const int eatsBefore = GameLogic::numEats;
        RunSeconds(1);
        minute.eats += GameLogic::numEats - eatsBefore;
        TakeCensus(minute);
    }
    return minute;
}

}  // namespace

TEST(AutoplayScenario, TheBotEatsForFiveMinutesAndNothingPilesUp) {
    AllowTheFirstChargeQueue();
    Game game({.development = true});
    game.StartRun();
    std::vector<Minute> minutes;
    for (int i = 0; i < 5; ++i) minutes.push_back(PlayAMinute(game));

    for (const Minute& minute : minutes) {
        EXPECT_GT(minute.eats, 5);
        EXPECT_LT(minute.mostCreatures, 250);
        // With 400 other objects at the quietest moment of the first minute, a later minute may
        // have up to 500. The first minute is compared with itself and passes.
        EXPECT_LE(minute.leastOtherObjects, minutes.front().leastOtherObjects + 100);
        EXPECT_LE(minute.leastBusyEmitters, minutes.front().leastBusyEmitters + 2);
    }
}
