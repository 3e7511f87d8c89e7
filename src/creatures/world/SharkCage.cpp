/*
 * Runs a cage from its making by a boat to its bursting. Init sets the hit points for the current
 * shark, restores a culled cage's state from the spawner and fills the cage with people.
 * Collisions become knocks that lower the hit points, and ShowDamage turns these into one of three
 * visible states. Knocks, bites, self-destruct messages and a spawn too close to the shark end in
 * RequestExplode, which only sets flags; the next Update does the bursting. Init must come first,
 * as the callbacks do nothing useful without the transform it stores.
 */
#include "creatures/world/SharkCage.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/CreatureActions.h"
#include "creatures/people/AICageDiver.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudHealthBar.h"

REGISTER(SharkCage) {
    FIELD(m_pointsForKilling);
    FIELD(m_healthForKilling);
    FIELD(m_ropeAttachPointName);
    FIELD(m_damageStateNames);
    FIELD(m_manPointNames);
    FIELD(m_destroyedPrefab);
    FIELD(m_debrisSmallPrefab);
    FIELD(m_debrisLargePrefab);
    FIELD(m_filmCrewPrefabs);
    FIELD(m_touristPrefabs);
    FIELD(m_spearManPrefabs);
    FIELD(m_spawnTypes);
    FIELD(m_minPanicJoltSpeed);
    FIELD(m_minJoltSpeed);
    FIELD(m_maxJoltSpeed);
    FIELD(m_hitPointFractionAtMinJolt);
    FIELD(m_minJoltRepeatTime);
    FIELD(m_maxBossCameraDistanceFromPlayer);
    FIELD(m_minSharkTypeToDamage);
    FIELD(m_hitPointsReef);
    FIELD(m_hitPointsMako);
    FIELD(m_hitPointsHammerhead);
    FIELD(m_hitPointsTiger);
    FIELD(m_hitPointsGreatWhite);
    FIELD(m_hitPointsMegalodon);
    FIELD(m_playerExplodeSpawnDistance);
    OPTIONAL_FIELD(m_healthBar);
    MESSAGE(OnSelfDestruct);
}

REGISTER(SharkCageSpawnerData) { FIELD(m_overrideCageDepth); }

/// A cage that is eaten bursts.
class SharkCageEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause) override {
        // The base gets DeathCause::None whatever cause was handed in. The burst is only
        // requested, so the cage still exists while the bite is being settled, and `true` keeps
        // Explode from paying out a second reward.
        const bool taken = Edible::OnBitten(eater, killStyle, killAccumulator, DeathCause::None);
        if (const Handle<SharkCage> cage = GetComponent<SharkCage>()) cage->RequestExplode(true);
        return taken;
    }

    REGISTERED(SharkCageEdible, Edible);
};

REGISTER(SharkCageEdible) {}

