/*
 * Stores each object's pose relative to its parent and works out the world pose when it is read.
 * Setters store a local value and mark the transform and everything below it stale; the next read
 * rebuilds the world matrix and rotation, ancestors first. World-space setters convert into the
 * parent's space and end in the local ones, so all changes pass through InvalidateWorld. The rule
 * behind this is that a transform with a fresh world pose has no stale ancestor. Changes of parent
 * go through Lifecycle, which also sends the notifications.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// An axis flattened to zero cannot be undone and gives 0 instead of infinity: (6, 5, 8) by (2, 0,
// 4) is (3, 0, 2).
Vector3 DivideOrZero(const Vector3& value, const Vector3& by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

}  // namespace

REGISTER(Transform) {
    FIELD_AS(m_localPosition, "position");
    FIELD_AS(m_localRotation, "rotation");
    FIELD_AS(m_localScale, "scale");
}

// Reading fields bypasses the setters, so the pose is marked stale here.
void Transform::OnFieldsRead() { InvalidateWorld(); }

// Several moves with no read in between walk the tree and run the hooks once, at the first move.
void Transform::InvalidateWorld() {
    // Reading a pose refreshes every ancestor, so the descendants of a stale transform are stale already.
    if (std::exchange(m_worldIsStale, true)) return;
    // The stale mark is set already, so a hook that moves this transform again returns at once,
    // unless it has read the pose first.
    if (m_owner && m_owner->HasHook(Hook::OnTransformChanged)) {
        for (const Ref<Component>& component : m_owner->m_components) {
            if (!component->m_live || !component->HasHook(Hook::OnTransformChanged)) continue;
            RunHook(*component, "OnTransformChanged", [&] { component->OnTransformChanged(); });
        }
    }
    for (const Ref<GameObject>& child : m_children) child->m_transform->InvalidateWorld();
}

void Transform::RefreshWorld() const {
    const Matrix4 local = TRS(ComputeLocalPosition(), m_localRotation, ScaleInParent());
    // Must come before the next line: asking the parent for its matrix refreshes it, and only then
    // is its m_worldRotation, read there directly, up to date.
    m_world = m_parent ? m_parent->LocalToWorld() * local : local;
    m_worldRotation = m_parent ? m_parent->m_worldRotation * m_localRotation : m_localRotation;
    m_worldIsStale = false;
    // Counts refreshes, not moves: two moves before one read add 1.
    ++m_poseVersion;
}

Vector3 Transform::LocalPosition() const { return ComputeLocalPosition(); }
Vector3 Transform::LocalEulerAngles() const { return engine::EulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Euler(angles)); }

void Transform::SetLocalPosition(const Vector3& position) {
    StoreLocalPosition(position);
    InvalidateWorld();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Keeps rounding errors from building up over many small turns.
    m_localRotation = Normalized(rotation);
    InvalidateWorld();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_localScale = scale;
    InvalidateWorld();
}

Quaternion Transform::Rotation() const {
    if (m_worldIsStale) RefreshWorld();
    return m_worldRotation;
}

Vector3 Transform::EulerAngles() const { return engine::EulerAngles(Rotation()); }
// Multiplies the scales axis by axis up the tree and ignores rotation, so (2, 2, 2) above (3, 1,
// 1) gives (6, 2, 2). Below a turned parent of uneven scale this is an approximation.
Vector3 Transform::LossyScale() const { return m_parent ? m_parent->LossyScale() * ScaleInParent() : ScaleInParent(); }
void Transform::SetEulerAngles(const Vector3& angles) { SetRotation(Euler(angles)); }

void Transform::SetPosition(const Vector3& position) {
    // Below an unturned parent at (10, 0, 0) with scale 2, world (14, 0, 0) is 4 away and becomes
    // local (2, 0, 0).
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = rotation for local: with the parent turned 30 degrees about an axis,
    // a wanted 90 about the same axis is stored as 60.
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Right() const { return Rotation() * kRight; }
Vector3 Transform::Up() const { return Rotation() * kUp; }
Vector3 Transform::Forward() const { return Rotation() * kForward; }
// These replace the whole rotation on the strength of one axis, so any earlier roll about it is
// lost.
void Transform::SetRight(const Vector3& direction) { SetRotation(FromToRotation(kRight, direction)); }
void Transform::SetUp(const Vector3& direction) { SetRotation(FromToRotation(kUp, direction)); }
void Transform::SetForward(const Vector3& direction) { SetRotation(LookRotation(direction)); }

void Transform::Translate(const Vector3& offset, Space space) {
    // A local offset is turned but not scaled: (0, 0, 1) moves one world unit whatever the scale.
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerAngles, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about those of the
    // world.
    if (space == Space::Local) return SetLocalRotation(m_localRotation * Euler(eulerAngles));
    SetRotation(Euler(eulerAngles) * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Local) return SetLocalRotation(m_localRotation * AngleAxis(angle, axis));
    SetRotation(AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = AngleAxis(angle, axis);
    // Swings the arm from the point and turns the object with it: half a turn about the y axis
    // through the origin takes (1, 0, 0) to (-1, 0, 0). Both arguments are worked out before
    // either is stored.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 direction = Normalized(target - Position());
    // A target at the transform's own position gives no direction, and the rotation stays.
    if (direction != kZero3) SetRotation(LookRotation(direction, up));
}

Matrix4 Transform::WorldToLocal() const { return Inverse(LocalToWorld()); }
Vector3 Transform::TransformPoint(const Vector3& point) const { return MultiplyPoint(LocalToWorld(), point); }
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
Vector3 Transform::TransformVector(const Vector3& vector) const { return MultiplyVector(LocalToWorld(), vector); }
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return InverseTransformVector(point - Position());
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const { return Inverse(Rotation()) * direction; }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    // Undoes the outermost ancestor first, then at each level the rotation and last the scale.
    // Going level by level stays right for uneven scales below turned parents, where one division
    // by LossyScale would not.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformVector(vector) : vector;
    return DivideOrZero(Inverse(m_localRotation) * inParent, ScaleInParent());
}

Handle<Transform> Transform::Root() const { return m_parent ? m_parent->Root() : const_cast<Transform*>(this); }

bool Transform::IsChildOf(const Handle<Transform>& ancestor) const {
    // A transform counts as its own child, which is how SetParent also refuses an object as its
    // own parent.
    return ancestor == this || (m_parent && m_parent->IsChildOf(ancestor));
}

void Transform::SetParent(const Handle<Transform>& parent, bool keepWorldPose) {
    if (parent == m_parent || m_stage == Stage::Destroyed) return;
    if (parent && parent->IsChildOf(this)) throw ArgumentError("An object cannot be put below itself: " + Path());
    // Holds the object while it changes lists, as the old list may be its only owner.
    const Ref<GameObject> object = &Owner();
    // The world pose has to be read before Link, after which it would follow from the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const Handle<Transform> oldParent = m_parent;
    const Handle<Scene> scene = object->GetScene();

    Lifecycle::Link(*object, parent.Get(), scene.Get());
    OnReparented();
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // Takes the new parent's scale and the layout's share out of the old world scale: 6 below
        // a parent of 2 with a layout scale of 1 is stored as 3.
        SetLocalScale(DivideOrZero(parent ? DivideOrZero(scale, parent->LossyScale()) : scale, LayoutScale()));
    }
    // The new ancestors may be inactive, or the old ones may have been. This waits until the pose
    // is restored, so enable hooks see the final one.
    Lifecycle::RefreshActive(*object);
    Lifecycle::NotifyParentChanged(*object);
    Lifecycle::NotifyChildrenChanged(oldParent.Get());
    Lifecycle::NotifyChildrenChanged(parent.Get());
}

Handle<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw RangeError(Path() + " has no child " + std::to_string(index));
    return m_children[index]->m_transform;
}

// A snapshot, so the caller may reparent children while going through it.
std::vector<Handle<Transform>> Transform::Children() const {
    std::vector<Handle<Transform>> children;
    children.reserve(m_children.size());
    for (const Ref<GameObject>& child : m_children) children.emplace_back(child->m_transform);
    return children;
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<GameObject>& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child->m_transform;
        // For "Body/Arm" the child "Body" is asked for "Arm". If it has none, a later sibling also
        // named "Body" is tried.
        if (Handle<Transform> found = child->m_transform->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Handle<Transform> Transform::FindDescendant(std::string_view name) const {
    for (const Ref<GameObject>& child : m_children) {
        if (child->m_name == name) return child->m_transform;
        // Searches a child's whole subtree before its next sibling, so a deep match under the
        // first child wins over the second child itself.
        if (Handle<Transform> found = child->m_transform->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Transform::Path() const { return m_parent ? m_parent->Path() + "/" + Name() : Name(); }

int Transform::SiblingIndex() const {
    const auto* siblings = Lifecycle::SiblingsOf(Owner());
    // An object in no list of siblings answers 0.
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), m_owner) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Lifecycle::SiblingsOf(Owner());
    if (!siblings) return;
    const int last = static_cast<int>(siblings->size()) - 1;
    const int from = SiblingIndex();
    // An index out of range, negative ones included, means the last place.
    const int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    Ref<GameObject> moved = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + from);
    // `to` is the place after the removal: moving A from 0 to 2 in A B C D leaves B C D, then
    // gives B C A D.
    siblings->insert(siblings->begin() + to, std::move(moved));
    Lifecycle::NotifyChildrenChanged(m_parent);
}

}  // namespace engine
