#pragma once

#include "foundation/Prelude.h"

class Eater;
namespace Tarvo {
class RendererMaterialAccessor;
}

/// What an edible and its corpse share: being dragged into an eater's mouth, swallowed and removed, and the renderers
/// through which every change of look goes.
class EdibleBase : public Component {
public:
    static constexpr float m_DragToMouthSpeed = 10;     // units a second
    static constexpr float m_DragToSwallowSpeed = 2;    // units a second
    static constexpr float m_RotateToMouthSpeed = 800;  // degrees a second

    bool isDying() const { return m_isDying; }
    bool isBeingSwallowed() const { return m_isBeingSwallowed; }
    Vector3 position() const { return GetTransform()->Position(); }

    /// Does nothing once the list is filled.
    void GatherModelRenderers();
    void SetModelRenderersEarly() { GatherModelRenderers(); }
    void OnSubModelDetached() { GatherModelRenderers(); }

    float m_swallowDistanceScale = 1;
    float m_swallowSpeedScale = 1;
    bool m_dontWaitToReachMouth = false;
    bool m_isDying = false;
    bool m_isBeingSwallowed = false;
    bool m_beingDestroyed = false;
    Handle<Transform> m_transform;
    bool m_rotateToMouth = false;
    Handle<Eater> m_attacker;
    Vector3 m_dyingLocalPos = kZero3;  // this and the two rotations are in the mouth's space
    Quaternion m_dyingLocalRot = kIdentity;
    Quaternion m_dyingFixRot = kIdentity;
    bool m_swallowDownThroat = false;
    bool m_canFade = false;
    std::vector<Ref<Tarvo::RendererMaterialAccessor>> m_modelRenderers;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    virtual void UpdateDying();
    void OnDestroy() override;
    virtual void OnReachedMouth() {}

    /// Hands the object to the spawner manager, once.
    void Remove();

private:
    bool IsStillTurning();
    void Drag(float deltaTime);
    void FadeWithEater();

    REGISTERED(EdibleBase, Component);
};
