#pragma once

#include <map>

#include "run/abilities/AbilityControl.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
class Edible;

/// The abysshark's gold-rush power: while it is on, every creature that comes within the radar circle round the shark
/// is taken over, held in place or drawn towards the shark, and wears a small mark until it leaves the circle or the
/// power ends.
class MindControl : public Tarvo::AbilityControl {
public:
    static constexpr float kHoldSeconds = 1000;  // a hold lasts till the creature is let go
    static constexpr float kQuipChance = 0.05f;

    void OnActivateAbility() override;
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return m_isActive; }

    Handle<Animator> m_mindControlAnim;
    Handle<GameObject> m_mindControlEffectPrefab;
    Handle<Transform> m_radarCenter;
    Handle<Transform> m_radarRange;
    bool m_lureEffect = false;
    float m_radarRadius = 0;
    std::vector<Handle<Edible>> m_mindControlEdibles;
    std::map<Handle<Edible>, Handle<GameObject>> m_mindControlEffects;
    bool m_isActive = false;
    int ID_ANM_RESTART = 0;
    int ID_ANM_FINISHED = 0;
    Handle<AudioSource> m_mindControlSource;  // the shark's fifth audio source

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DropEaten();
    void ReleaseStrays();
    void Capture();
    void Take(const Handle<Edible>& edible);
    void FaceCamera();
    void SwitchOff();

    REGISTERED(MindControl, AbilityControl);
};