namespace {

constexpr float kMaxSwingSpeed = 5;
constexpr float kGentleDepenetration = 5;
constexpr int kDebrisPieces = 8;
constexpr float kSmallDebrisScale = 0.75f;
constexpr float kMinDebrisSpeed = 5;
constexpr float kMinWreckSpeed = 4;
constexpr float kMaxFlingSpeed = 6;
// In degrees per second; Fling converts it to radians.
constexpr float kMaxTumbleSpeed = 200;

// Gives null if any link from boat to spawner data is missing, so callers need just one test.
Handle<SharkCageSpawnerData> SpawnerDataOf(const Handle<GameObject>& boat) {
    const Handle<SpawnedObject> spawned = boat ? boat->GetComponent<SpawnedObject>() : nullptr;
    return spawned && spawned->spawner() ? spawned->spawner()->GetComponent<SharkCageSpawnerData>() : nullptr;
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
    // An empty list gives the type's zero value: a null handle for prefabs, but filmCrew for
    // SpawnType, since `none` is -1.
    return choices.empty() ? T{} : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void Fling(const Handle<GameObject>& piece, Vector3 from, float minSpeed) {
    const Handle<RigidBody> body = piece->GetOrAddComponent<RigidBody>();
    const Vector3 away = Normalized(piece->GetTransform()->Position() - from);
    // Depth is dropped after normalizing, so pieces stay in the plane of play and those lying off
    // in z fly slower. A direction of (0.6, 0, 0.8) keeps only 0.6 of the drawn speed.
    body->SetVelocity(Vector3{away.x, away.y, 0} * Random::Range(minSpeed, kMaxFlingSpeed));
    body->SetAngularVelocity(Random::OnUnitSphere() * Random::Range(0.0f, kMaxTumbleSpeed) * kDegToRad);
}

}  // namespace

void SharkCageSpawnerData::CheckOverrideCageDepth(const Handle<GameObject>& object, float& depth) {
    const Handle<SharkCageSpawnerData> data = SpawnerDataOf(object);
    // The default of 0 means no override, and the caller's depth is then left as it was.
    if (data && data->m_overrideCageDepth > 0) depth = data->m_overrideCageDepth;
}

// The order matters: full hit points are set first, the spawner may then replace them, and only
// after that are the damage and the people shown.
void SharkCage::Init(const Handle<GameObject>& boat) {
    m_transform = GetTransform();
    m_scale = m_transform->LocalScale().x;
    m_ropeAttachPoint = m_transform->FindDescendant(m_ropeAttachPointName);
    m_rigidBody = GetComponent<RigidBody>();
    m_limits = GetComponent<BoxCollider>();

    const bool megaShark = GameLogic::player() && GameLogic::player()->IsMegaShark;
    if (megaShark && GetComponent<Edible>()) {
        for (const Handle<Collider>& collider : GetComponentsInChildren<Collider>()) {
            collider->GetGameObject()->SetLayer(GameLogic::layerIndexSolidEdible);
        }
    }
    for (const std::string& name : m_damageStateNames) {
        m_damageStates.push_back(m_transform->FindDescendant(name)->GetGameObject());
    }
    m_numDamageStates = static_cast<int>(m_damageStates.size());
    m_mainRenderer = GetComponentInChildren<Renderer>();

    const SharkType shark = App::sharkStats()->CurrentStats()->gameplayType();
    // Sharks without an entry of their own get 0 hit points from the table; a mega shark gets at
    // least 1.
    m_maxHitPoints = std::max(HitPointsAgainst(shark), megaShark ? 1 : 0);
    // Relies on SharkType being declared in rising order of strength. With `none` as the minimum,
    // no shark can damage the cage.
    m_canBeDamaged = m_minSharkTypeToDamage != SharkType::none && shark >= m_minSharkTypeToDamage;
    m_hitPointsRemaining = static_cast<float>(m_maxHitPoints);
    const SpawnType restored = RestoreFromSpawner(boat);
    ShowDamage();
    SpawnPeople(restored);
    // Comes last so that a cage made on top of the shark already has its people, whom the burst in
    // the next Update then sets free.
    if (CreatureActions::DistanceToShark(m_transform->Position()) < m_playerExplodeSpawnDistance) RequestExplode(false);
}

// The types after megalodon share its value; a type not listed gives 0.
int SharkCage::HitPointsAgainst(SharkType shark) const {
    switch (shark) {
        case SharkType::reef: return m_hitPointsReef;
        case SharkType::mako: return m_hitPointsMako;
        case SharkType::hammerhead: return m_hitPointsHammerhead;
        case SharkType::tiger: return m_hitPointsTiger;
        case SharkType::greatWhite: return m_hitPointsGreatWhite;
        case SharkType::megalodon:
        case SharkType::alien:
        case SharkType::mosasaur:
        case SharkType::xeno: return m_hitPointsMegalodon;
        default: return 0;
    }
}

SharkCage::SpawnType SharkCage::RestoreFromSpawner(const Handle<GameObject>& boat) {
    m_spawnerData = SpawnerDataOf(boat);
    if (!m_spawnerData) return SpawnType::none;
    // A fresh spawn writes its full hit points over whatever an earlier cage left in the data.
    // Only a restored one reads them back. `none` tells SpawnPeople to choose the people itself.
    if (!boat->GetComponent<SpawnedObject>()->restore()) {
        m_spawnerData->hitPoints = m_hitPointsRemaining;
        return SpawnType::none;
    }
    m_hitPointsRemaining = m_spawnerData->hitPoints;
    return m_spawnerData->spawnType;
}

// For two sharks a drawn spearGunner is replaced, by tourists or, if the list has filmCrew, by a
// coin toss between the two. With {spearGunner, filmCrew}, half of the draws are filmCrew at once
// and the other half are tossed, which makes tourists possible though the list lacks them.
SharkCage::SpawnType SharkCage::ChooseSpawnType() const {
    const SpawnType type = AnyOf(m_spawnTypes);
    const SharkType shark = App::sharkStats()->currentShark;
    if (type != SpawnType::spearGunner || (shark != SharkType::sharkjira && shark != SharkType::sharkjiraEvolved)) {
        return type;
    }
    const bool mayFilm = std::ranges::count(m_spawnTypes, SpawnType::filmCrew) > 0;
    return mayFilm && Util::RandBool() ? SpawnType::filmCrew : SpawnType::tourist;
}

Handle<GameObject> SharkCage::ChoosePerson(SpawnType type, int place) const {
    if (type != SpawnType::filmCrew) return AnyOf(type == SpawnType::tourist ? m_touristPrefabs : m_spearManPrefabs);
    if (m_filmCrewPrefabs.empty()) return nullptr;
    // Film crew members are cast by place, not at random, and extra places repeat the last prefab:
    // two prefabs over three places give 0, 1, 1. The empty test above is needed because size() -
    // 1 would wrap round to a huge index.
    return m_filmCrewPrefabs[std::min<size_t>(place, m_filmCrewPrefabs.size() - 1)];
}

void SharkCage::SpawnPeople(SpawnType restored) {
    m_numManPoints = static_cast<int>(m_manPointNames.size());
    if (m_numManPoints == 0) return;
    const SpawnType type = restored == SpawnType::none ? ChooseSpawnType() : restored;
    // Stored so that the cage has the same kind of people when its boat is restored after culling.
    if (m_spawnerData) m_spawnerData->spawnType = type;

    for (int place = 0; place < m_numManPoints; ++place) {
        const Handle<Transform> point = m_transform->FindDescendant(m_manPointNames[place]);
        m_manPoints.push_back(point);
        const Handle<GameObject> person =
            SpawnerManager::Spawn(ChoosePerson(type, place), nullptr, point->Position(), kIdentity, m_scale);
        // A place without a person still has its point, so m_men can be shorter than m_manPoints
        // and the two must not be matched by index.
        if (!person) continue;
        m_men.push_back(person->GetComponent<AICageDiver>());
        m_men.back()->Init(this, point);
    }
}

void SharkCage::OnParentBoatDestroyed() {
    // This is the value that RestoreFromSpawner reads when the boat comes back; knocks in between
    // change only the cage's own copy.
    if (m_spawnerData) m_spawnerData->hitPoints = m_hitPointsRemaining;
    for (const Handle<AICageDiver>& man : m_men) {
        if (man) SpawnerManager::KillObject(man->GetGameObject(), true);
    }
}

// If several requests arrive before the next Update, the cage bursts once and the last one decides
// whether it counts as eaten.
void SharkCage::RequestExplode(bool dueToEating) {
    m_requestExplode = true;
    m_explodeDueToEating = dueToEating;
}

void SharkCage::Update() {
    // Only Init sets m_transform, so this skips frames before the boat has called it.
    if (!m_transform) return;
    CreatureActions::CountDown(m_joltRepeatTimer);
    CreatureActions::CountDown(m_recentlyJoltedTimer);
    KeepPeopleInside();
    // The flag is cleared before the burst, so one request can't set it off twice.
    if (std::exchange(m_requestExplode, false)) Explode();
}

void SharkCage::LateUpdate() {
    // Too fast a swing is not clamped but replaced by a random sideways velocity, which also drops
    // its vertical part.
    if (m_rigidBody && Magnitude(m_rigidBody->Velocity()) > kMaxSwingSpeed) {
        m_rigidBody->SetVelocity(kRight * Util::RandMinus1To1());
    }
}

void SharkCage::KeepPeopleInside() {
    const Bounds inside = m_limits->WorldBounds();
    for (const Handle<AICageDiver>& man : m_men) {
        // Disabled divers are left alone, and so are null handles.
        if (!man || !man->Enabled() || inside.Contains(man->GetTransform()->Position())) continue;
        man->GetTransform()->SetPosition(m_manPoints[Random::Range(0, m_numManPoints - 1)]->Position());
    }
}

void SharkCage::OnCollisionEnter(const Collision& collision) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!m_transform || !shark || !collision.gameObject) return;
    if (collision.gameObject->Layer() == GameLogic::layerIndexFish) {
        // A low limit lets the physics push an overlapping fish out slowly instead of hurling the
        // cage away. It stays set on the body afterwards.
        m_rigidBody->SetMaxDepenetrationVelocity(kGentleDepenetration);
        return;
    }
    // The collision has already changed the shark's current velocity by now, so the speed from
    // before it is used.
    const Vector3 velocity = shark->preCollisionVelocity();
    const float speed = Magnitude(velocity);
    if (m_joltRepeatTimer > 0 || speed < m_minPanicJoltSpeed || collision.gameObject != shark->GetGameObject()) return;
    const bool headOn = std::ranges::any_of(collision.contacts, [&](const ContactPoint& contact) {
        // A dot product above 0.5 means less than 60 degrees between the shark's path and the
        // contact normal, so glancing touches don't count.
        return Dot(Normalized(velocity), contact.normal) > m_minJoltDot;
    });
    if (!headOn) return;

    // With the defaults, a hit at speed 2 to 5 only marks the cage as recently jolted, and one
    // above 5 also counts as a knock. Just the knock starts the repeat timer, so a light nudge
    // doesn't shield the cage from a hard hit right after it.
    m_recentlyJoltedTimer = m_recentJoltTimeDiff;
    if (speed > m_minJoltSpeed) TakeKnock(speed);
}

