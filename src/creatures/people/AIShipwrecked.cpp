/*
 * Keeps a castaway at its safe place until the shark is both near and in view, then sends it
 * sideways along the surface, away from the shark.
 */
#include "creatures/people/AIShipwrecked.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "engine/core/Register.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "run/state/GameLogic.h"

REGISTER(AIShipwrecked) { FIELD(m_checkEvadeDistance); }

using namespace CreatureActions;

namespace {

constexpr float kDodgeRange = 5;
constexpr float kFarAway = 10000;

}  // namespace

// Only x and z come from where it was placed; the height is replaced by the water level.
void AIShipwrecked::Start() { SetUp({Position().x, GameLogic::WaterHeight, Position().z}); }

void AIShipwrecked::Tick() {
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    ShowBubbles(m_state == State::evade && Position().y < GameLogic::WaterHeight);
    UpdateState();
}

void AIShipwrecked::UpdateIdle() {
    HoldPlace(m_safePosition);
    if (DistanceToShark(Position()) < m_checkEvadeDistance &&
        Tarvo::TarvoUtilities::isFacing(m_transform, SharkTransform(), m_anglePlayerFacing)) {
        SetStateEvade(SharkTransform());
    }
}

void AIShipwrecked::UpdateEvade() {
    m_movementControl->MoveTowardsPoint(m_desiredSurfacePos);
    if (m_atSurface) {
        Dodge();
        // Leaving here skips the timeout below, so a figure at the surface does not fall back to
        // idle.
        return;
    }
    if (m_targetObject) {
        CowerAt(m_safePosition);
        if (m_stateTime > kPanicSeconds) SetStateIdle();
    }
    if (ReachesSurface()) FaceViewer();
}

// The goal is set far off so that it is not reached. With the figure at x 3 and the shark at x 1
// in the same depth plane, the gap of 2 is under 5, away.x is 1 and the goal becomes 10003.
void AIShipwrecked::Dodge() {
    const float x = m_transform->LocalPosition().x;
    if (!m_targetObject || std::abs(m_targetObject->Position().x - x) >= kDodgeRange) return;
    const Vector3 away = Normalized(ProjectOnPlane(Position() - m_targetObject->Position(), kUp));
    m_desiredSurfacePos.x = x + kFarAway * away.x;
}
