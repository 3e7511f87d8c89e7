// Where the camera wants to be, and how its body gets there.

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/state/FogController.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/state/IntroCinematic.h"

namespace {

constexpr float kMaxLead = 12;
constexpr float kLeadBlend = 0.1f;      // in each frame
constexpr float kPullBackSpeed = 0.9f;  // the share of the shark's speed at which the pull-back begins
constexpr float kPullBackHeight = -2;   // none above this
constexpr float kPullBackDampingRange = 1;
constexpr float kPullBackMinStep = 0.125f;
constexpr float kHyperspaceZoom = 1.25f;
constexpr float kMegaBreachDistance = 25;
constexpr float kMaxBossPullBack = 50;
constexpr float kTurnRate = 75;  // degrees a second
constexpr float kTopOfView = 100;
constexpr float kMaxChaseDistance = 15;
constexpr float kBossFollowStrength = 0.25f;
constexpr float kMegaBreachFollowStrength = 2;
constexpr float kFollowStrengthRecovery = 0.1f;  // a second

// False as well while no AreaTransitionManager exists.
bool IsInHyperspace() {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    return areas && areas->currentArea() == Area::Hyperspace;
}

}  // namespace

void GameCamera::ApplyCameraShake(float amount) {
    if (!IsInHyperspace()) m_cameraShake = std::max(m_cameraShake, amount);
}

void GameCamera::CheckBossCam(const Handle<Transform>& boss, float sqStartDistance, float sqEndDistance) {
    if (IsInHyperspace() || !m_target) return;
    const float sqDistance = SqrMagnitude(boss->Position() - m_target->Position());
    // The weight is linear in the squared distance: with 400 and 100, a boss at 250 gets 0.5. The
    // start has to be the larger of the two for nearness to raise the weight.
    const float weight = InverseLerp(sqStartDistance, sqEndDistance, sqDistance);
    if (weight > 0) NotifyBoss(boss, weight);
}

void GameCamera::NotifyBoss(const Handle<Transform>& boss, float weight) {
    // The number of slots is fixed, so a boss announced once they are full is dropped; writing on
    // would run past the list.
    if (m_numBosses >= std::ssize(m_bossList)) return;
    m_bossList[m_numBosses] = boss;
    m_bossWeightsList[m_numBosses] = weight;
    ++m_numBosses;
}

void GameCamera::UpdatePosition() {
    m_desiredRotation = kIdentity;
    if (m_state == State::ahead || m_state == State::distributed) {
        m_state = m_numBosses == 0 ? State::ahead : State::distributed;
    }
    m_lastState = m_state;

    switch (m_state) {
        case State::ahead: FollowAhead(); break;
        case State::distributed: FrameBosses(); break;
        case State::playerFixed: m_desiredPosition = ToVector3(ToVector2(m_target->Position()), -BaseDistance()); break;
        case State::megaBreach:
            m_desiredPosition = GameLogic::player()->mouthPoint()->Position() + kBack * kMegaBreachDistance;
            break;
        case State::intro:
            if (const Handle<IntroCinematic> intro = GetComponent<IntroCinematic>()) {
                // The intro sets both the wanted and the updated pose and returns, so neither the
                // override nor the easing touches its path.
                m_updatedPos = m_desiredPosition = intro->OutputPosition();
                m_updatedRot = m_desiredRotation = intro->OutputRotation();
            }
            return;
        case State::cinematic:
            // A kinematic body makes FixedUpdate return at once, which leaves the movement to the
            // controller.
            m_rigidBody->SetIsKinematic(true);
            if (m_cameraController) m_cameraController->OnUpdate();
            return;
        case State::cinematicPaused: return;
    }
    if (m_overrideDesiredPosition) m_desiredPosition = *m_overrideDesiredPosition;
    EaseToDesired();
}

void GameCamera::FollowAhead() {
    if (!m_target) return;
    const Tarvo::Player& shark = *GameLogic::player();
    m_desiredPosition = m_target->Position();
    float distance = BaseDistance();
    if (m_targetRigidbody) {
        const Vector3 velocity = m_targetRigidbody->Velocity();
        // A velocity of 10 along x leads by 5; one of 30 would lead by 15 and is cut to 12.
        const Vector3 lead = ClampMagnitude(velocity * Vector3(m_trackAheadTime, m_trackAheadTime, 1), kMaxLead);
        m_trackAhead = ToVector3(Lerp(ToVector2(m_trackAhead), ToVector2(lead), kLeadBlend), lead.z);
        m_desiredPosition += m_trackAhead;
        if (m_target == shark.GetTransform()) distance += PullBack(Magnitude(velocity));
    }
    // Hyperspace ignores the pull-back and the shark's zoom: with a base distance of 15 the camera
    // stays 18.75 behind the target.
    m_desiredPosition.z -= IsInHyperspace() ? BaseDistance() * kHyperspaceZoom : distance * shark.CameraZoom();
    m_rigidBody->SetIsKinematic(false);
}

