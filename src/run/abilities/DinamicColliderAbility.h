#pragma once

#include "run/abilities/AbilityControl.h"

namespace engine {
class BoxCollider;
}

namespace Tarvo {

/// An ability that reaches forward as a box-shaped trigger, such as a jet. The box ends at the nearest listed obstacle,
/// so that it never reaches through a wall.
class DinamicColliderAbility : public AbilityControl {
public:
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}

    /// To be called on every frame of the effect.
    void BoundariesCollisionCheck();
    /// Shortens the box at its far end to this share of its full length.
    virtual void SetTargetSizeNormalized(float targetSizeNormalized);
    /// A baby shark holds back while the player is cloaked.
    bool AllowedToUseAbility() const;

protected:
    void Awake() override;

    Handle<BoxCollider> m_collider;
    std::vector<std::string> m_collidableObjects;  // by their own name or their root's
    int m_layerMask = 0;
    float m_colliderXLength = 0;
    float m_colliderXCenter = 0;
    Handle<Transform> m_rootObject;
    float m_targetSizeNormalized = 0;
    bool m_isBaby = false;

    REGISTERED(DinamicColliderAbility, AbilityControl);
};

}  // namespace Tarvo
