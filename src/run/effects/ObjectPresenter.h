#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

/// Shows its object in front of the game camera: it rides on the camera, grows and glides to a place given in screen
/// terms, stays a second, and shrinks away to a second place. The places are viewport positions (0 to 1 across, and a
/// depth), so the show fits every screen shape. Its owner removes the object afterwards.
class ObjectPresenter : public Component {
public:
    Vector3 ShowViewportPosition() const { return m_showViewportPosition; }
    void SetShowViewportPosition(Vector3 position);
    Vector3 HideViewportPosition() const { return m_hideViewportPosition; }
    void SetHideViewportPosition(Vector3 position);
    Vector3 CameraViewportPositionToLocalPosition(Vector3 viewportPosition) const;

    Vector3 m_showViewportPosition{};
    Vector3 m_hideViewportPosition{};
    Vector3 m_showLocalScale{1, 1, 1};
    Vector3 m_showLocalPosition{};
    Vector3 m_hideLocalPosition{};

private:
    static constexpr float kGrowSeconds = 1;
    static constexpr float kStaySeconds = 1;
    static constexpr float kShrinkSeconds = 0.5f;

    void Awake() override;
    void Start() override;

    Handle<Camera> m_cachedCamera;
    Handle<Transform> m_cachedCameraTransform;

    REGISTERED(ObjectPresenter, Component);
};

/// For level designers: shows the outline of the creature that a spawner will make. The game has no scene editor, so
/// it only finds the mesh and its turn, for a drawing that never happens in play.
class MeshRendererInEditor : public Component {
public:
    /// What a scene editor would call before drawing.
    void PrepareEditorDrawing();

    Ref<Mesh> theMesh;
    Quaternion theRotation = kIdentity;

    REGISTERED(MeshRendererInEditor, Component);
};
