#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/IMessageListener.h"

class PowerUpAbility;

/// Plays an ability for a while each time the game-trigger bus says that the shark was damaged.
class PlayDamagedAbility : public Component, public IMessageListener {
public:
    void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) override;

    Handle<PowerUpAbility> m_powerUpAbility;
    float m_duration = 0;  // seconds
    float m_timer = 0;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Finish();

    REGISTERED(PlayDamagedAbility, Component);
};
