#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

class Eater;
class KillAccumulator;

/// A boat that bursts into planks when it is eaten or blown up, and takes its people with it.
class AIFishingBoat : public AI {
public:
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnSelfDestruct(Ref<KillAccumulator> killAccumulator);

protected:
    void Start() override { m_transform = GetTransform(); }

private:
    /// Stops floating and lets go of everyone on board, whom it returns.
    std::vector<Handle<AI>> AbandonShip();
    void BreakUp();
    void ShowKillText(Vector3 position, Vector3 velocity) const;

    Handle<GameObject> m_debrisPrefab;

    Handle<Transform> m_transform;
    bool m_brokenUp = false;

    REGISTERED(AIFishingBoat, AI);
};

/// The finners' boat, hung with their catch. It carries the alarm that they raise for each other.
class AISharkFinningBoat : public AIFishingBoat {
public:
    void SetSharkAlarm(float alarmTime) { m_sharkAlarmTimer = std::max(m_sharkAlarmTimer, alarmTime); }
    bool sharkAlarm() const { return m_sharkAlarmTimer > 0; }
    void Tick() override;

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;

    std::vector<std::string> m_hangingSharkNames;

    float m_sharkAlarmTimer = 0;

    REGISTERED(AISharkFinningBoat, AIFishingBoat);
};
