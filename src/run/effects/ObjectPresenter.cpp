/*
 * Moves an object through a timed show in camera space, and finds a preview mesh for a spawner.
 * Awake turns the two viewport places into places local to the camera, and Start makes the object
 * the camera's child and runs the transitions towards them.
 */
#include "run/effects/ObjectPresenter.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameLogic.h"
#include "ui/transitions/Transition.h"
#include "ui/transitions/TweenFactory.h"

REGISTER(ObjectPresenter) {
    FIELD(m_showViewportPosition);
    FIELD(m_hideViewportPosition);
    FIELD(m_showLocalScale);
}

REGISTER(MeshRendererInEditor) {
    OPTIONAL_FIELD(theMesh);
    FIELD(theRotation);
}

void ObjectPresenter::Awake() {
    m_cachedCamera = GameLogic::gameVantorCamera();
    m_cachedCameraTransform = m_cachedCamera ? m_cachedCamera->GetTransform() : nullptr;
    m_showLocalPosition = CameraViewportPositionToLocalPosition(m_showViewportPosition);
    m_hideLocalPosition = CameraViewportPositionToLocalPosition(m_hideViewportPosition);
}

void ObjectPresenter::SetShowViewportPosition(Vector3 position) {
    m_showViewportPosition = position;
    // After Awake, writing the viewport field directly would leave the local place, which Start
    // reads, at its old value.
    m_showLocalPosition = CameraViewportPositionToLocalPosition(position);
}

void ObjectPresenter::SetHideViewportPosition(Vector3 position) {
    m_hideViewportPosition = position;
    m_hideLocalPosition = CameraViewportPositionToLocalPosition(position);
}

Vector3 ObjectPresenter::CameraViewportPositionToLocalPosition(Vector3 viewportPosition) const {
    // Without a camera the value passes through unconverted; Start then returns early and does not
    // use it.
    if (!m_cachedCamera) return viewportPosition;
    // Local to the camera, the place stays right while the camera moves.
    return m_cachedCameraTransform->InverseTransformPoint(m_cachedCamera->ViewportToWorldPoint(viewportPosition));
}

void ObjectPresenter::Start() {
    if (!m_cachedCameraTransform) return;
    namespace Tf = TransitionFramework;
    using Factory = Tf::TweenFactory;
    const Handle<GameObject> self = GetGameObject();
    // Comes before the tweens, whose targets are measured from the camera.
    GetTransform()->SetParent(m_cachedCameraTransform);
    const auto clock = Factory::GetClockByName("FixedUpdate");
    const auto easeOut = Factory::GetEaserByName("EaseOut");
    const auto easeIn = Factory::GetEaserByName("EaseIn");
    const auto grow = New<Tf::ParallelTransition>(
        Tf::Transitions{Factory::ScaleTo(self, m_showLocalScale, clock, kGrowSeconds, easeOut, true),
                        Factory::MoveTo(self, m_showLocalPosition, clock, kGrowSeconds, easeOut, true)});
    const auto shrink = New<Tf::ParallelTransition>(
        Tf::Transitions{Factory::ScaleTo(self, kZero3, clock, kShrinkSeconds, easeIn, true),
                        Factory::MoveTo(self, m_hideLocalPosition, clock, kShrinkSeconds, easeIn, true)});
    // The show runs for 1 s of growth, 1 s of waiting and 0.5 s of shrinking, 2.5 s in all.
    New<Tf::SerialTransition>(Tf::Transitions{grow, Factory::Wait(clock, kStaySeconds), shrink})->Begin();
}

void MeshRendererInEditor::PrepareEditorDrawing() {
    // A mesh already set or found is kept; a failed search leaves it null, so the next call tries
    // again.
    if (theMesh) return;
    const Handle<Spawner> spawner = GetComponent<Spawner>();
    if (!spawner || !spawner->m_spawnObject) return;
    const auto renderers = spawner->m_spawnObject->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    if (renderers.empty()) return;
    theMesh = renderers.front()->SharedMesh();
    theRotation = renderers.front()->GetTransform()->LocalRotation();
}
