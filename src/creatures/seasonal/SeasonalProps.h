#pragma once

#include "foundation/Prelude.h"
#include "foundation/utilities/Range.h"

namespace engine {
class Animator;
}

/// A party horn that blows now and then: its blown model shows for a while, then its rolled one.
class PartyHorn : public Component {
public:
    void Activate();
    void Deactivate();

    Handle<GameObject> m_inactiveModel;
    Handle<GameObject> m_activeModel;
    Tarvo::Range m_inactiveTime{3, 8};  // seconds
    Tarvo::Range m_activeTime{5, 10};

private:
    void Start() override;

    REGISTERED(PartyHorn, Component);
};

/// A pot of gold whose coins burst up while the shark boosts, and settle when it stops.
class PotOfGoldAnimations : public Component {
public:
    bool isBoosting() const { return m_isBoosting; }

private:
    void Start() override;
    void Update() override;

    Handle<Animator> m_anim;
    bool m_isBoosting = false;

    REGISTERED(PotOfGoldAnimations, Component);
};
