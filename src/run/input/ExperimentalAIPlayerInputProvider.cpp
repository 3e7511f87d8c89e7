/*
 * Plays the shark without a person: it heads for the nearest edible thing, boosts when the gauge
 * is nearly full and uses the ability when it is ready. `Tick` does the upkeep, while
 * `GetMoveDirection` and `IsBoosting` answer the questions of the moment. Steering and the rescue
 * of a stuck shark share the same search for food, `Nearest`, with a test that says what counts.
 * The settings live in one shared data object that is read again at each tick.
 */
#include "run/input/ExperimentalAIPlayerInputProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/logging/Debug.h"
#include "foundation/random/RandomGeneratorExtensions.h"
#include "foundation/timing/Timers.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/state/EdiblesManager.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo::PlayerInput {

namespace {

constexpr float kBoostAboveShare = 0.95f;
constexpr float kArrivalDistance = 1;
constexpr float kEdibleScatter = 3;
constexpr float kSpawnerScatter = 10;
constexpr float kBackgroundDepth = 20;

// The half size is a limit for each axis, so a scatter of 3 can land a little over 4 units away on
// the diagonal.
Vector2 RandomInSquare(float halfSize) {
    return RandomGeneratorExtensions::NewVector2(VantorRandomGenerator::Instance, Vector2(-halfSize),
                                                 Vector2(halfSize));
}

bool CanBeChased(Edible& edible) {
    // Height 0 is the upper limit, so prey above it is ignored until it comes down.
    return edible.GetGameObject()->ActiveInHierarchy() && edible.Enabled() && edible.CanBeBitten() &&
           edible.GetTransform()->Position().y <= 0 && edible.CanBeEatenByPlayerSharkType() &&
           std::ranges::count(ExperimentalAIPlayerInputProvider::ForbiddenEdibles, edible.TypeID()) == 0;
}

bool OffersFood(Spawner& spawner) {
    // The spawn object is tested last because the next line reads through it.
    if (!spawner.Enabled() || !spawner.CanSpawn() || spawner.numActive() < 1 || !spawner.m_spawnObject) return false;
    // Inactive children count too, as a template may be kept switched off.
    const auto edible = spawner.m_spawnObject->GetComponentInChildren<Edible>(Inactive::Include);
    return edible && edible->CanBeEatenByPlayerSharkType() && spawner.numSpawned() < spawner.m_maxSpawn &&
           spawner.GetTransform()->Position().z < kBackgroundDepth;
}

template <class T, class Handles>
Handle<T> Nearest(const Handles& candidates, Vector3 point, bool (*qualifies)(T&)) {
    Handle<T> nearest;
    float shortest = kInfinity;
    for (const Handle<T>& candidate : candidates) {
        if (!candidate) continue;
        const float distance = Distance(candidate->GetTransform()->Position(), point);
        // The distance is compared first, so the costlier test runs only for candidates that would
        // win. Of two equally near ones the first stays.
        if (distance >= shortest || !qualifies(*candidate)) continue;
        shortest = distance;
        nearest = candidate;
    }
    return nearest;
}

}  // namespace

ExperimentalAIPlayerInputProviderData& ExperimentalAIPlayerInputProviderData::Instance() {
    static ExperimentalAIPlayerInputProviderData data;
    return data;
}

float ExperimentalAIPlayerInputProviderData::GetTimeScale() const {
    static constexpr float kScales[] = {1, 2, 3, 4, 9, 0.5f, 0.1f};
    // The setting's position picks the scale: 4 gives 9 and 5 gives 0.5. A negative value turns
    // into a huge index and so falls back to 1 like any other outside the table.
    const auto index = static_cast<size_t>(TimeScale);
    return index < std::size(kScales) ? kScales[index] : 1;
}

ExperimentalAIPlayerInputProvider::ExperimentalAIPlayerInputProvider(Handle<Player> player)
    : _player(std::move(player)), _resetTimer(New<ScaledVantorTimer>()) {}

