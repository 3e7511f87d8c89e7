#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Local, World };

/// An object's pose and its place in the tree. The space is left-handed: x right, y up, z away from the camera. Angles
/// are degrees; Euler angles turn about z, then x, then y, and read back in [0, 360).
class Transform : public Component {
public:
    Vector3 LocalPosition() const;
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalScale() const { return m_localScale; }
    /// What this is drawn at in its parent: the local scale, times what a layout puts on top of it.
    Vector3 ScaleInParent() const { return m_localScale * LayoutScale(); }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& angles);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    /// The product of the scales from here to the root; exact unless a scaled ancestor is turned against this.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& angles);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void SetRight(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetForward(const Vector3& direction);

    void Translate(const Vector3& offset, Space space = Space::Local);
    void Rotate(const Vector3& eulerAngles, Space space = Space::Local);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Local);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

    const Matrix4& LocalToWorld() const {
        if (m_worldIsStale) RefreshWorld();
        return m_world;
    }
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& point) const;
    /// Rotates only.
    Vector3 TransformDirection(const Vector3& direction) const;
    /// Rotates and scales.
    Vector3 TransformVector(const Vector3& vector) const;
    /// An axis of scale 0 gives 0.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    /// Differs from an earlier reading when the world pose may have changed since.
    uint32_t PoseVersion() const {
        if (m_worldIsStale) RefreshWorld();
        return m_poseVersion;
    }

    Handle<Transform> Parent() const { return m_parent; }
    Handle<Transform> Root() const;
    /// The object becomes the last child. An empty parent makes it a root of its scene.
    void SetParent(const Handle<Transform>& parent, bool keepWorldPose = true);
    /// True for `ancestor` itself too.
    bool IsChildOf(const Handle<Transform>& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws `RangeError` for an index outside the children.
    Handle<Transform> GetChild(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<Transform>> Children() const;
    /// The children themselves, for walks that change nothing.
    const std::vector<Ref<GameObject>>& ChildObjects() const { return m_children; }
    /// A child by name, or a descendant by a path such as "Frame/Title", active or not.
    Handle<Transform> Find(std::string_view path) const;
    /// The first descendant of this name in pre-order, active or not.
    Handle<Transform> FindDescendant(std::string_view name) const;
    /// The names from the root down to this, joined by '/'.
    std::string Path() const;

    int SiblingIndex() const;
    /// An index beyond the siblings, or below 0, means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    void OnFieldsRead() override;

protected:
    /// A subclass that derives its local position from something else overrides both. It reads and writes
    /// `m_localPosition`, and calls `InvalidateWorld` whenever the derived position may have changed.
    virtual Vector3 ComputeLocalPosition() const { return m_localPosition; }
    virtual void StoreLocalPosition(const Vector3& position) { m_localPosition = position; }
    /// A scale on top of the local one that a subclass keeps for its layout, so that the layout and whoever sets the
    /// local scale (a tween, a script) never undo each other. It calls `InvalidateWorld` when that changes.
    virtual Vector3 LayoutScale() const { return kOne3; }
    /// This object has been given another parent, whether it is active or not. The world pose is restored afterwards.
    virtual void OnReparented() {}
    /// Marks the world poses of this object and its descendants as out of date.
    void InvalidateWorld();

    Vector3 m_localPosition{0, 0, 0};

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneThing;

    void RefreshWorld() const;

    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Ref<GameObject>> m_children;

    mutable Matrix4 m_world{1};
    mutable Quaternion m_worldRotation{1, 0, 0, 0};
    mutable uint32_t m_poseVersion = 0;
    mutable bool m_worldIsStale = true;

    REGISTERED(Transform, Component);
};

}  // namespace engine
