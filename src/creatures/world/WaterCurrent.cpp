/*
 * Pushes whatever stays in a box of water along the box's right axis, and keeps the water surface
 * beneath the shark. The push is sent as a message on each trigger stay, with a strength blended
 * between the box's two ends. When the shark enters or leaves, plankton effects are swapped,
 * except on low-end devices.
 */
#include "creatures/world/WaterCurrent.h"

#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "engine/core/Geometry.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/utilities/Util.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/state/SceneHelpers.h"

REGISTER(WaterCurrent) {
    FIELD(m_strengthStart);
    FIELD(m_strengthEnd);
    OPTIONAL_FIELD(m_PlanktonRegular);
    OPTIONAL_FIELD(m_PlanktonWaterCurrent);
    FIELD(m_PlanktonWaterCurrentOffsetFwd);
    FIELD(m_PlanktonWaterCurrentOffsetBack);
}

REGISTER(WaterSurface) { FIELD(wrapValue); }

namespace {

constexpr float kPlanktonSpeed = 10;

bool StirsPlankton(const Collider& other) { return !App::LowDevice() && Encounters::IsShark(other.GetGameObject()); }

void SwitchPlankton(const Handle<ParticleSystem>& from, const Handle<ParticleSystem>& to) {
    // Either system may be null, as both fields are optional.
    if (to) to->Play();
    if (from) from->Stop();
}

}  // namespace

void WaterCurrent::Start() {
    m_boxCollider = GetComponent<BoxCollider>();
    m_boxWidth = m_boxCollider->Size().x;
    m_direction = GetTransform()->EulerAngles();
    if (!App::LowDevice() && m_PlanktonWaterCurrent)
        m_PlanktonControllerWaterCurrent = m_PlanktonWaterCurrent->GetComponent<PlanktonController>();
}

void WaterCurrent::OnTriggerStay(Handle<Collider> other) {
    const Handle<Transform> transform = GetTransform();
    // Turns the local x into 0 at the left end and 1 at the right: in a box 10 wide, -5 gives 0
    // and 0 gives 0.5. Position and width are both in local units, so the object's scale drops
    // out.
    const float along = transform->InverseTransformPoint(other->GetTransform()->Position()).x / m_boxWidth + 0.5f;
    // A negative strength pushes to the left.
    const Vector3 velocity = transform->Right() * Lerp(m_strengthStart, m_strengthEnd, along);
    Util::GetRootPrefab(other->GetTransform())->SendMessage("OnWaterCurrentVelocityDetected", velocity);
}

void WaterCurrent::OnTriggerEnter(Handle<Collider> other) {
    if (!StirsPlankton(*other)) return;
    const bool fromLeft = other->WorldBounds().center.x < m_boxCollider->WorldBounds().center.x;
    const float strength = fromLeft ? m_strengthStart : m_strengthEnd;
    // Only the sign of the strength at the entered end matters here; the plankton's speed is
    // fixed. At 0 the previous settings stay.
    if (strength != 0 && m_PlanktonControllerWaterCurrent) {
        m_PlanktonWaterCurrent->startSpeed = strength < 0 ? kPlanktonSpeed : -kPlanktonSpeed;
        m_PlanktonControllerWaterCurrent->SetOffsetFromShark(strength < 0 ? m_PlanktonWaterCurrentOffsetFwd
                                                                          : m_PlanktonWaterCurrentOffsetBack);
    }
    SwitchPlankton(m_PlanktonRegular, m_PlanktonWaterCurrent);
}

void WaterCurrent::OnTriggerExit(Handle<Collider> other) {
    if (StirsPlankton(*other)) SwitchPlankton(m_PlanktonWaterCurrent, m_PlanktonRegular);
}

void WaterSurface::Start() {
    const Handle<GameObject> shark = GameObject::FindWithTag("Player");
    // Falls back on the game's own player if no object has the tag.
    ms_player = shark ? shark->GetComponent<Tarvo::Player>() : GameLogic::player();
}

void WaterSurface::Update() {
    if (App::paused() || !ms_player) return;
    const Vector3 shark = ms_player->position();
    // Moves the surface in whole steps of wrapValue: with 10, a shark at 37 puts it at 30, and one
    // at -37 at -30. wrapValue must not be 0, as fmod would then give NaN.
    GetTransform()->SetPosition({shark.x - std::fmod(shark.x, wrapValue), GetTransform()->Position().y, shark.z});
}
