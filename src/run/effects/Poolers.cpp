/*
 * Lends out reusable scene objects and takes them back, so that things fired often need not be
 * created each time. `MonoPooler` adds placing and activation to the plain `Pooler` stack, and
 * `PrefabTimedMonoPooler` adds creation from a prefab and a routine per loan that returns the item
 * once it is off screen. A pool needs its create function before its first spawn: the prefab pools
 * set their own on waking, while `Poolers` supplies the one for audio.
 */
#include "run/effects/Poolers.h"

#include "engine/audio/AudioSource.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/MonoPooler.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

// Bounds the search when the create function keeps returning null, as it does without a prefab.
constexpr int kMostTriesPerSpawn = 100;

MonoPooler::Item CreateAudioItem() {
    const Handle<GameObject> object = GameObject::Create("Pooled one shot audio");
    const auto item = object->AddComponent<PooledObject>();
    object->AddComponent<AudioSource>();
    return item;
}

}  // namespace

REGISTER(PooledObject) {}

REGISTER(MonoPooler) {}

MonoPooler::Item MonoPooler::SpawnObject(const Vector3& position, const Quaternion& rotation) {
    Item item;
    // Items destroyed while idle come off the stack as null handles and are dropped here. With
    // three dead ones on top, the fourth try yields a live or new item.
    for (int tries = 0; !item && tries < kMostTriesPerSpawn; ++tries) item = m_pooler.SpawnObject();
    if (!item) return nullptr;
    // A reused item may still carry a deleter from its last use, which would otherwise end this
    // one early.
    Destroy(item->GetComponent<AutoDeleter>());
    item->GetTransform()->SetPositionAndRotation(position, rotation);
    item->GetGameObject()->SetActive(true);
    return item;
}

void MonoPooler::DespawnObject(const Item& toPool) {
    if (!toPool) return;
    toPool->GetGameObject()->SetActive(false);
    m_pooler.DespawnObject(toPool);
}

void MonoPooler::DestroyItem(Item item) {
    if (item) Destroy(item->GetGameObject());
}

REGISTER(PrefabTimedMonoPooler) {
    FIELD(m_minDespawnTimeSeconds);
    FIELD(m_visibilityCheckCycleSeconds);
    OPTIONAL_FIELD(m_pooledPrefab);
}

void PrefabTimedMonoPooler::Awake() {
    SetCreateFunc({this, &PrefabTimedMonoPooler::CreateItem});
    SetDestroyFunc(&DestroyItem);
}

void PrefabTimedMonoPooler::OnEnable() {
    m_minDespawnTimeWfs = Seconds(m_minDespawnTimeSeconds);
    m_visibilityCheckWfs = Seconds(m_visibilityCheckCycleSeconds);
}

MonoPooler::Item PrefabTimedMonoPooler::CreateItem() {
    return m_pooledPrefab ? Instantiate(m_pooledPrefab)->GetOrAddComponent<PooledObject>() : nullptr;
}

MonoPooler::Item PrefabTimedMonoPooler::SpawnObject(const Vector3& position, const Quaternion& rotation) {
    const Item item = MonoPooler::SpawnObject(position, rotation);
    if (item) StartRoutine(ReturnWhenOffScreen(item));
    return item;
}

Routine PrefabTimedMonoPooler::ReturnWhenOffScreen(Item item) {
    // Every give-back changes the item's state, so this copy identifies one loan. If the item is
    // returned and lent again during a wait, the states differ and this routine ends without
    // taking it from its new user.
    const Tarvo::TinyState thisUse = item->State();
    co_await m_minDespawnTimeWfs;
    while (item && item->State().IsInState(thisUse)) {
        const Handle<GameCamera> camera = GameLogic::gameCamera();
        // With no camera nothing can be seen, so the item goes back as well.
        if (!camera || !camera->IsOnScreen2D(item->GetTransform()->Position())) {
            m_pooler.DespawnObject(item);
            co_return;
        }
        co_await m_visibilityCheckWfs;
    }
}

void PrefabTimedMonoPooler::ClearEntirePool() {
    // Comes first so that no waiting routine puts its item into the pool after it has been
    // emptied.
    StopAllRoutines();
    ClearPooler();
}

REGISTER(Poolers) {
    FIELD(m_enemyLaserPooler);
    FIELD(m_soundPlayerAudioSourcePooler);
    FIELD(m_meteorPooler);
    FIELD(m_volcanoMeteorPooler);
    FIELD(m_vevararaMeteorPooler);
}

void Poolers::Awake() {
    // This pool has no prefab to copy, so both of its functions come from here.
    MonoSingleton::Awake();
    m_soundPlayerAudioSourcePooler->SetCreateFunc(&CreateAudioItem);
    m_soundPlayerAudioSourcePooler->SetDestroyFunc(&MonoPooler::DestroyItem);
}