void SharkCage::TakeKnock(float speed) {
    m_joltRepeatTimer = m_minJoltRepeatTime;
    if (!m_canBeDamaged) {
        KillFeedback::PlayAt(SoundEffect::sfx_CageImpactMedium, m_transform->Position());
        Tarvo::PlayerFeedback::ShowLocalized(Tarvo::PlayerFeedback::Style::Info, Tarvo::PlayerFeedback::Tone::Danger,
                                             "IG_TEXTPULSE_PLAYER_FAILED_BITE");
        return;
    }
    const int before = FloorToInt(m_hitPointsRemaining);
    // With the defaults, speed 5 costs half a hit point, 7.5 costs 0.75 and 10 costs a whole one.
    const float loss = Util::Remap(speed, m_minJoltSpeed, m_maxJoltSpeed, m_hitPointFractionAtMinJolt, 1);
    m_hitPointsRemaining = std::max(m_hitPointsRemaining - loss, 0.0f);
    // The exact test is reliable because std::max above returns precisely 0 once the loss uses up
    // the rest.
    if (m_hitPointsRemaining == 0) {
        // Not eaten, so Explode pays out the points and health.
        RequestExplode(false);
    } else if (FloorToInt(m_hitPointsRemaining) == before) {
        KillFeedback::PlayAt(SoundEffect::sfx_CageImpactMedium, m_transform->Position());
    } else {
        const int stateBefore = m_currentDamageState;
        ShowDamage();
        if (m_currentDamageState != stateBefore) SpawnDebris(false);
        KillFeedback::PlayAt(SoundEffect::sfx_CageImpactHard, m_transform->Position());
    }
}

