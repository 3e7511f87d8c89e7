#pragma once

#include "app/sound/SoundEffect.h"
#include "engine/core/Curve.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"
#include "run/effects/ParticleID.h"
#include "run/player/Player.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class KillAccumulator;

/// What the explosions of one kind share.
class MineExplosionData : public Asset {
public:
    float Duration() const { return m_duration; }
    const Curve& ScaleCurve() const { return m_scaleCurve; }
    float MaxScale() const { return m_maxScale; }
    const Curve& FadeCurve() const { return m_fadeCurve; }
    float ScreenShakeAmount() const { return m_screenShakeAmount; }
    ParticleID ParticlesToPlay() const { return m_particlesToPlay; }
    SoundEffect SoundToPlay() const { return m_soundToPlay; }

private:
    float m_duration = 1;
    float m_maxScale = 10;  // also the distance at which the shark feels nothing
    float m_screenShakeAmount = 0.5f;
    Curve m_scaleCurve;  // by the share of the duration
    Curve m_fadeCurve;   // by seconds
    ParticleID m_particlesToPlay = ParticleID::none;
    SoundEffect m_soundToPlay = SoundEffect::sfx_Illegal;

    REGISTERED(MineExplosionData, Asset);
};

/// A blast: a trigger sphere that grows, fades and goes. Whoever places one calls `Configure` at once.
class MineExplosion : public Component {
public:
    struct PlayerDamageInfo {
        float factor;  // 1 at the centre, 0 out of reach
        Vector3 direction;
    };

    void Configure(bool damagePlayer, bool damageEdibles);
    PlayerDamageInfo GetPlayerDamageInfo() const;

    DeathCause m_deathCause = DeathCause::BlownUp;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    bool HurtsPlayer(const Collider& other) const;
    /// Pushes the shark away. False when its flak jacket took the blast, and with it half the push.
    bool JoltPlayer(const PlayerDamageInfo& info) const;

    bool m_damagePlayer = false;
    bool m_damageEdibles = false;
    Ref<KillAccumulator> m_killAccumulator;

private:
    void Grow();

    Ref<MineExplosionData> m_mineExplosionData;
    Handle<Collider> m_collider;
    Handle<Renderer> m_renderer;

    Handle<Transform> m_cachedTransform;
    Ref<Material> m_materialInstance;
    float m_age = 0;
    bool m_processedKills = false;
    bool m_configured = false;

    REGISTERED(MineExplosion, Component);
};

/// Hurts the shark and kills creatures, and sets off the mines and shots that it reaches.
class DamageMineExplosion : public MineExplosion {
public:
    float m_damageAmount = 10;
    Tarvo::Player::DamageBlood m_damageBlood = Tarvo::Player::DamageBlood::none;
    bool m_doublePoints = false;

private:
    void OnTriggerEnter(Handle<Collider> other) override;
    void HitPlayer();
    void HitObject(const Handle<GameObject>& object);

    REGISTERED(DamageMineExplosion, MineExplosion);
};

/// Freezes what it reaches.
class IceMineExplosion : public MineExplosion {
private:
    void OnTriggerEnter(Handle<Collider> other) override;

    float m_damageAmount = 10;
    float m_icedTime = 1;

    REGISTERED(IceMineExplosion, MineExplosion);
};
