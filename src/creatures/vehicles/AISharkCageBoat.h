/*
 * Declares a boat that owns a cage and its rope, and that ends when the cage does.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

class GenericRope;

/// A diving boat with a shark cage hanging under it on a rope.
class AISharkCageBoat : public AI {
public:
    void Tick() override;

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnDestroy() override;
    void ClearRoomForCage();
    void HangCage(const Handle<Transform>& ropeTop);

    Handle<GameObject> m_ropePrefab;
    Handle<GameObject> m_cagePrefab;
    float m_cageDepth = 20;
    float m_cageScale = 1;
    // This name and the next are looked up under the boat and the cage, so they must match objects
    // in those prefabs.
    std::string m_ropeTopName = "RopePointTop";
    std::string m_ropeBottomName = "RopePointBottom";

    Handle<Transform> m_transform;
    Handle<GameObject> m_objRope;
    Handle<GenericRope> m_rope;
    Handle<GameObject> m_objCage;
    // Keeps the boat's removal from being requested again on later ticks.
    bool m_cageDestroyed = false;

    REGISTERED(AISharkCageBoat, AI);
};
