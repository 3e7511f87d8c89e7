#pragma once

#include "creatures/ai/AnimControl.h"
#include "run/abilities/AbilityControl.h"

namespace Tarvo {
class Player;
}

/// The evolved xeno's ultimate: the shark stops, puffs itself up and breathes poison clouds from its mouth, one on each
/// `shoot` mark of its clips. In a gold rush it goes on breathing them until the gold rush ends.
class ToxicCloud : public Tarvo::AbilityControl {
public:
    CLASS_ENUM(EState, None, SharkInflate);

    static constexpr float kCloudFinishedDelay = 0.2f;  // seconds after each cloud

    void OnActivateAbility() override;
    bool IsAbilityActive() const override { return m_isPlaying; }
    void CloudFinished() { m_isPlaying = false; }
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    Handle<Tarvo::Player> m_player;
    Handle<AnimControl> m_animControl;
    Handle<GameObject> m_toxicCloudPrefab;
    bool m_isPlaying = false;  // a cloud is being breathed
    EState m_state = EState::None;
    bool m_isBreathing = false;  // the gold rush's loop of clouds plays

private:
    void Update() override;

    void EndInflation();
    void StopBreathing();
    void BreatheCloud();
    Routine FinishCloudSoon();

    REGISTERED(ToxicCloud, AbilityControl);
};
