/*
 * Serves effects in two ways, chosen per preset: batched ones are replayed by a single copy from
 * BatchedParticleManager, the others are lent out as Emitters from a pool of fixed size. Awake
 * settles the templates and fills the presets. After that SpawnAttached takes an emitter out of
 * its free list, the emitter runs by itself, and its Kill brings it back through KillObject and
 * Free. Preset lookups go through m_instance and find nothing while it is null.
 */
#include "run/effects/ParticleManager.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "regional/store/QRVApp.h"
#include "run/effects/BatchedParticleManager.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticlePresets.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

constexpr int kLargestPoolKeptWhole = 5;  // on a low-end device

size_t IndexOf(ParticleID id) { return static_cast<size_t>(id); }

/// This edition shows no blood.
bool IsBlood(ParticleID id) { return id == ParticleID::bloodTrail || id == ParticleID::bloodCloud; }

bool IsLowEndDevice() {
    return Rozu::_Instance && Tarvo::DevicePerformanceManager::Instance().DeviceQuality() == Tarvo::DeviceQuality::Low;
}

bool IsEquipped(std::string_view item) { return App::inventoryManager() && App::inventoryManager()->IsEquipped(item); }

bool HasJet() {
    const bool isRobo = App::sharkStats() && App::sharkStats()->currentShark == SharkType::robo;
    return isRobo || IsEquipped("Jet Pack") || IsEquipped("Baby Robo");
}

/// These pools are only filled for a shark whose equipment uses them.
bool IsOnDemand(ParticleID id) {
    return id == ParticleID::laserStunSmall || id == ParticleID::laserStunLarge || id == ParticleID::rocketJetLarge;
}

}  // namespace

REGISTER(ParticleManager) {
    using Template = Handle<GameObject>;
    for (const ParticlePreset& preset : ParticlePresets::kAll) {
        // Gives each preset's template a field of its own inside the array: mineExplosion, value
        // 4, lands four handles past the start.
        const size_t offset = offsetof(Self, m_templates) + IndexOf(preset.id) * sizeof(Template);
        type.fields.push_back({preset.templateField, offset, &kFieldOps<Template>, IsBlood(preset.id)});
    }
    FIELD(m_easterEggGibs);
    FIELD(m_pumpkinGibs);
    FIELD(m_christmasPuddingGibs);
    FIELD(m_christmasBaubleGibs);
    FIELD(m_bottleGibs);
    FIELD(m_crateGibs);
    FIELD(m_presentGibs);
    FIELD(m_candyGibs);
    FIELD(m_chocolateGibs);
    FIELD(m_starGoldGibs);
    FIELD(m_starSilverGibs);
    FIELD(m_starRedGibs);
}

void ParticleManager::Awake() {
    // Has to come before AwakeTarvo, which fills the pools from the templates; a failed load
    // leaves the registered template in place.
    if (const auto bats = Resources::Load<GameObject>("Effects/Prefabs/PS_QRVBatBit")) {
        m_templates[IndexOf(ID::batSmoke)] = bats;
    }
    AwakeTarvo();
    instantiateCandy();
}

void ParticleManager::AwakeTarvo() {
    m_instance = this;
    for (const ParticlePreset& preset : ParticlePresets::kAll) {
        // A skipped preset stays unset until one of the Init methods below fills it, and Allocate
        // reports an unset one as an error.
        if (!IsOnDemand(preset.id)) InitPresetOnce(preset.id);
    }
    if (IsEquipped("Sea Horse")) InitElectricityParticles();
    if (HasJet()) InitJetPackParticles();
}

void ParticleManager::InitElectricityParticles() {
    InitPresetOnce(ID::laserStunSmall);
    InitPresetOnce(ID::laserStunLarge);
}

void ParticleManager::InitJetPackParticles() {
    // A jet pack's jets follow the current shark, whose evolved form is large while it may play as a small one.
    const SharkStats& sharks = *App::sharkStats();
    // Either type above tiger is enough; otherwise the large jet gets no pool here.
    if (sharks.currentGameplaySharkType > SharkType::tiger || sharks.currentShark > SharkType::tiger) {
        InitPresetOnce(ID::rocketJetLarge);
    }
}

void ParticleManager::InitPresetOnce(ID id) {
    // Filling a preset again would replace its free list and lose track of the emitters in it.
    if (m_presets[IndexOf(id)]) return;
    const ParticlePreset& preset = *std::ranges::find(ParticlePresets::kAll, id, &ParticlePreset::id);
    InitPreset(id, m_templates[IndexOf(id)], preset.count, preset.underWaterOnly, preset.playback);
}

void ParticleManager::InitPreset(ID id, const Handle<GameObject>& prefab, int count, bool underWaterOnly,
                                 PlaybackType playbackType) {
    // On such a device 20 becomes 10 and 7 becomes 3, while 5 stays 5.
    if (count > kLargestPoolKeptWhole && IsLowEndDevice()) count /= 2;
    // The record is made even when there is no template, so Allocate returns null for such an
    // effect without reporting a missing preset.
    PresetInfo& preset = m_presets[IndexOf(id)].emplace();
    if (count == 0 || !prefab) return;
    if (playbackType == PlaybackType::Batched) {
        preset.particleBatcher = BatchedParticleManager::Instance()->GetParticleBatcher(prefab);
        return;
    }
    preset.freeList.emplace();
    for (int i = 0; i < count; ++i) {
        const Handle<GameObject> copy = SpawnerManager::Spawn(prefab, nullptr, kZero3, Euler(180, 0, 0));
        const auto emitter = copy->AddComponent<Emitter>();
        emitter->Init(id, underWaterOnly);
        copy->SetActive(false);
        preset.freeList->push_back(emitter);
    }
}

