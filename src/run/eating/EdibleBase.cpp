/*
 * Moves a dying object through an eater's mouth, frame by frame, until it is removed. `Update`
 * calls `UpdateDying`, which drags and turns the body towards the mouth, then marks it as being
 * swallowed, calls `OnReachedMouth` and fades it with the eater. The pose is kept in
 * `m_dyingLocalPos` and `m_dyingLocalRot`, and `FixedUpdate` writes it again at each physics step.
 * `m_isDying`, `m_attacker` and the starting pose must be set before any of this has an effect.
 */
#include "run/eating/EdibleBase.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Eater.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kWolfSpeedUp = 2;
constexpr float kTurnedWithin = 1;  // degrees
// Squared, to spare a root: the body counts as in the mouth within about 0.45 units.
constexpr float kInMouthSqrDistance = 0.2f;
constexpr float kDragDampingRange = 1;
constexpr float kDragLeastDamping = 0.125f;

bool IsWolfsEater(const Handle<Eater>& eater) {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->eater() == eater && player->PlayerIsWolf();
}

}  // namespace

REGISTER(EdibleBase) {
    FIELD(m_swallowDistanceScale);
    FIELD(m_swallowSpeedScale);
    FIELD(m_dontWaitToReachMouth);
}

void EdibleBase::Awake() { m_transform = GetTransform(); }

void EdibleBase::Update() {
    if (m_isDying && !App::paused()) UpdateDying();
}

void EdibleBase::FixedUpdate() {
    if (!m_isDying || !m_attacker) return;
    m_transform->SetLocalPosition(m_dyingLocalPos);
    if (m_rotateToMouth) m_transform->SetLocalRotation(m_dyingLocalRot);
}

void EdibleBase::OnDestroy() {
    for (const auto& renderer : m_modelRenderers) renderer->Dispose();
}

void EdibleBase::GatherModelRenderers() {
    // An empty result is not remembered as done, so a later call tries again once there are
    // renderers to find.
    if (!m_modelRenderers.empty()) return;
    m_modelRenderers = Tarvo::RendererMaterialAccessor::Generate(Util::GetModelRenderers(GetGameObject()));
}

void EdibleBase::Remove() {
    // The flag is raised before the call out, so a second or nested call returns here and the
    // object is handed over once.
    if (std::exchange(m_beingDestroyed, true)) return;
    SpawnerManager::KillObject(GetGameObject(), false);
}

void EdibleBase::UpdateDying() {
    // The eater can vanish in the middle of the drag; without it there is no mouth to move to.
    if (!m_attacker) return Remove();

    const float deltaTime = Time::Delta() * (IsWolfsEater(m_attacker) ? kWolfSpeedUp : 1);
    m_transform->SetLocalPosition(m_dyingLocalPos);
    const bool turning = IsStillTurning();
    Drag(deltaTime);
    if (turning) {
        // At a scale of 1, half a turn takes 180 / 800 = 0.225 seconds, or half that for the wolf.
        const float step = deltaTime * m_RotateToMouthSpeed * m_swallowSpeedScale;
        m_dyingLocalRot = RotateTowards(m_dyingLocalRot, m_dyingFixRot, step);
        // The next frame reads the rotation back, and there may be no physics step before it.
        m_transform->SetLocalRotation(m_dyingLocalRot);
    }

    if (!m_isBeingSwallowed) {
        const bool inMouth = m_dontWaitToReachMouth || SqrMagnitude(m_dyingLocalPos) <= kInMouthSqrDistance;
        if (turning || !inMouth) return;
        m_isBeingSwallowed = true;
        OnReachedMouth();
        // An override of `OnReachedMouth` may clear the flag to call off the swallow for this
        // frame.
        if (!m_isBeingSwallowed) return;
    }

    FadeWithEater();
    if (m_attacker->victimFadeAlpha() <= 0 || !m_attacker->isShaking()) Remove();
}

bool EdibleBase::IsStillTurning() {
    if (m_isBeingSwallowed || !m_rotateToMouth) return false;
    m_dyingLocalRot = m_transform->LocalRotation();
    const float angle = Angle(m_dyingLocalRot, m_dyingFixRot);
    // The upper bound accepts an angle just short of a full circle, such as 359.5, as already
    // turned.
    return angle > kTurnedWithin && angle < 360 - kTurnedWithin;
}

void EdibleBase::Drag(float deltaTime) {
    Vector3 target = kZero3;
    if (m_isBeingSwallowed && m_swallowDownThroat && m_attacker->swallowPoint()) {
        const Vector3 throat = m_attacker->swallowPoint()->Position();
        // Brings the throat into the mouth's space, the one `m_dyingLocalPos` is in. Before the
        // swallow, or without a throat, the target is the mouth's own origin.
        target = m_attacker->mouthPoint()->InverseTransformPoint(throat) * m_swallowDistanceScale;
    }
    const float speed = m_isBeingSwallowed ? m_DragToSwallowSpeed * m_swallowSpeedScale : m_DragToMouthSpeed;
    Util::MoveTowardsVector3WithDamping(m_dyingLocalPos, target, deltaTime * speed, kDragDampingRange,
                                        kDragLeastDamping);
}

void EdibleBase::FadeWithEater() {
    static const PropertyId Alpha("_Alpha");
    const float alpha = m_attacker->victimFadeAlpha();
    if (alpha >= 1 || !m_canFade) return;
    for (const auto& renderer : m_modelRenderers) renderer->GetMaterial()->SetFloat(Alpha, alpha);
}