void SharkCage::ShowDamage() {
    const auto maximum = static_cast<float>(m_maxHitPoints);
    // The bar fills with the damage done, not with what is left.
    if (m_healthBar) m_healthBar->SetHealth(maximum - m_hitPointsRemaining, maximum);

    const int whole = FloorToInt(m_hitPointsRemaining);
    m_currentDamageState = 0;
    // Thresholds are two thirds and one third of the maximum, in whole numbers. With 6 hit points,
    // 6 and 5 show state 0, 4 and 3 state 1, and 2 or less state 2. The lower bound of 1 lets
    // small maxima reach the last state: with 2, a remaining 1 goes directly to it. Testing
    // against the maximum keeps an unhurt cage at 0.
    if (whole < m_maxHitPoints && whole <= std::max(2 * m_maxHitPoints / 3, 1)) m_currentDamageState = 1;
    if (whole < m_maxHitPoints && whole <= std::max(m_maxHitPoints / 3, 1)) m_currentDamageState = 2;
    for (int state = 0; state < m_numDamageStates; ++state) {
        m_damageStates[state]->SetActive(state == m_currentDamageState);
    }
}

void SharkCage::SpawnDebris(bool large) {
    const Bounds bounds = m_mainRenderer->WorldBounds();
    for (int i = 0; i < kDebrisPieces; ++i) {
        // Pieces start anywhere within the main renderer's box but at z 0, then fly out from its
        // center.
        const Vector3 at{Random::Range(bounds.Min().x, bounds.Max().x), Random::Range(bounds.Min().y, bounds.Max().y),
                         0};
        Fling(SpawnerManager::Spawn(large ? m_debrisLargePrefab : m_debrisSmallPrefab, nullptr, at, Random::Rotation(),
                                    large ? m_scale : m_scale * kSmallDebrisScale),
              bounds.center, kMinDebrisSpeed);
    }
}

