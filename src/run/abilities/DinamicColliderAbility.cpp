/*
 * Trims a forward box trigger to the nearest obstacle whose name is listed. Awake stores the box's
 * full length and centre, and every later size is derived from them, so a subclass with its own
 * Awake must call this one. BoundariesCollisionCheck measures the free share and passes it to
 * SetTargetSizeNormalized, which subclasses extend to fit their effects.
 */
#include "run/abilities/DinamicColliderAbility.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"

namespace Tarvo {

namespace {
constexpr float kRayMargin = 0.5f;
}

REGISTER(DinamicColliderAbility) {
    FIELD(m_collider);
    FIELD(m_collidableObjects);
}

void DinamicColliderAbility::Awake() {
    m_rootObject = GetTransform();
    m_layerMask = Layers::GetMask("Default");
    m_colliderXLength = m_collider->Size().x;
    m_colliderXCenter = m_collider->Center().x;
    m_isBaby = GetComponentInParent<BabyShark>() != nullptr;
}

void DinamicColliderAbility::BoundariesCollisionCheck() {
    const auto isListed = [this](const SceneThing& thing) {
        return std::ranges::count(m_collidableObjects, thing.Name()) > 0;
    };
    const float reach = m_collider->Size().x + kRayMargin;
    float share = 1;
    for (const RaycastHit& hit :
         Physics::RaycastAll(GetTransform()->Position(), GetTransform()->Right(), reach, m_layerMask)) {
        if (!isListed(*hit.collider) && !isListed(*hit.collider->GetTransform()->Root())) continue;
        // The minimum keeps the nearest listed hit, whatever order they come in; with none, the
        // share stays 1.
        share = std::min(share, Distance(m_collider->GetTransform()->Position(), hit.point) / m_colliderXLength);
    }
    SetTargetSizeNormalized(share);
}

void DinamicColliderAbility::SetTargetSizeNormalized(float targetSizeNormalized) {
    if (targetSizeNormalized == m_targetSizeNormalized) return;
    m_targetSizeNormalized = targetSizeNormalized;
    Vector3 size = m_collider->Size();
    Vector3 center = m_collider->Center();
    size.x = m_colliderXLength * targetSizeNormalized / m_rootObject->LocalScale().x;
    // Moves the centre so the near end stays put. At scale 1, length 10, centre 5 and share 0.4
    // give size 4 and centre 2, still starting at 0.
    center.x = m_colliderXCenter - (m_colliderXLength - size.x) / 2;
    m_collider->SetSize(size);
    m_collider->SetCenter(center);
}

bool DinamicColliderAbility::AllowedToUseAbility() const {
    return !(m_isBaby && GameLogic::player() && GameLogic::player()->IsCloaking());
}

}  // namespace Tarvo
