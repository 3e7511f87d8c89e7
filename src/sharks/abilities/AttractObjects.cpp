/*
 * Pulls chosen objects into the shark's mouth. On each physics step AttractObjects gathers
 * colliders within reach, filters them by id or by golden state, and adds a MoveToTarget to each
 * match that no wall hides. From then on the mover works alone: it glides the object to the target
 * and, on arrival, has the player eat it or destroys it if it isn't edible.
 */
#include "sharks/abilities/AttractObjects.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/UtilSpace.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(AttractObjects) {
    OPTIONAL_FIELD(m_targetPoint);
    FIELD(m_objectsToAttractStr);
    FIELD(m_attractGoldenEdibles);
    FIELD(m_sfxWhenArrive);
    FIELD(m_useSharkProportionalRadius);
    FIELD(m_radiusMultiplier);
}

REGISTER(MoveToTarget) {}

AttractObjects::AttractObjects() : m_sfxWhenArrive(SoundEffect::sfx_Illegal) {}

// There is nothing to attract in the front end or on the results screen, so the component turns
// itself off there.
void AttractObjects::Awake() {
    const Ref<FlowManager>& flow = Rozu::_FlowManager;
    if (flow && (flow->State == FlowManager::EState::InFrontEnd || flow->State == FlowManager::EState::ResultsScreen)) {
        SetEnabled(false);
    }
}

void AttractObjects::Start() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // A target point set in the data wins; the player's mouth is the fallback.
    if (!m_targetPoint && player) m_targetPoint = player->mouthPoint();
    if (const Handle<CapsuleCollider> own = GetComponent<CapsuleCollider>()) {
        // The capsule serves only as the shape for the overlap query, so it is disabled to keep it
        // from colliding itself.
        own->SetEnabled(false);
        m_capsuleCollider = own;
    }
    if (!m_useSharkProportionalRadius || !player) return;
    if (const Handle<CapsuleCollider> body = player->CachedCollider().As<CapsuleCollider>()) {
        // The size is the body's diameter. With a body radius of 0.5 and a multiplier of 2, the
        // size is 1 and the search sphere's radius is 2.
        m_sharkSize = 2 * body->Radius();
        m_rendererTransform = player->GetTransform();
    }
}

void AttractObjects::FixedUpdate() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (player && player->isDead()) return;
    FindCandidates();
}

void AttractObjects::FindCandidates() {
    std::vector<Handle<Collider>> candidates;
    // The component's own capsule takes precedence over the sphere sized by the shark. With
    // neither, the list stays empty and nothing is pulled.
    if (m_capsuleCollider) {
        candidates = Util::OverlapCapsule(GetTransform(), m_capsuleCollider, kAttractLayers).ToList();
    } else if (m_rendererTransform) {
        Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
        overlap.OverlapSphere(m_rendererTransform->Position(), m_sharkSize * m_radiusMultiplier, kAttractLayers);
        candidates = overlap.GetColliders().ToList();
    }
    for (const Handle<Collider>& collider : candidates) {
        if (const Handle<GameObject> object = Attracted(collider)) HandOver(object);
    }
}

Handle<GameObject> AttractObjects::Attracted(const Handle<Collider>& collider) const {
    // In golden mode the id list is ignored. The Edible may sit on a parent of the collider, and
    // its object is returned so that MoveToTarget finds the Edible on the object it is added to.
    if (m_attractGoldenEdibles) {
        const Handle<Edible> edible = collider->GetComponentInParent<Edible>();
        if (!edible || !edible->IsGolden() || !edible->CanBeBitten()) return nullptr;
        return edible->GetGameObject();
    }
    const Handle<TypeAttributes> attributes = collider->GetComponent<TypeAttributes>();
    if (!attributes || std::ranges::find(m_objectsToAttractStr, attributes->m_ID) == m_objectsToAttractStr.end()) {
        return nullptr;
    }
    return collider->GetGameObject();
}

// Nothing is pulled through a wall, and nothing gets a second mover.
void AttractObjects::HandOver(const Handle<GameObject>& object) {
    const Vector3 from = GetTransform()->Position();
    const Vector3 offset = object->GetTransform()->Position() - from;
    // The ray ends at the object, so a wall behind it doesn't block the pull.
    if (Physics::Raycast(from, offset, Magnitude(offset), GameLogic::layerBitDefault)) return;
    // An object can turn up again through a second collider or on the next physics step.
    if (object->GetComponent<MoveToTarget>()) return;
    const Handle<MoveToTarget> mover = object->AddComponent<MoveToTarget>();
    mover->m_target = m_targetPoint;
    mover->m_sfx = m_sfxWhenArrive;
    if (const Handle<Collider> collider = object->GetComponentInChildren<Collider>()) collider->SetEnabled(false);
}

MoveToTarget::MoveToTarget() : m_sfx(SoundEffect::sfx_Illegal) {}

void MoveToTarget::Awake() {
    m_transform = GetTransform();
    m_edible = GetComponent<Edible>();
    // The start point is fixed once, and the AI is switched off so that it does not steer against
    // the glide.
    m_origin = m_transform->Position();
    if (const Handle<AI> ai = GetComponent<AI>()) ai->SetEnabled(false);
}

void MoveToTarget::Update() {
    if (!m_target || m_currentTime >= m_timeToMove) return;
    // Time is added after the check above, so the step that passes the limit still runs: 0.49 s
    // plus 0.02 s gives a share clamped to 1, which puts the object on the target.
    m_currentTime += Time::Delta();
    const float share = m_timeToMove > 0 ? Clamp01(m_currentTime / m_timeToMove) : 1.0f;
    const Vector3 target = m_target->Position();
    // Measured against the target's present position, so the object follows a moving mouth. After
    // 0.25 of 0.5 seconds it is halfway between its start and wherever the mouth is now.
    m_transform->SetPosition(m_origin + (target - m_origin) * share);
    if (Distance(m_transform->Position(), target) <= kArrivalDistance) Arrive();
}

void MoveToTarget::Arrive() {
    const Vector3 at = m_transform->Position();
    const auto kills = New<KillAccumulator>(at, 0.0f, false);
    if (!m_edible) {
        Destroy(GetGameObject());
        return;
    }
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // The bite records its kills in the accumulator, so ProcessKills has to come after it.
    m_edible->OnBitten(player ? player->eater() : nullptr, KillStyle::instakill, kills, DeathCause::None);
    kills->ProcessKills(true);
    if (m_sfx != SoundEffect::sfx_Illegal && App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(m_sfx, at);
}