void ParticleManager::instantiateCandy() {
    const Handle<QRVApp> regional = QRVApp::Instance();
    // Without the regional app or its template there is no candy copy, and EmitHumanEatParticle
    // then does nothing.
    m_start = regional ? regional->qrvStarCandy() : nullptr;
    if (!m_start) return;
    const Handle<GameObject> copy = Instantiate(m_start);
    candy = copy->GetComponent<ParticleSystem>();
    copy->SetActive(true);
}

ParticleManager::PresetInfo* ParticleManager::FindPreset(ID id) {
    // The id none is -1 and turns into a huge index here, so the range test rejects it.
    if (!m_instance || IndexOf(id) >= kPresetCount) return nullptr;
    std::optional<PresetInfo>& preset = m_instance->m_presets[IndexOf(id)];
    return preset ? &*preset : nullptr;
}

Handle<Emitter> ParticleManager::Allocate(ID id) {
    PresetInfo* preset = FindPreset(id);
    if (!preset) {
        if (m_instance) ZQ::Persistence.Error(Concat("Missing PresetInfo for id: ", EnumName(id)));
        return nullptr;
    }
    // The pool does not grow: when all its emitters are out, the caller gets null and has to do
    // without. A batched preset has no free list and ends here too.
    if (!preset->freeList || preset->freeList->empty()) return nullptr;
    const Handle<Emitter> emitter = preset->freeList->back();
    preset->freeList->pop_back();
    emitter->GetGameObject()->SetActive(true);
    return emitter;
}

void ParticleManager::Free(ID id, const Handle<Emitter>& obj) {
    // Unparented first, so that the idle emitter no longer depends on the object it was attached
    // to.
    obj->GetTransform()->SetParent(nullptr);
    obj->GetGameObject()->SetActive(false);
    PresetInfo* preset = FindPreset(id);
    if (preset && preset->freeList) preset->freeList->push_back(obj);
}

int ParticleManager::IdleCount(ID id) const {
    const PresetInfo* preset = FindPreset(id);
    return preset && preset->freeList ? static_cast<int>(preset->freeList->size()) : 0;
}

void ParticleManager::KillObject(const Handle<Emitter>& e) {
    if (m_instance) m_instance->Free(e->id(), e);
}

Handle<Emitter> ParticleManager::SpawnAttached(ID fx, const Handle<GameObject>& attachParent, float lifeTime) {
    const Handle<Emitter> emitter = IsBlood(fx) ? nullptr : Allocate(fx);
    if (!emitter) return nullptr;
    const Handle<Transform> pose = emitter->GetTransform();
    if (attachParent) pose->SetParent(attachParent->GetTransform(), false);
    // A reused emitter may still hold the pose of its last loan, so it is reset here, before
    // OnSpawn starts the systems.
    pose->SetLocalPosition(kZero3);
    pose->SetLocalRotation(kIdentity);
    pose->SetLocalScale(kOne3);
    // The emitter now requires a parent. If attachParent was null, the caller must set one before
    // the next Update, or the emitter switches itself off.
    emitter->OnSpawn(lifeTime, true);
    return emitter;
}

void ParticleManager::EmitBatchedParticle(ID id, const Vector3& position, float scale) {
    // These cases pass silently; a preset that is missing or has no batcher is logged.
    if (id == ID::none || IsBlood(id) || !m_instance) return;
    const PresetInfo* preset = FindPreset(id);
    if (!preset) {
        ZQ::Particles.Error(Concat("Trying to EmitBatchedParticles without a presetInfo! ", EnumName(id)));
    } else if (!preset->particleBatcher) {
        ZQ::Particles.Error(Concat("Trying to emit particles without a batcher: ", EnumName(id)));
    } else {
        preset->particleBatcher->Play({.position = position}, scale);
    }
}

void ParticleManager::StopBatchedParticle(ID id) {
    const PresetInfo* preset = FindPreset(id);
    // The copy is shared, so this stops the effect for everyone who plays it.
    if (preset && preset->particleBatcher) preset->particleBatcher->Stop();
}

void ParticleManager::EmitMineExplosion(const Vector3& position) {
    // With the water at 0, a y of 0.5 picks the version without bubbles, while 0 itself still
    // counts as under water.
    EmitBatchedParticle(position.y > GameLogic::WaterHeight ? ID::mineExplosionNoBubbles : ID::mineExplosion, position);
}

void ParticleManager::EmitDustExplosion(const Vector3& position) { EmitBatchedParticle(ID::dustExplosion, position); }

void ParticleManager::EmitHumanEatParticle(const Vector3& position) {
    if (!candy) return;
    // The same copy is moved and replayed on each call, so nothing is spawned here.
    candy->GetTransform()->SetPosition(position);
    candy->Play();
}