void ExperimentalAIPlayerInputProvider::Tick() {
    const auto& settings = ExperimentalAIPlayerInputProviderData::Instance();
    Time::SetScale(settings.GetTimeScale());
    CheckStuck();

    const auto hud = UIHudManager::Instance();
    if (settings.UseAbility && hud && hud->IsAbilityAvailable() && !_player->isBoosting()) {
        hud->ActivateAbility();
        Debug::Log("AI_Skill");
    }
    // Logs once per gold rush: the flag is cleared on the first tick of the rush and set again by
    // the first tick after it.
    const bool goldRush = GameLogic::player()->IsGoldRush;
    if (goldRush && _firstGr) Log::Info("AI_GR");
    _firstGr = !goldRush;
}

void ExperimentalAIPlayerInputProvider::CheckStuck() {
    _resetTimer->Start();
    const Vector3 here = _player->position();
    // Progress is the straight distance from the last anchor, not the path swum, so circling on
    // the spot counts as being stuck.
    const bool progressed = Distance(_startPositionToCheckForReset, ToVector2(here)) > DistanceToCoverToAvoidReset;
    // Past this line the shark has either moved far enough or run out of time. Both cases set a
    // new anchor and restart the timer, but only the second moves the shark.
    if (!progressed && _resetTimer->Time().TotalSeconds() < TimeUntilResetReset) return;
    _startPositionToCheckForReset = ToVector2(here);
    _resetTimer->Restart();
    // Keeps the depth and changes x and y only.
    if (!progressed) _player->GetTransform()->SetPosition(ToVector3(ChooseResetPosition(), here.z));
}

Vector2 ExperimentalAIPlayerInputProvider::ChooseResetPosition() const {
    // Tries food that exists, then a spawner that can still produce some, then the fixed position.
    // The scatter keeps repeated rescues from ending on the same spot.
    if (const auto edible = NearestEdible())
        return ToVector2(edible->GetTransform()->Position()) + RandomInSquare(kEdibleScatter);
    if (const auto spawner = NearestSpawner())
        return ToVector2(spawner->GetTransform()->Position()) + RandomInSquare(kSpawnerScatter);
    return ResetPosition;
}

Handle<Edible> ExperimentalAIPlayerInputProvider::NearestEdible() const {
    // Measured from the mouth, the point that has to reach the prey, whereas spawners are measured
    // from the body.
    return Nearest(Edibles::EdiblesManager::Instance()->Edibles(), _player->mouthPoint()->Position(), CanBeChased);
}

Handle<Spawner> ExperimentalAIPlayerInputProvider::NearestSpawner() const {
    // Searches for the spawners anew at each call; the rescue gets here only when no edible was
    // found.
    return Nearest(FindComponents<Spawner>(), _player->position(), OffersFood);
}

Vector2 ExperimentalAIPlayerInputProvider::GetMoveDirection() {
    if (const auto prey = NearestEdible()) {
        // Makes the shark pick a fresh heading once this prey is gone, instead of resuming the one
        // from before the chase.
        _needsNewRandomDirection = true;
        const Vector2 toPrey = ToVector2(prey->GetTransform()->Position() - _player->mouthPoint()->Position());
        // Prey at an offset of (3, 4) is 5 away and gives (0.6, 0.8). Closer than 1 the answer is
        // zero, which also avoids normalising a vector of almost no length.
        return Magnitude(toPrey) < kArrivalDistance ? kZero2 : Normalized(toPrey);
    }
    // The random heading is drawn once and then held, as a new one at each call would make the
    // shark jitter in place.
    if (std::exchange(_needsNewRandomDirection, false)) _randomDirection = Normalized(RandomInSquare(1));
    return _randomDirection;
}

bool ExperimentalAIPlayerInputProvider::IsBoosting() {
    // A boost under way is kept up whatever the gauge says; the threshold decides only when one
    // begins. At 90 of 100 the shark waits, at 96 it starts.
    if (_player->isBoosting()) return true;
    const bool gaugeIsFull = Clamp01(_player->boostPower() / _player->boostPowerMax()) > kBoostAboveShare;
    if (gaugeIsFull && _boostLog) Debug::Log("AI_Boosting");
    // Rearmed only by a call that finds the gauge below the threshold, so a gauge that stays full
    // is logged once.
    _boostLog = !gaugeIsFull;
    return gaugeIsFull;
}

}  // namespace Tarvo::PlayerInput
