#pragma once

#include "foundation/Prelude.h"

/// Something that is shot, and may stick in what it hits.
class Projectile : public Component {
public:
    CLASS_ENUM(Reaction, stick, explode, killOnTouch, stickAndStun, Stun);

    virtual void Init(Vector3 /*velocity*/, float /*damage*/, bool /*spawnedByPlayer*/) { PENDING(); }
    virtual void Explode(bool /*damagePlayer*/, bool /*damageEdibles*/) { PENDING(); }
    virtual void ShowText(Vector3 /*position*/) {}
    void DestroyProjectile() { PENDING(); }
    static void ResetPersistantLives() { PENDING(); }

    Reaction m_reaction = Reaction::stick;
    float m_stunTime = 0;
    bool m_spawnedByPlayer = false;
    bool m_isMoving = false;
    bool m_initialized = false;

protected:
    void Update() override { PENDING(); }

    REGISTERED(Projectile, Component);
};
