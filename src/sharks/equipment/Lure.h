#pragma once

#include <map>

#include "creatures/ai/TypeAttributes.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}
class Edible;

/// Draws creatures towards a point, or stuns them, while they are inside a radar circle, and marks each one with stars
/// until it leaves. A lure runs on its own timer, active and resting by turns, or is switched from outside.
class Lure : public Component {
public:
    static constexpr float kStunSeconds = 5;
    static constexpr float kLuredMarkSeconds = 1000;  // a lured creature's mark lasts till it is let go
    static constexpr float kShortestRest = 0.0001f;   // seconds

    void ActivateLure(bool value);
    void ActivateParticle(bool value);

    Handle<ParticleSystem> m_lureParticle;
    Handle<GameObject> m_effectPrefab;
    Handle<Transform> m_radarCenter;
    Handle<Transform> m_radarRange;
    float m_lureLifeTime = 10;                           // seconds of an active period
    float m_lureActivateTime = 0;                        // seconds of a resting period
    std::vector<TypeAttributes::Species> m_speciToLure;  // none: every species
    bool m_activableByPlayer = false;
    bool m_stun = false;
    bool m_checkEnemyAttacker = false;
    bool m_ignoreSharkSize = false;

    float m_radarRadius = 0;
    float m_lureCurrentLifeTime = 0;  // seconds left of the active period; negative while resting or switched off
    float m_lureTimeToActivate = 0;   // seconds left of the resting period
    bool m_IsActivatedByPlayer = false;
    std::vector<Handle<Edible>> m_luredEdibles;
    std::map<Handle<Edible>, Handle<GameObject>> m_lureEffects;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ReleaseStrays();
    void Release(const Handle<Edible>& edible);
    /// Whether the lure works this frame.
    bool RunTimer();
    void Affect();
    bool Qualifies(const Handle<Edible>& edible) const;
    void Mark(const Handle<Edible>& edible, float seconds);

    REGISTERED(Lure, Component);
};
