#pragma once

#include <array>
#include <map>

#include "creatures/ai/TypeAttributes.h"
#include "foundation/Prelude.h"

/// A gold-rush power: while the rush lasts, creatures of chosen species near the shark may turn into gold pots, and
/// when it ends every pot still uneaten turns back into its creature.
class GreenAura : public Component {
public:
    float m_radiusMultiplier = 2;  // of `m_size`
    float m_convertChance = 50;    // per cent
    Handle<GameObject> m_goldPotPrefab;
    Handle<GameObject> m_auraVfx;
    std::vector<TypeAttributes::Species> m_speciesToConvert;
    std::map<Handle<GameObject>, Handle<GameObject>> m_convertedFishes;  // pot to the creature that it hides
    std::vector<Handle<GameObject>> m_checkedFish;                       // creatures that failed their roll
    bool m_convertEnabled = false;
    float m_size = 5;

private:
    static constexpr int kMostColliders = 30;

    void Start() override;
    void Update() override;

    void Convert();
    void ConvertToPot(const Handle<GameObject>& creature);
    void PotEaten(Handle<GameObject> pot);
    void TurnBack();

    std::array<Handle<Collider>, kMostColliders> m_overlaps;

    REGISTERED(GreenAura, Component);
};
