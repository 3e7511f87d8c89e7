#pragma once

#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/AnimControl.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}
namespace Tarvo {
class Player;
}

/// The tiger's gold-rush taunt: it growls as a gold rush begins, and for the rest of it every aggressive fish nearby
/// comes for the shark. When the gold rush ends they get their own ways back and flee.
class TauntGrowl : public Component {
public:
    CLASS_ENUM(EState, Growl, Swim);

    static constexpr float kTauntSightDistance = 100;

    void OnAnimEvent(const AnimControl::AnimEventData& event);

    EState m_state = EState::Swim;
    Handle<Tarvo::Player> m_player;
    Handle<AnimControl> m_animControl;
    bool m_isGoldRush = false;  // a taunt is running
    float m_tauntRadius = 30;   // before the shark's own scale
    std::vector<Handle<AIGenericFish>> m_enemies;
    Handle<ParticleSystem> m_tauntVfx;

private:
    void Start() override;
    void Update() override;

    void BeginOrEndTaunt();
    void FollowGrowl();
    void TauntFish();
    void ResetFish();

    REGISTERED(TauntGrowl, Component);
};
