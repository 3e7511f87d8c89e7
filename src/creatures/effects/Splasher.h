/*
 * Keeps three water effects apart: splashes, the wake and the bubbles each have their own
 * switches, speed thresholds, least device tier and named point. The public fields are settings
 * with defaults, under which both splashes are on while the wake and the bubbles are off. The
 * private fields hold what lasts from frame to frame, such as the handles and the frame counters.
 */
#pragma once

#include "foundation/Prelude.h"
#include "services/device/PlatformUtils.h"

class Emitter;
namespace engine {
class RigidBody;
}

/// Gives a creature or a boat splashes through the surface, a wake along it and a trail of bubbles below it.
class Splasher : public Component {
public:
    // WakeSize below is only another name for this enum, so the compiler will not notice a wake
    // size passed where a splash size is meant.
    CLASS_ENUM(SplashSize, small, medium, large);
    using WakeSize = SplashSize;

    bool m_doExitSplash = true;
    bool m_doEnterSplash = true;
    bool m_doSurfaceWake = false;
    bool m_doUnderWaterBubbles = false;
    SplashSize m_splashSize = SplashSize::medium;
    WakeSize m_wakeSize = WakeSize::medium;
    float m_exitSplashMinSpeedY = 4;
    float m_enterSplashMinSpeedY = 4;
    float m_wakeMinSpeedX = 4;
    float m_wakeTop = 0.5f;
    float m_wakeBottom = -1;
    int m_wakeMinFrames = 16;
    float m_bubbleMinSpeed = 4;
    // By default this lies 0.5 below m_wakeBottom, so the two height ranges do not meet.
    float m_bubbleTop = -1.5f;
    int m_bubbleMinFrames = 16;
    PlatformUtils::DeviceType m_minDeviceQualityForSplash = PlatformUtils::DeviceType::low;
    PlatformUtils::DeviceType m_minDeviceQualityForWake = PlatformUtils::DeviceType::low;
    PlatformUtils::DeviceType m_minDeviceQualityForBubbles = PlatformUtils::DeviceType::low;
    std::string m_splashPointName;  // descendants; empty for the object itself
    std::string m_wakePointName;
    std::string m_bubblePointName;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    Handle<Transform> FindPoint(const std::string& name) const;
    void UpdateTrails(const Vector3& velocity);
    void UpdateSplashes(float verticalSpeed);

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<Emitter> m_wakeEmitter;
    Handle<Emitter> m_bubbleEmitter;
    int m_wakeEnableFrames = 0;
    int m_bubbleEnableFrames = 0;
    float m_oldSplashPointY = 0;
    Handle<Transform> m_splashPoint;
    Handle<Transform> m_wakePoint;
    Handle<Transform> m_bubblePoint;

    REGISTERED(Splasher, Component);
};
