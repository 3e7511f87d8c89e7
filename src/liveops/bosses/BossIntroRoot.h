#pragma once

#include "foundation/Prelude.h"

/// An area round an event level's treasure chest: while the shark is near, it asks the chest to open, which it does
/// once, when a daily reward is due.
class BossIntroRoot : public Component {
public:
    CLASS_ENUM(BossIntroTypes, MAYOR_BOBBY, RUBBER_RING_MAN, TREASURE_CHEST);

    bool IntroCompleted() const { return introCompleted; }
    /// Called by the intro's animation at its end.
    void onIntroEnd();

    float maxDetectDistanceX = 30;
    float maxDetectDistanceY = 30;
    float duration = 10;                                         // not read
    BossIntroTypes bossIntroType = BossIntroTypes::MAYOR_BOBBY;  // not read
    bool introCompleted = false;

private:
    void Update() override;

    REGISTERED(BossIntroRoot, Component);
};
