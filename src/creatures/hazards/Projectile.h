#pragma once

#include "app/sound/SoundEffect.h"
#include "run/player/Player.h"

class Edible;
class MonoPooler;

/// Everything that is thrown or fired. Its shooter makes it and calls `Init`; from then on it flies under physics and
/// decides by itself what a contact does: stick, explode, kill or stun.
class Projectile : public Component {
public:
    CLASS_ENUM(Reaction, stick, explode, killOnTouch, stickAndStun, Stun);
    CLASS_ENUM(PersistantProjectileClass, None, deathBall, infiniteLives);

    static constexpr int kDeathBallLives = 25;

    virtual void Init(Vector3 velocity, float damage, bool spawnedByPlayer);
    virtual void Explode(bool damagePlayer, bool damageEdibles);
    virtual void ShowText(Vector3 /*position*/) {}
    void SetLifeSpan(float seconds) { m_lifeSpan = seconds; }
    void SetKillCount(int count) { m_KillCount = count; }
    void DestroyProjectile();
    static void ResetPersistantLives() { m_PersistantProjectileLives_deathBall = kDeathBallLives; }

    /// Shared by all death balls.
    static inline int m_PersistantProjectileLives_deathBall = -1;

    Reaction m_reaction = Reaction::stick;
    bool m_autoBubbleTrail = true;
    Tarvo::Player::DamageBlood m_damageBlood = Tarvo::Player::DamageBlood::small;
    float m_joltSpeed = 2;
    float m_coldDamage = 0;
    float m_coldTime = 0;
    bool m_FreezePlayer = false;
    Handle<MonoPooler> m_pooler;
    bool m_convertIntoGold = false;
    bool m_collideOnPlayer = true;
    bool m_collideOnEnemies = false;
    bool m_collideOnEnvironment = false;
    float m_lifeSpan = 0;  // seconds until it explodes; 0 for never
    bool m_DontDestroyOnCollision = false;
    int m_PersistantDeathPoints = 0;
    int m_PersistantDeathCoins = 0;
    int m_KillCount = -1;  // kills until it explodes; -1 for no limit
    PersistantProjectileClass m_PersistantProjectileClass = PersistantProjectileClass::None;
    Handle<GameObject> m_effectPrefab;  // its explosion, or the stars of a stun
    bool m_showObjectStrings = true;
    float m_stunTime = 0;
    SoundEffect m_shootSfxID = SoundEffect::sfx_torpidolauch;

    bool m_spawnedByPlayer = false;
    bool m_isMoving = false;
    bool m_initialized = false;
    bool m_disarmed = false;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void CheckDamagePlayer();
    void ReduceLifeCount();

    Handle<RigidBody> m_rigidbody;
    Handle<Emitter> m_bubbleEmitter;
    Handle<TypeAttributes> m_typeAttributes;
    std::string m_prefabName;
    Vector3 m_initialDirection{};
    float m_damage = 0;
    float m_lifeTime = 0;
    int m_CurrentKillCount = 0;

private:
    bool HasTypeId(std::string_view id) const;
    bool IsOnItsOwnSide(const Handle<GameObject>& other) const;
    void ExplodeForItsSide() { Explode(!m_spawnedByPlayer, m_spawnedByPlayer); }
    void StopBubbles();
    void EmitBloodAtPlayer() const;
    /// False when there was nothing to kill.
    bool KillWhatItTouches(const Handle<GameObject>& other, const Handle<Edible>& edible);
    bool DisarmAtMouth();
    void GlanceOffShield();
    void BreakWall(const Collision& collision) const;
    void ExplodeOn(const Handle<GameObject>& other);
    void StickIn(const Handle<GameObject>& other);
    void StunVictim(const Handle<GameObject>& other);

    REGISTERED(Projectile, Component);
};
