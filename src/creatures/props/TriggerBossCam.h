#pragma once

#include "foundation/Prelude.h"

class AI;

/// Asks the camera to frame its object while the shark is near.
class TriggerBossCam : public Component {
public:
    /// Both are squared once the object has been created.
    float StartDistance() const { return m_startDistance; }
    float EndDistance() const { return m_endDistance; }
    /// Taken as they are, so as squared distances when the object has been created.
    void SetDistances(float start, float end) {
        m_startDistance = start;
        m_endDistance = end;
    }
    const Handle<AI>& TargetAi() const { return m_targetAI; }

private:
    void Awake() override;
    void Update() override;

    float m_startDistance = 25;
    float m_endDistance = 15;
    Handle<AI> m_targetAI;

    REGISTERED(TriggerBossCam, Component);
};
