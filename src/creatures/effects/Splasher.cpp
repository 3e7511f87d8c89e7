/*
 * Gives a moving object splashes as a point on it crosses the water surface, plus a wake and
 * bubbles that run while height and speed stay within set limits. Start finds the body and the
 * points, turns off what the device quality does not allow, and borrows paused emitters for the
 * trails that are left. Update then goes by the emitters, not the flags, for trails, and compares
 * the splash point's height with that of the last update.
 */
#include "creatures/effects/Splasher.h"

#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"

namespace {

// By size.
constexpr std::array m_splashExitFX{ParticleID::splashJumpSmall, ParticleID::splashJumpMedium,
                                    ParticleID::splashJumpLarge};
constexpr std::array m_splashEnterFX{ParticleID::splashSmall, ParticleID::splashMedium, ParticleID::splashLarge};
constexpr std::array m_wakeFX{ParticleID::surfaceTrailSmall, ParticleID::surfaceTrailMedium,
                              ParticleID::surfaceTrailLarge};

constexpr float kHighestExitSplash = 10;

bool DeviceIsBelow(PlatformUtils::DeviceType least) {
    return Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::ToDeviceQuality(least);
}

Handle<Emitter> BorrowPaused(ParticleID effect, const Handle<Transform>& point) {
    const Handle<Emitter> emitter =
        ParticleManager::SpawnAttached(effect, point->GetGameObject(), Emitter::InfiniteLife);
    if (emitter) emitter->Pause();
    return emitter;
}

/// Plays the emitter once it has been wanted for so many frames in a row.
void Drive(const Handle<Emitter>& emitter, bool wanted, int& frames, int minFrames) {
    if (!emitter) return;
    if (!wanted) {
        frames = 0;
        emitter->Pause();
    } else if (frames < minFrames) {
        // With minFrames at 3, three wanted calls only count up and the fourth plays. One unwanted
        // call puts the count back to zero, so shorter bursts do not start the emitter.
        ++frames;
    } else {
        emitter->UnPause();
    }
}

}  // namespace

REGISTER(Splasher) {
    FIELD(m_doExitSplash);
    FIELD(m_doEnterSplash);
    FIELD(m_doSurfaceWake);
    FIELD(m_doUnderWaterBubbles);
    FIELD(m_splashSize);
    FIELD(m_wakeSize);
    FIELD(m_exitSplashMinSpeedY);
    FIELD(m_enterSplashMinSpeedY);
    FIELD(m_wakeMinSpeedX);
    FIELD(m_wakeTop);
    FIELD(m_wakeBottom);
    FIELD(m_wakeMinFrames);
    FIELD(m_bubbleMinSpeed);
    FIELD(m_bubbleTop);
    FIELD(m_bubbleMinFrames);
    FIELD(m_minDeviceQualityForSplash);
    FIELD(m_minDeviceQualityForWake);
    FIELD(m_minDeviceQualityForBubbles);
    FIELD(m_splashPointName);
    FIELD(m_wakePointName);
    FIELD(m_bubblePointName);
}

// Falls back to the component's own transform for an empty or unknown name, so callers need no
// null check. `m_transform` must be set first.
Handle<Transform> Splasher::FindPoint(const std::string& name) const {
    const Handle<Transform> point = name.empty() ? nullptr : Util::FindSubObjectTransform(m_transform, name);
    return point ? point : m_transform;
}

void Splasher::Start() {
    m_transform = GetTransform();
    // The root's body wins over the object's own, so a part deep in a hierarchy goes by the motion
    // of the whole.
    m_rigidbody = m_transform->Root()->GetComponent<RigidBody>();
    if (!m_rigidbody) m_rigidbody = GetComponent<RigidBody>();
    m_splashPoint = FindPoint(m_splashPointName);
    m_wakePoint = FindPoint(m_wakePointName);
    m_bubblePoint = FindPoint(m_bubblePointName);

    if (DeviceIsBelow(m_minDeviceQualityForSplash)) m_doExitSplash = m_doEnterSplash = false;
    if (DeviceIsBelow(m_minDeviceQualityForWake)) m_doSurfaceWake = false;
    if (DeviceIsBelow(m_minDeviceQualityForBubbles)) m_doUnderWaterBubbles = false;
    if (m_doSurfaceWake) m_wakeEmitter = BorrowPaused(m_wakeFX.at(static_cast<size_t>(m_wakeSize)), m_wakePoint);
    if (m_doUnderWaterBubbles) m_bubbleEmitter = BorrowPaused(ParticleID::bubbleSphere, m_bubblePoint);
    // Records the starting side of the surface; otherwise the first update could see a crossing
    // that never took place.
    m_oldSplashPointY = m_splashPoint->Position().y;
}

void Splasher::Update() {
    const Vector3 velocity = m_rigidbody ? m_rigidbody->Velocity() : kZero3;
    if (m_wakeEmitter || m_bubbleEmitter) UpdateTrails(velocity);
    UpdateSplashes(std::abs(velocity.y));
}

void Splasher::UpdateTrails(const Vector3& velocity) {
    const Vector3 point = m_wakePoint->Position();
    if (m_wakeEmitter) m_wakeEmitter->GetTransform()->SetPosition({point.x, GameLogic::WaterHeight, point.z});
    const bool skims = point.y >= m_wakeBottom && point.y <= m_wakeTop && std::abs(velocity.x) >= m_wakeMinSpeedX;
    // Comparing squares gives the same answer as comparing speeds as long as the minimum is not
    // negative.
    const bool dives = point.y <= m_bubbleTop && SqrMagnitude(velocity) >= m_bubbleMinSpeed * m_bubbleMinSpeed;
    Drive(m_wakeEmitter, skims, m_wakeEnableFrames, m_wakeMinFrames);
    Drive(m_bubbleEmitter, dives, m_bubbleEnableFrames, m_bubbleMinFrames);
}

void Splasher::UpdateSplashes(float verticalSpeed) {
    const float water = GameLogic::WaterHeight;
    const Vector3 point = m_splashPoint->Position();
    // The old height is replaced before any test, so a crossing that is too slow is used up and
    // not tried again on the next frame. A point exactly at water level counts as below.
    const bool wasAbove = std::exchange(m_oldSplashPointY, point.y) > water;
    const bool isAbove = point.y > water;
    if (isAbove == wasAbove) return;

    const Vector3 surface{point.x, water, point.z};
    const auto size = static_cast<size_t>(m_splashSize);
    // The new height must be under 10: with the surface at 0, a point that goes from -1 to 12 in
    // one frame gets no exit splash.
    if (isAbove && m_doExitSplash && point.y < kHighestExitSplash && verticalSpeed > m_exitSplashMinSpeedY) {
        ParticleManager::EmitBatchedParticle(m_splashExitFX.at(size), surface);
        KillFeedback::PlayAtPlayer(SoundEffect::sfx_water_splash_breach_01);
    } else if (!isAbove && m_doEnterSplash && verticalSpeed > m_enterSplashMinSpeedY) {
        ParticleManager::EmitBatchedParticle(m_splashEnterFX.at(size), surface);
        KillFeedback::PlayAtPlayer(SoundEffect::sfx_water_splash_01);
    }
}

void Splasher::OnDisable() {
    // This also zeroes the count, so once enabled again the wake must be wanted for its full
    // number of frames anew.
    Drive(m_wakeEmitter, false, m_wakeEnableFrames, m_wakeMinFrames);
    Drive(m_bubbleEmitter, false, m_bubbleEnableFrames, m_bubbleMinFrames);
}

void Splasher::OnDestroy() {
    if (m_wakeEmitter) m_wakeEmitter->SwitchOff();
}
