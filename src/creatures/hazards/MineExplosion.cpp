/*
 * Runs a blast from its first frame to its removal, and deals out what it does to the shark and to
 * creatures. `Configure` chooses the victims through the layer and two flags, `FixedUpdate` ages
 * and grows the trigger, and the subclasses answer `OnTriggerEnter`. Kills gather in one shared
 * `m_killAccumulator`, which `Grow` settles once, late in the blast. `Awake` has to run before
 * `Configure`, which already scales the cached transform.
 */
#include "creatures/hazards/MineExplosion.h"

#include "app/sound/SoundEffect.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/hazards/Projectile.h"
#include "engine/core/Color.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "liveops/bosses/AIMine.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(MineExplosionData) {
    FIELD(m_duration);
    FIELD(m_maxScale);
    FIELD(m_screenShakeAmount);
    FIELD(m_scaleCurve);
    FIELD(m_fadeCurve);
    FIELD(m_particlesToPlay);
    FIELD(m_soundToPlay);
}

REGISTER(MineExplosion) {
    FIELD(m_deathCause);
    FIELD(m_mineExplosionData);
    FIELD(m_collider);
    OPTIONAL_FIELD(m_renderer);
}

REGISTER(DamageMineExplosion) {
    FIELD(m_damageAmount);
    FIELD(m_damageBlood);
    FIELD(m_doublePoints);
}

REGISTER(IceMineExplosion) {
    FIELD(m_damageAmount);
    FIELD(m_icedTime);
}

namespace {
constexpr float kHarmfulShare = 0.75f;  // of the duration
constexpr Color kIceTint{0, 0, 1, 1};
}  // namespace

void MineExplosion::Awake() {
    m_cachedTransform = GetTransform();
    // Without a renderer the material stays empty, and `Update` skips the fade.
    if (m_renderer) m_materialInstance = m_renderer->OwnMaterial();
    m_killAccumulator =
        New<KillAccumulator>(m_cachedTransform->Position(), Time::Now() + m_mineExplosionData->Duration());
}

void MineExplosion::Configure(bool damagePlayer, bool damageEdibles) {
    m_damagePlayer = damagePlayer;
    m_damageEdibles = damageEdibles;
    m_configured = true;
    // The layer narrows what the trigger can meet, and the flags are tested again on contact. A
    // blast that harms neither side loses its collider and is just a show.
    if (damagePlayer) {
        GetGameObject()->SetLayer(Layers::NameToLayer(damageEdibles ? "Default" : "HitPlayerOnly"));
    } else if (damageEdibles) {
        GetGameObject()->SetLayer(Layers::NameToLayer("HitAllEdibles"));
    } else {
        m_collider->SetEnabled(false);
    }
    // Sets the size for age 0 at once, so that the blast does not wait at its prefab size for the
    // first physics step.
    Grow();
}

void MineExplosion::Start() {
    const MineExplosionData& data = *m_mineExplosionData;
    const Vector3 position = m_cachedTransform->Position();
    if (GameLogic::gameCamera()) GameLogic::gameCamera()->ApplyCameraShake(data.ScreenShakeAmount());
    if (data.ParticlesToPlay() == ParticleID::mineExplosion) {
        ParticleManager::EmitMineExplosion(position);
    } else if (data.ParticlesToPlay() != ParticleID::none) {
        ParticleManager::EmitBatchedParticle(data.ParticlesToPlay(), position);
    }
    // `sfx_Illegal` stands for no sound, as `none` does for particles above.
    if (data.SoundToPlay() != SoundEffect::sfx_Illegal) KillFeedback::PlayAt(data.SoundToPlay(), position);
}

void MineExplosion::FixedUpdate() {
    // Age moves with the physics step, as the trigger's size does; `Update` only fades the
    // picture.
    m_age += Time::FixedDelta();
    Grow();
}

void MineExplosion::Grow() {
    const MineExplosionData& data = *m_mineExplosionData;
    const float progress = m_age / data.Duration();
    m_cachedTransform->SetLocalScale(Vector3(data.MaxScale() * data.ScaleCurve().Evaluate(progress)));
    // With a duration of 2 seconds this happens at 1.5. The collider goes off first, so no new
    // contact adds a kill after the count is settled, and the exchange keeps later steps from
    // settling it again.
    if (progress >= kHarmfulShare && !std::exchange(m_processedKills, true)) {
        m_collider->SetEnabled(false);
        m_killAccumulator->ProcessKills(true);
    }
    if (progress >= 1) Destroy(GetGameObject());
}

