#pragma once

#include "foundation/Prelude.h"
#include "liveops/bonus/BonusEventManager.h"

namespace engine {
class Label;
}

/// A small tag of the front end that announces the double-growth weekend with a live countdown to its start or end;
/// tapping it opens the event's information. It shows only while the event counts down or runs.
class BonusTagView : public Component {
public:
    void OnButton_Bonus();

    BonusEventManager::EBonusType m_bonutType = BonusEventManager::EBonusType::None;  // not read
    Handle<Label> m_bonusLabel;
    Handle<Label> m_bonusTimeLabel;
    Handle<Label> m_bonusMultiplierLabel;  // not written

private:
    void Start() override;
    void Update() override;

    REGISTERED(BonusTagView, Component);
};
