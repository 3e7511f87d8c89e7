/*
 * Small scene components that work independently of each other: one hides menu objects, one sets a
 * height relative to the water, and one moves a particle effect with the shark. They poll or read
 * shared run state, such as the flow state, the water height and the player, rather than being
 * told of changes.
 */
#include "run/state/SceneHelpers.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(DisableObjectsInMenu) { FIELD(m_objectsToHide); }

// Checks each frame until a pass in the front end finds something to hide. That pass still goes
// through the whole list, and the component then switches itself off. Empty handles and objects
// already inactive do not count.
void DisableObjectsInMenu::Update() {
    if (!Rozu::_FlowManager || Rozu::_FlowManager->State != FlowManager::EState::InFrontEnd) return;
    for (const Handle<GameObject>& object : m_objectsToHide) {
        if (!object || !object->ActiveSelf()) continue;
        object->SetActive(false);
        SetEnabled(false);
    }
}

REGISTER(SetYPositionAtStart) { FIELD(m_Yposition); }

void SetYPositionAtStart::Start() {
    // Turns the configured offset into a world height: -2 with the water at 10 becomes 8.
    m_Yposition += GameLogic::WaterHeight;
    StartRoutine(Place());
}

Routine SetYPositionAtStart::Place() {
    co_await NextFrame();
    // Read after the wait, so a sideways move made during that frame is kept.
    const Vector3 position = GetTransform()->Position();
    GetTransform()->SetPosition({position.x, m_Yposition, position.z});
}

REGISTER(PlanktonController) {
    FIELD(m_MinHeightBelowWater);
    FIELD(m_PositionOffsetFromShark);
    FIELD(m_CheckAgainstWaterHeight);
    FIELD(m_UseOffsetInLocalSpace);
}

void PlanktonController::Awake() {
    if (App::LowDevice()) Destroy(GetGameObject());
}

void PlanktonController::Start() {
    m_PlanktonPS = GetComponent<ParticleSystem>();
    m_cachedRenderer = GetComponent<Renderer>();
}

void PlanktonController::Update() {
    if (App::paused() || !GameLogic::player()) return;
    const Handle<Transform> shark = GameLogic::player()->GetTransform();
    // The first frame with a player only records the height, since a crossing needs an earlier
    // value to compare with.
    if (!m_previousY) {
        m_previousY = shark->Position().y;
        return;
    }
    if (m_CheckAgainstWaterHeight) SwitchByDepth(shark->Position().y);
    GetTransform()->SetPosition(m_UseOffsetInLocalSpace ? shark->TransformPoint(m_PositionOffsetFromShark)
                                                        : shark->Position() + m_PositionOffsetFromShark);
}

// Acts on crossings only. With a minimum of 5 the line is at -5: going from -4 to -6 starts the
// effect, and from -6 to -4 stops it. Stopping exactly on the line does nothing yet, but the next
// step down still counts as sinking because the earlier height is compared inclusively. The line
// is measured from zero, not from the run's water height.
void PlanktonController::SwitchByDepth(float height) {
    const float line = -m_MinHeightBelowWater;
    const bool rose = height > line && *m_previousY <= line;
    const bool sank = height < line && *m_previousY >= line;
    m_previousY = height;
    if (!rose && !sank) return;
    m_PlanktonPS->emissionEnabled = sank;
    if (sank) {
        m_PlanktonPS->Play();
    } else {
        m_PlanktonPS->Stop();
    }
    m_cachedRenderer->SetEnabled(sank);
}
