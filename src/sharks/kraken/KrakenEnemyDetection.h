#pragma once

#include "foundation/Prelude.h"

class ChangeSkin;
class Edible;

namespace Tarvo {
class Player;
}

/// Changes the kraken's colour while enemy sharks are near it, and back once they are all gone.
class KrakenEnemyDetection : public Component {
public:
    Handle<Tarvo::Player> m_player;
    std::vector<Handle<Edible>> m_enemies;
    Handle<ChangeSkin> m_changeSkin;
    bool m_skinIsChanged = false;
    float m_radiusDetection = 8;  // at a scale of 1
    Vector3 m_center{};
    bool m_hasToTriggerMission = false;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void Detect();
    void ForgetGoneEnemies();

    REGISTERED(KrakenEnemyDetection, Component);
};
