#pragma once

#include <array>

#include "app/content/GameplayEffects.h"
#include "engine/core/Color.h"
#include "sharks/SharkType.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// Anything that a shark wears or takes along: where it sits on each model, which gadget it is, and what it does.
class Accessory : public Component {
public:
    using GameplayEffects = ::GameplayEffects;

    CLASS_ENUM(AttachType, unassigned = -2, invalid, hat, glasses, neck, dorsalFin, body, face, belly, body2,
               secondaryBaby, skin, primaryBaby, numAttachTypes);

    /// The place on one shark's model.
    struct TransformData {
        std::string m_boneToAttach;  // when set, the parent instead of the attach point
        float m_scale = 1;
        Vector3 m_pos;
        Vector3 m_rot;  // degrees
        std::array<Vector3, 4> m_sharkSquadOffsets;

        REGISTERED_STRUCT(TransformData);
    };

    /// Null for the novelty sharks, which wear nothing.
    TransformData* GetTransformData(SharkType sharkType);
    void SetTint(Color col, float blend);

    AttachType m_attachType = AttachType::hat;
    bool m_isAntidoteSyringe = false;
    bool m_isFlakJacket = false;
    bool m_isLaserHat = false;
    bool m_isJetPack = false;
    bool m_isVortex = false;
    bool m_isSkateboard = false;
    bool m_isFirework = false;
    bool m_canTint = true;
    GameplayEffects m_gameplayEffects;
    Ref<Material> m_skinMaterial;
    float m_skinScale = 1;
    Color m_skinColor{0.5f, 0.5f, 0.5f, 1};
    bool m_editableSkinColor = false;
    std::string m_shopItemId;  // set by whoever spawns it

private:
    static constexpr int kPlacementCount = 25;

    void Awake() override;

    std::array<TransformData, kPlacementCount> m_placements;  // content names them m_transformReef, ...
    Color m_tintColor{1, 1, 1, 1};
    float m_tintBlend = 0;
    Handle<Renderer> m_modelRenderer;

    REGISTERED(Accessory, Component);
};
