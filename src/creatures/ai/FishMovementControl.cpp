/*
 * Adds tail speed and turn requests to the basic movement. Update blends in the fast swim clip by
 * the movement speed, while the base class calls CheckRequestTurnAnim whenever it has worked out
 * how far the body still has to turn. The request is only a flag and a type; no clip is started
 * here.
 */
#include "creatures/ai/FishMovementControl.h"

#include "app/boot/App.h"
#include "creatures/ai/Hyperspace.h"
#include "engine/core/Register.h"

REGISTER(FishMovementControl) {
    FIELD(m_turnAnimRotThreshold);
    FIELD(m_turnAnimMinSpeedThreshold);
    FIELD(m_turnAnimEnabled);
}

namespace {
constexpr float kFastSwimStartSpeed = 15;
constexpr float kFastSwimFullSpeed = 25;
}  // namespace

void FishMovementControl::Update() {
    if (App::paused()) return;
    MovementControl::Update();
    if (m_animControl && m_animControl->hasFastSwim() && m_animControl->state() == AnimControl::State::swim) {
        // A speed of 15 or less gives no fast swim, 20 gives half and 25 the full blend. The speed
        // used is the one set for the creature, not the body's actual velocity.
        m_animControl->SetFastSwimBlend(InverseLerp(kFastSwimStartSpeed, kFastSwimFullSpeed, m_movementSpeed));
    }
}

void FishMovementControl::CheckRequestTurnAnim(float speed, float /*desiredPitch*/, float remainingAngle) {
    if (IsInHyperspace()) return;
    // With the default threshold a remaining turn of 160 degrees asks for the clip, while 120 is
    // left to normal steering. Requiring the swim state also drops the request once the turn clip
    // is running.
    m_requestStartTurn = m_turnAnimEnabled && remainingAngle > m_turnAnimRotThreshold &&
                         speed >= m_turnAnimMinSpeedThreshold && m_animControl && m_animControl->hasTurn() &&
                         m_animControl->state() == AnimControl::State::swim;
    if (m_requestStartTurn) m_requestTurnType = AnimControl::TurnType::horizontal;
}
