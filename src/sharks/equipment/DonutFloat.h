#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// A rubber ring that takes one bite for the shark, and then shoots off with it.
class DonutFloat : public Component {
public:
    void Init(SharkType /*sharkType*/) { PENDING(); }
    bool IsInmune() const {
        PENDING();
        return false;
    }
    void OnBitten(Vector3 /*direction*/) { PENDING(); }
    void OnRevive() { PENDING(); }
    Vector3 CurrentSpeed() const {
        PENDING();
        return kZero3;
    }

    bool m_hasBeenBitten = false;
    Vector3 m_biteDirection{};
    float m_bounceQuipChance = 0;
    float m_bounciness = 0;
};