void SharkCage::ScatterWreck() {
    const Handle<GameObject> wreck =
        SpawnerManager::Spawn(m_destroyedPrefab, nullptr, m_transform->Position(), m_transform->Rotation(), m_scale);
    for (const Handle<Transform>& part : wreck->GetTransform()->GetChild(0)->Children()) {
        // Parts are detached first, or they would vanish with the wreck, which is only their
        // container.
        part->SetParent(nullptr);
        Fling(part->GetGameObject(), m_mainRenderer->WorldBounds().center, kMinWreckSpeed);
    }
    Destroy(wreck);
}

// Debris and wreck take their place, scale and bounds from the live cage, so it is removed only at
// the very end.
void SharkCage::Explode() {
    KillFeedback::PlayAt(SoundEffect::sfx_CageImpactSmashed, m_transform->Position());
    SpawnDebris(true);
    ScatterWreck();
    for (const Handle<AICageDiver>& man : m_men) {
        if (man) man->OnCageDestroyed();
    }
    // A bite has already gone through Edible with its own accumulator, so only other bursts are
    // rewarded and recorded here.
    if (!m_explodeDueToEating && GameLogic::player()) {
        if (m_pointsForKilling > 0 || m_healthForKilling > 0) {
            GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(
                m_pointsForKilling, static_cast<float>(m_healthForKilling), 0, 0, 0, 0);
        }
        const Ref<KillAccumulator> kills = New<KillAccumulator>(m_transform->Position());
        // The kill is recorded even if it is worth no points.
        kills->ProcessNonEdibleKill(GetGameObject(), m_pointsForKilling);
        kills->ProcessKills(true);
    }
    SpawnerManager::KillObject(GetGameObject());
}