// Adds up three extra distances. The one for speed is remembered in m_lastZoomOffset and moves
// gradually, while those for altitude and the vortex act at once.
float GameCamera::PullBack(float speed) {
    const float height = m_target->Position().y;
    const float cruise = App::sharkStats()->sharkSpeed;
    // At 1.2 times the cruising speed this is (1.2 - 0.9) * 20 = 6 units; the full 20 take 1.9
    // times that speed.
    const float wanted = height < kPullBackHeight ? Clamp01(speed / cruise - kPullBackSpeed) * m_maxZoomOffset : 0;
    m_lastZoomOffset = Util::MoveTowardsWithDamping(m_lastZoomOffset, wanted, Time::Delta() * m_zoomOffsetBlendRate,
                                                    kPullBackDampingRange, kPullBackMinStep);

    const float altitude = m_airJawsHeightThreshold == 0 ? 0 : Clamp01(height / m_airJawsHeightThreshold);
    const float highAltitudeZoomOut = GameLogic::player()->m_highAltitudeZoomOut;
    const float vortex = GameLogic::player()->isVortexSuctionActive() ? m_vortexExtraZOffset : 0;
    return m_lastZoomOffset + highAltitudeZoomOut * altitude + vortex;
}

void GameCamera::FrameBosses() {
    const Vector3 target = m_target->Position();
    const float zoom = GameLogic::player()->CameraZoom();
    FastBounds2D box(target, kZero3);
    for (int i = 0; i < m_numBosses; ++i) {
        // A boss that has gone counts as standing at the target and adds nothing. A weight of 0.5
        // stretches the box halfway out to the boss, so that the framing sets in gradually.
        const Vector3 boss = m_bossList[i] ? m_bossList[i]->Position() : target;
        box.Encapsulate(Lerp(target, boss, Clamp01(m_bossWeightsList[i])));
    }
    box.UpdateSize(box.w() + m_bossCamBoundsMargin * zoom, box.h() + m_bossCamBoundsMargin * zoom);

    const Vector2 centre = MoveTowards(ToVector2(target), ToVector2(box.GetCentre()), m_maxBossCamRange);
    // The larger of the two distances fits both sides: a box 40 wide, seen with 0.8 of width for
    // each unit, needs 50.
    const float needed = std::max(box.w() / m_fovFracX, box.h() / m_fovFracY);
    const float nearest = target.z - m_defaultDistance;
    m_desiredPosition = ToVector3(centre, Clamp(-needed, nearest - kMaxBossPullBack * zoom * zoom, nearest));
}

void GameCamera::EaseToDesired() {
    if (!m_firstTime && !m_requestSnap) {
        m_rigidBody->SetIsKinematic(false);
        // Only depth and rotation ease here. The x and y pass straight through, and the body's
        // chase in FixedUpdate smooths them.
        const float z = Lerp(positionZ, m_desiredPosition.z, Time::Delta() * m_zoomLerpUnitsPerSecond);
        m_updatedPos = ToVector3(ToVector2(m_desiredPosition), z);
        m_updatedRot = RotateTowards(m_transform->Rotation(), m_desiredRotation, kTurnRate * Time::Delta());
        return;
    }
    m_firstTime = m_requestSnap = false;
    m_updatedPos = m_desiredPosition;
    m_updatedRot = m_desiredRotation;
    m_rigidBody->GetTransform()->SetPosition(m_desiredPosition);
    // This has to come after FollowAhead, which has just made the body movable. FixedUpdate then
    // leaves the placed body alone until the next eased update.
    m_rigidBody->SetIsKinematic(true);
    if (const Handle<GameObject> object = GameObject::Find("FogController")) {
        if (const Handle<FogController> fog = object->GetComponent<FogController>()) fog->ForceUpdate();
    }
}

void GameCamera::FixedUpdate() {
    if (m_rigidBody->IsKinematic()) return;
    const Vector3 here = m_rigidBody->Position();
    const FastBounds2D& view = screenWorldBoundsFast;
    Vector3 goal = m_updatedPos;
    // Keeps the top edge of the view at 100 or lower: a view 30 high holds the goal at 85 or
    // below.
    goal.y = std::min(goal.y, kTopOfView - view.h() / 2);
    if (App::gameLogic()) {
        const std::optional<Bounds>& limits = App::gameLogic()->CurrentClampBounds;
        // The limits bind only while the body is inside them, so a camera beyond them is not
        // dragged to their edge.
        if (limits && limits->Contains(here)) {
            goal.x = Clamp(goal.x, limits->Min().x + view.w() / 2, limits->Max().x - view.w() / 2);
        }
    }

    if (m_state == State::distributed) {
        m_persistentVelocityScale = kBossFollowStrength;
    } else if (m_state == State::megaBreach) {
        m_persistentVelocityScale = kMegaBreachFollowStrength;
    } else {
        // After a boss or a mega breach the strength drifts back, closing about a tenth of its gap
        // to 1 each second, so that the chase doesn't change abruptly.
        m_persistentVelocityScale = Lerp(m_persistentVelocityScale, 1.0f, Time::FixedDelta() * kFollowStrengthRecovery);
    }

    const Vector3 delta = goal - here;
    // The speed grows with the square of the distance up to 15 units: at strength 1, a gap of 4
    // gives 16 and one of 15 gives 225. Beyond that it grows linearly, so 20 gives 300.
    Vector3 velocity = delta * (std::min(Magnitude(delta), kMaxChaseDistance) * m_persistentVelocityScale);
    if (IsInHyperspace()) velocity.y = 0;
    m_rigidBody->SetVelocity(velocity);
}
