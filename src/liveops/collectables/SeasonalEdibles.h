#pragma once

#include "app/sound/SoundEffect.h"
#include "run/eating/Edible.h"

// Seasonal pickups. Each takes its worth from the data on its spawner, never turns gold, and bursts into fifteen
// pieces of its own kind.

/// A bottle adrift. Eating one counts its type for the collectables, whatever it holds.
class BottleEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

    SoundEffect m_soundEffect = SoundEffect::sfx_BaubleExplode;
    bool m_gibsSpawned = false;

protected:
    void Start() override;

    REGISTERED(BottleEdible, Edible);
};

/// A crate, or a present. One that may not be missed eats itself once it leaves the screen or the shark touches it.
class CrateEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

    bool m_isGift = false;
    bool m_eatIfOutOfScreen = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

private:
    void EatItself();

    REGISTERED(CrateEdible, Edible);
};

class ChristmasBaubleEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

protected:
    void Start() override;

    REGISTERED(ChristmasBaubleEdible, Edible);
};

class ChristmasPuddingEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

protected:
    void Start() override;

    REGISTERED(ChristmasPuddingEdible, Edible);
};

/// A chocolate egg, worth the coins that its spawner names.
class EasterEggEdible : public Edible {
public:
    void SpawnGibs() override;

protected:
    void Start() override;

    REGISTERED(EasterEggEdible, Edible);
};
