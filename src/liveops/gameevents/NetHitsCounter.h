#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "foundation/utilities/Range.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Renderer;
class ValueTween;
}  // namespace engine
class AIFishermanBoss;
class EnemyHitsCounter;
class UIHudHealthBar;

/// The fisherman's net in the 2023 story. Head-on rams of the shark, one every few seconds at most, tear it; when it
/// bursts it frees the creatures caught in it and lays the boat open to rams.
class NetHitsCounter : public Component {
public:
    static constexpr float kHeadOn = 0.5f;  // the least cosine between the shark's way and a contact's normal

    /// A head-on ram that met the net at that point.
    void TakeHit(Vector3 at);
    bool Burst() const { return m_currentHits >= m_totalHits; }
    int CurrentHits() const { return m_currentHits; }

    int m_totalHits = 5;
    float m_timeToNextHit = 5;  // seconds
    std::array<Handle<GameObject>, 2> m_mantaPrefab;
    Tarvo::Range m_spawns{3, 5};
    Tarvo::Range m_scales{0.8f, 1.2f};
    Handle<UIHudHealthBar> m_healthBar;

private:
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    Routine AllowHitLater();
    void FreeTheCatch();

    int m_currentHits = 0;
    bool m_canBeHit = true;
    Handle<EnemyHitsCounter> m_hitsCounter;
    Ref<ValueTween> m_pulse;

    REGISTERED(NetHitsCounter, Component);
};

/// The fisherman's boat behind the net. It can be rammed once the net has burst, one ram every few seconds at most;
/// the last one breaks it, throws the fisherman into the water and leaves a wreck.
class EnemyHitsCounter : public Component {
public:
    void OnNetHit();
    void OnNetDestroyed();
    void ActivateHealthBar();
    void TakeHit(Vector3 at);
    bool CanBeHit() const { return m_canBeHit; }
    int HitsDone() const { return m_hitsDone; }

    int m_hitsToDo = 5;
    float m_waitToNextHit = 5;  // seconds
    Handle<ParticleSystem> m_impactParticle;
    Handle<GameObject> m_boatCorpse;
    Handle<UIHudHealthBar> m_healthBar;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    Routine AllowHitAfter(float seconds);
    void Break();
    void Threaten();

    int m_hitsDone = 0;
    bool m_canBeHit = false;
    Handle<GameObject> m_net, m_fisherman, m_harpooner, m_boat;
    Handle<AIFishermanBoss> m_aiBoss;
    Handle<LineRenderer> m_rope;
    Handle<Transform> m_ropePoint1, m_ropePoint2;

    REGISTERED(EnemyHitsCounter, Component);
};

/// Whether a collision with the shark meets the object head on; the point of the contact that does, if one does.
std::optional<Vector3> HeadOnContact(const Collision& collision);
/// The height of the shark's capsule: the measure of the event's creatures; 0 without a shark.
float SharkCapsuleHeight();
