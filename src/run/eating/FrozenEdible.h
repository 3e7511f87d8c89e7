#pragma once

#include "run/eating/Edible.h"

/// Food in a block of ice: its spawner decides its reward, and it shatters when it dies.
class FrozenEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

private:
    void Start() override;
    void TakeRewardFromSpawner();

    std::vector<Handle<GameObject>> m_debris;

    REGISTERED(FrozenEdible, Edible);
};
