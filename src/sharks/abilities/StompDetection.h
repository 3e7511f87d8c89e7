#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {
class Player;
}

/// Lets a shark crush what lies under it while it walks on land.
class StompDetection : public Component {
public:
    Handle<Tarvo::Player> m_player;
    float m_stompRadius = 2;  // at the shark's scale 1
    int layerBitStomp;

    StompDetection();

private:
    void Awake() override;
    void Update() override;

    REGISTERED(StompDetection, Component);
};

/// On an extra collider of a shark's head: its contacts count as the shark's own.
class HeadCollision : public Component {
public:
    Handle<Tarvo::Player> m_player;

private:
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(HeadCollision, Component);
};

/// On the trigger of an ice ray: it freezes the creatures it touches and, when allowed, the player's shark.
class IceRayHitDetector : public Component {
public:
    bool canDamagePlayer = false;

private:
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(IceRayHitDetector, Component);
};
