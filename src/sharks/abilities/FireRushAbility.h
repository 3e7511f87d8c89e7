#pragma once

#include "foundation/Prelude.h"

class PrefabTimedMonoPooler;

/// Rains meteors from the top of the screen at a steady rate: on a shark, for as long as its gold rush lasts; placed in
/// a volcanic zone, while the zone is told to.
class FireRushAbility : public Component {
public:
    static constexpr float kFallSpeed = 40;  // units a second
    static constexpr float kTilt = -40;      // degrees about y

    void ThrowMeteorites(bool on) { m_throwMeteorites = on; }
    /// Whether a tick now spawns a meteor.
    bool IsRushing() const;

    Handle<PrefabTimedMonoPooler> m_meteorPooler;
    float m_fallXMin = 10;  // the range of the meteors' sideways speed and tilt
    float m_fallXMax = 30;
    float m_meteorsPerSecond = 3;
    bool m_damageToPlayer = false;
    bool m_isMeteoriteZone = false;
    bool m_throwMeteorites = false;

private:
    void Start() override;
    Routine Rush();
    void DrawFallRange();
    void SpawnMeteor();

    REGISTERED(FireRushAbility, Component);
};
