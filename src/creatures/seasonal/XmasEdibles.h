#pragma once

#include "run/eating/Edible.h"

/// A Christmas decoration that pops with a bang and bursts into sweets of its kind. Its spawner's bottle data can put
/// coins, gems or health inside.
class XmasEdible : public Edible {
public:
    CLASS_ENUM(XmasDecoType, Candy, Choccy, StarGold, StarSilver, StarRed);

    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

    XmasDecoType m_decoType = XmasDecoType::Candy;

protected:
    void Start() override;

    REGISTERED(XmasEdible, Edible);
};

/// The rocket Santa: worth more the higher it flies.
class RocketSantaEdible : public Edible {
public:
    /// Its creature calls this on its first frame: its lowest flying height, and that plus its bobbing range.
    void SetTopAndBottomHeights(float bottom, float top);
    int GetPointsForKillingInCurrentState() override;

    int m_pointsForKillingAtTop = 100;
    float m_bottomY = 0;
    float m_topY = 0;

    REGISTERED(RocketSantaEdible, Edible);
};
