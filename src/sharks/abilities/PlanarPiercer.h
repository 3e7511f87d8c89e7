#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/IMessageListener.h"

namespace engine {
class Renderer;
}
class AnimControl;
class VevararaUltimateAbilityPortal;

/// Turns a full-power boost into a charged strike: while the shark boosts at full power it glows more and more and
/// speeds up, and when the charge is full it stops dead, whips its tail and tears a portal open ahead of it. Letting
/// go of the boost early cancels the charge and fades the glow.
class PlanarPiercer : public Component, public IMessageListener {
public:
    static constexpr const char* kStartMessage = "StartBoostMaxPower";
    static constexpr const char* kStopMessage = "StopBoost";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kWhipWindUp = 0.2f;  // seconds before the portal opens

    void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) override;

    Handle<VevararaUltimateAbilityPortal> m_vevararaPortal;
    float m_boostTriggerThreshold = 0.9f;  // of the shark's boost time
    float m_boostTriggerTime = 0;          // seconds
    float m_currenTime = 0;
    bool m_charge = false;
    float m_portalOpeningDistance = 7;  // metres ahead
    Handle<Renderer> m_renderer;
    float m_portalScale = 0.5f;
    float m_vortexDistance = 10;
    Handle<AnimControl> m_animControl;
    float m_boostSpeedModifier = 0;
    float m_currentAcceleration = 0;
    float m_accelerationValue = 1;  // per second

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void StartCharge();
    void CancelCharge();
    void EndCharge();
    void SetGlow(float value);
    float Glow() const;
    Routine Swipe();

    bool m_swiping = false;

    REGISTERED(PlanarPiercer, Component);
};
