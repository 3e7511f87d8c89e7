#pragma once

#include "foundation/Prelude.h"

class Edible;

/// Bursts its edible when a large enough shark rams it.
class CollideToEdible : public Component {
private:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

    Handle<Edible> edible;

    REGISTERED(CollideToEdible, Component);
};

/// Kills an edible when the shark or a meteor enters this trigger.
class TriggerBasedEdible : public Component {
private:
    void OnTriggerEnter(Handle<Collider> other) override;

    Handle<Edible> m_edible;

    REGISTERED(TriggerBasedEdible, Component);
};
