/*
 * Makes the objects of a spawner that has been woken and keeps count of them until the batch is
 * gone. OnActivated calls Spawn, which queues one action per object and a last one that books the
 * batch. Each kill or cull comes back through OnSpawnedObjectKilled, which moves the counts. When
 * neither active nor sleeping objects are left, PrepareForNextSpawn starts the respawn wait or
 * retires the spawner for good.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/AIGenericFish.h"
#include "creatures/vehicles/AIParaglider.h"
#include "creatures/world/AttachedChildSpawner.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/gameevents/AIRocketSanta.h"
#include "regional/store/SettingConfigManager.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/spawning/SpawnersWorkloadManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/walls/SpawnerOnBreakableWall.h"
#include "services/device/DevicePerformanceManager.h"

/// Grows an object from nothing. It is added last, so the object's own first frame has seen the real size by then.
class SpawnPopIn : public Component {
    void Start() override {
        constexpr float kSeconds = 0.5f;
        const Handle<Transform> transform = GetTransform();
        // The full size has to be read before the scale is set to zero, as it is the target of the
        // tween.
        const Vector3 fullScale = transform->LocalScale();
        transform->SetLocalScale(kZero3);
        Tweens::Scale(transform, fullScale, kSeconds)->SetEase(Ease::OutQuad);
        // Only the component goes. The tween works on the transform and carries on without it.
        Destroy(this);
    }

    REGISTERED(SpawnPopIn, Component);
};

REGISTER(SpawnPopIn) {}

namespace {

using TarvoAnalytics::Boss;

constexpr std::pair<std::string_view, Boss> kBosses[] = {
    {"rocketSanta", Boss::BadSanta},
    {"enemySharkAlien", Boss::BigDaddy},
    {"enemySharkMegalodon", Boss::Megalodon},
    {"crabGiant", Boss::GiantCrab},
    {"helicopter", Boss::Helicopter},
    {"babySeal", Boss::BabySeal},
    {"enemySharkDino", Boss::Leo},
    {"enemySharkZombie", Boss::Zombie},
    {"enemySharkDevada", Boss::Devada},
    {"enemySharkSharkjira", Boss::Sharkjira},
    {"enemySharkAbysshark", Boss::Abysshark},
    {"enemySharkKraken", Boss::Kraken},
    {"enemySharkLuminite", Boss::Luminite},
    {"enemySharkVevarara", Boss::Vevarara},
};

// Objects without an Edible, or with a type that is not in the table, are passed over.
void ReportIfBoss(const Handle<GameObject>& object) {
    const Handle<Edible> edible = object->GetComponent<Edible>();
    if (!edible) return;
    for (const auto& [id, boss] : kBosses) {
        if (edible->TypeID() == id) TarvoAnalytics::ReportBossSpawned(boss);
    }
}

void PopInIfSeen(const Handle<GameObject>& object) {
    // Growing is a visual extra, so weak devices skip it, and so do objects that appear outside
    // the screen.
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() > Tarvo::DeviceQuality::Low &&
        GameCamera::screenWorldBoundsFast.Contains(object->GetTransform()->Position())) {
        object->AddComponent<SpawnPopIn>();
    }
}

}  // namespace

void Spawner::OnActivated() {
    const FlowManager::EState flow = Rozu::_FlowManager->State;
    if (flow != FlowManager::EState::LoadingGame && flow != FlowManager::EState::InGame) return;
    // A spawner that is active, dead or not set up cannot be woken again.
    if (m_state != State::waiting && m_state != State::sleeping) return;

    // Only a fresh batch gets its full number of children. One that wakes from sleep remembers
    // which were already killed.
    if (m_state == State::waiting) m_numChildrenAlive = m_numChildren;
    // Outweighs a sleep request left over from while it was disabled, which its first Update would
    // otherwise carry out.
    m_keepAlive = true;
    SetEnabled(true);
    if (GetGameObject()->ActiveInHierarchy()) Spawn();
    // Set after Spawn, which needs the old state to tell a fresh batch from a culled one. It also
    // covers the cases where nothing was spawned.
    m_state = State::active;
}

// A sleeping spawner brings back as many as were culled. Otherwise a gold rush gives the maximum,
// and outside it the number is random with both ends included: 2 and 5 draw from 2 up to, but not
// including, 6.
int Spawner::BatchSize() const {
    if (m_state == State::sleeping) return std::min(m_numSleeping, m_maxSpawn);
    if (GameLogic::player() && GameLogic::player()->IsGoldRush) return m_maxSpawn;
    return m_spawnOnlyInGoldrush ? 0 : std::min(Random::Range(m_minSpawn, m_maxSpawn + 1), m_maxSpawn);
}

void Spawner::Spawn() {
    // Unique objects do not appear while one of these two is in the scene.
    if (m_isUnique && (AIRocketSanta::m_santasInScene >= 1 || AIParaglider::m_parasInScene >= 1)) return;

    // The size and the restoring mark both depend on the old state, so they are taken before it is
    // overwritten.
    const int count = BatchSize();
    m_isRestoring = m_state == State::sleeping;
    m_state = State::active;
    const ChildSlots children = m_numChildren >= 1 ? GetComponents<AttachedChildSpawner>() : ChildSlots();
    // Drawn once, so all objects of a batch share one scale.
    const float scale = Approximately(m_scaleMin, m_scaleMax) ? m_scaleMin : Random::Range(m_scaleMin, m_scaleMax);

    auto& workload = Tarvo::Spawning::SpawnersWorkloadManager::Instance();
    for (int index = 0; index < count; ++index) {
        // Every object is an action of its own, so a large batch can spread over several frames.
        workload.Schedule({this, [this, scale, children, index] { SpawnItem(scale, children, index); }}, true);
    }
    // Joins the same queue behind the objects. The queue runs in order, so the batch is booked
    // after its last object was handled.
    workload.Schedule({this, [this, count] { CountBatch(count); }}, true);
}

void Spawner::CountBatch(int count) {
    // Adds instead of assigning, so a kill that came before the booking still counts: -1 plus 3
    // leaves 2.
    m_numActive += count;
    m_numSpawned = m_numActive;
    m_numSleeping = 0;
    OnSpawnedObject();
}

void Spawner::SpawnItem(float scale, const ChildSlots& children, int index) {
    // The spawner may have fallen asleep or died since this was queued.
    if (m_state != State::active) return;

    Vector2 offset = Random::InsideUnitCircle() * m_randomSpawnRadius;
    // Keeps the sideways scatter but leaves the object at the height of the spawner.
    if (m_spawnAtFixedHeight) offset.y = 0;
    const Handle<Transform> transform = GetTransform();
    const Handle<GameObject>& prefab =
        m_variants.empty() ? m_spawnObject : m_variants[Random::Range(0, static_cast<int>(m_variants.size()))];
    const Handle<GameObject> object =
        SpawnerManager::Spawn(prefab, this, transform->Position() + ToVector3(offset),
                              m_inheritTransform ? transform->Rotation() : kIdentity, scale, m_variant);
    if (!object) return;

    PrepareObject(object);
    // Attached children are made only while this switch is on.
    if (SettingConfigManager::Instance()->generativepersonswitch) {
        for (const Handle<AttachedChildSpawner>& slot : children) SpawnChild(slot, object, scale);
    }
    // Tied to the first object, so a batch reports a boss at most once.
    if (index == 0) ReportIfBoss(object);
    PopInIfSeen(object);
}

void Spawner::PrepareObject(const Handle<GameObject>& object) {
    const Handle<Transform> transform = GetTransform();
    // Replaces the random scale of the batch with the spawner's own.
    if (m_inheritTransform) object->GetTransform()->SetLocalScale(transform->LocalScale());
    if (m_attachSpawnedObjectToParent && transform->Parent()) object->GetTransform()->SetParent(transform->Parent());
    if (m_spawnerOnBreakableWall) m_spawnerOnBreakableWall->AddSpawnedObject(object);
    if (m_worldObjectRelated) m_worldObjectRelated->SetActive(true);
    InitSpawnedObject(object);

    // The ranges set on the spawner replace those of the template, and only where the spawner
    // carries fish data.
    if (const Handle<AIGenericFish> fish = m_fishData ? object->GetComponent<AIGenericFish>() : nullptr) {
        fish->m_wanderRangeX = m_fishData->m_moveRangeX;
        fish->m_wanderRangeY = m_fishData->m_moveRangeY;
    }
}

void Spawner::SpawnChild(const Handle<AttachedChildSpawner>& slot, const Handle<GameObject>& parent, float scale) {
    using SlotState = AttachedChildSpawner::State;
    // A slot whose child was killed stays empty when a culled batch returns. PrepareForNextSpawn
    // resets it for a fresh one.
    if (!slot || slot->state() == SlotState::dead || slot->state() == SlotState::alive) return;

    const Handle<Transform> point = Util::FindSubObjectTransform(parent, slot->m_parentAttachPointName);
    if (!point) return ZQ::Spawners.Error("Attach point is null for " + Name());
    // Spawned without a spawner, because the child belongs to its slot and must not enter the
    // counts of the batch.
    const Handle<GameObject> child =
        SpawnerManager::Spawn(slot->m_childObject, nullptr, point->Position(), point->Rotation(), scale, m_variant);
    if (!child) return ZQ::Spawners.Error("Failed spawn child for " + Name());

    child->GetTransform()->SetParent(parent->GetTransform());
    const Handle<SpawnedObject> spawned = child->AddComponent<SpawnedObject>();
    if (!spawned) return ZQ::Spawners.Error("SpawnedObject could not be added for " + Name());
    spawned->Init(nullptr, slot);
    slot->OnSpawned(spawned);
}

void Spawner::OnChildObjectKilled(const Handle<AttachedChildSpawner>&, bool onlyCulled) {
    // A culled child is not dead, so only real kills bring the number down.
    if (m_destroyWhenAttachedChildrenDead && !onlyCulled) --m_numChildrenAlive;
}

void Spawner::OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled) {
    // Once all attached children are dead, leaving the screen counts as a kill, so the object is
    // not brought back.
    const bool culled = onlyCulled && !allChildrenDead();
    --m_numActive;
    if (culled) ++m_numSleeping;
    // If one of three is eaten and two are culled, the counts are 0 active and 2 sleeping, and the
    // respawn wait does not start. It starts after those two have returned and died.
    if (m_numActive == 0 && m_numSleeping == 0) PrepareForNextSpawn();

    if (!culled) {
        if (m_spawnerOnBreakableWall) m_spawnerOnBreakableWall->RemoveSpawnedObject(spawnedObject->GetGameObject());
        if (m_worldObjectRelated) m_worldObjectRelated->SetActive(false);
        if (m_isGrinch) {
            App::spawnerManager()->RemoveSpawner(this);
            // Comes after PrepareForNextSpawn, so its dead state replaces the waiting state that
            // may just have been set.
            ScheduleDestroy();
        }
    }
    // Listeners get the adjusted value, in which a cull after the death of all children is a kill.
    OnSpawnedObjectedKilledEvent(this, culled);
}

void Spawner::PrepareForNextSpawn() {
    if (m_baseRespawnTime < 0 || m_permanentDelete) {
        m_state = State::dead;
        // DecideExistence looks this name up during setup and keeps the spawner dead.
        if (m_permanentDelete) SpawnerManager::SetSpawnerPermanentlyDeleted(Name());
        return;
    }
    const SpawnerManager& manager = *App::spawnerManager();
    const float wait =
        m_baseRespawnTime * Random::Range(manager.m_respawnTimeRandomScaleMin, manager.m_respawnTimeRandomScaleMax);
    // A base of 60 with a factor of 1.5 at run time 100 gives 190. The debug setting gives 0, a
    // time that has already passed.
    m_waitTime = manager.m_debugInstantRespawn ? 0 : GameLogic::GameTime + wait;
    m_state = State::waiting;
    for (const auto& slot : GetComponents<AttachedChildSpawner>()) slot->Reset();
    m_numChildrenAlive = m_numChildren;
}