void MineExplosion::Update() {
    if (m_materialInstance) m_materialInstance->SetFloat("_Alpha", m_mineExplosionData->FadeCurve().Evaluate(m_age));
}

MineExplosion::PlayerDamageInfo MineExplosion::GetPlayerDamageInfo() const {
    const Vector3 offset = GameLogic::player()->position() - m_cachedTransform->Position();
    // With a `MaxScale` of 10, a shark 4 units away gets a factor of 0.6, and one 10 or more away
    // gets 0.
    return {Clamp01(1 - Magnitude(offset) / m_mineExplosionData->MaxScale()), Normalized(offset)};
}

bool MineExplosion::HurtsPlayer(const Collider& other) const {
    return m_damagePlayer && other.CompareTag("Player") && !GameLogic::player()->IsGoldRushAndInvencible();
}

bool MineExplosion::JoltPlayer(const PlayerDamageInfo& info) const {
    Tarvo::Player& shark = *GameLogic::player();
    // For a shark in reach this equals the distance left to the edge: 0.6 times 10 is 6 at 4
    // units. A flak jacket makes it 3.
    const Vector3 push = info.direction * info.factor * m_mineExplosionData->MaxScale();
    const bool shielded = shark.HasFlakJacket();
    if (shielded) shark.UseFlakJacket();
    shark.ApplyJolt(shielded ? push / 2.0f : push, 1);
    return !shielded;
}

void DamageMineExplosion::OnTriggerEnter(Handle<Collider> other) {
    if (!GameLogic::player()) return;
    if (HurtsPlayer(*other)) HitPlayer();
    if (m_damageEdibles && other) HitObject(other->GetGameObject());
}

void DamageMineExplosion::HitPlayer() {
    Tarvo::Player& shark = *GameLogic::player();
    const auto attributes = GetComponent<TypeAttributes>();
    // Immunity is settled before `JoltPlayer`, so an immune shark is not pushed and does not use
    // up its flak jacket.
    if (shark.ExplosionImmunity() || (shark.RoboMineImmunity() && attributes && attributes->m_ID == "robomissile")) {
        return shark.FlashFireShield();
    }
    const PlayerDamageInfo info = GetPlayerDamageInfo();
    // The push comes either way, but damage follows only when no jacket was spent.
    if (JoltPlayer(info)) shark.OnAttackDamage(info.factor * m_damageAmount, GetGameObject(), m_damageBlood, false);
}

void DamageMineExplosion::HitObject(const Handle<GameObject>& object) {
    // A creature whose `OnHitDone` answers true has dealt with the hit itself, and is not killed
    // here.
    if (const auto creature = object->GetComponent<AI>(); creature && creature->OnHitDone()) return;
    GameLogic::player()->RemoteKillGameObject(object, m_killAccumulator, m_doublePoints, m_deathCause);
    // The kill may have removed the object, so the handle is tested before it is used again.
    if (!object) return;
    if (const auto mine = object->GetComponent<AIMine>()) {
        // Hands on this blast's own flags, so a chain of mines and shots goes on harming the same
        // sides.
        mine->Explode(m_damagePlayer, m_damageEdibles);
    } else if (const auto shot = object->GetComponent<Projectile>()) {
        shot->Explode(m_damagePlayer, m_damageEdibles);
    }
}

void IceMineExplosion::OnTriggerEnter(Handle<Collider> other) {
    if (!GameLogic::player()) return;
    if (HurtsPlayer(*other)) {
        const PlayerDamageInfo info = GetPlayerDamageInfo();
        // Distance weakens the cold damage but not the time on ice, and a flak jacket prevents
        // both.
        if (JoltPlayer(info))
            GameLogic::player()->OnIceTouch(info.factor * m_damageAmount, m_icedTime, kIceTint, nullptr, true, "");
    }
    if (!m_damageEdibles) return;
    // Looks on the root, since the collider that was touched may belong to a child of the
    // creature.
    const auto edible = other->GetTransform()->Root()->GetComponent<Edible>();
    if (edible && edible->CanBeFrozen()) edible->OnFreeze(m_icedTime, false, false);
}
