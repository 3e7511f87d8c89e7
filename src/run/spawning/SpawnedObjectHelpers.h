#pragma once

#include "creatures/environment/DayState.h"
#include "engine/render/ShaderValues.h"
#include "foundation/Prelude.h"

class SpawnedObject;

/// Replaces its object by another template when it falls into the sea.
class SpawnedObjectSwapper : public Component {
    void Start() override;
    void Update() override;

    Handle<GameObject> m_swapObject;
    Handle<SpawnedObject> m_spawnedObject;

    REGISTERED(SpawnedObjectSwapper, Component);
};

/// Fades its object out and kills it when the time of day that it belongs to is over.
class SpawnedObjectPhaseDayController : public Component {
public:
    static constexpr float m_maxTime = 0.5f;

    void OnPhaseDayChanged(DayState phase);
    /// On every material below it that has the property.
    void SetFloat(PropertyId property, float value);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    DayState m_phaseDayNeeded = DayState::AnyTime;
    bool m_doDesapear = false;
    float m_currentTime = 0;
    PropertyId m_alphaId{"_Alpha"};

    REGISTERED(SpawnedObjectPhaseDayController, Component);
};
