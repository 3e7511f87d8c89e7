#pragma once

#include "engine/core/Geometry.h"
#include "foundation/utilities/FastBounds2D.h"

/// Operations on scene objects, rectangles and the screen.
namespace Tarvo::TarvoUtilities {

/// Sets the object's own flag and that of every descendant.
void PurposefullySetActiveRecursively(const Handle<GameObject>& object, bool newState);
/// Only the descendants change; the transform's own object keeps its layer.
void SetLayerRecursive(const Handle<Transform>& transform, int layer);
/// `forced` permits the immediate destruction of a template's components.
void DestroyAllExceptTransform(const Handle<GameObject>& object, bool immediate = false, bool forced = false);

/// These three reach the object and its active descendants.
void DisableAllColliders(const Handle<GameObject>& object);

template <class T>
void DestroyAll(const Handle<GameObject>& object) {
    for (const Handle<T>& component : object->GetComponentsInChildren<T>()) Destroy(component);
}

template <class T>
void DisableAll(const Handle<GameObject>& object) {
    for (const Handle<T>& component : object->GetComponentsInChildren<T>()) {
        if (component) component->SetEnabled(false);
    }
}

template <class T>
Handle<T> GetOrAddComponent(const Handle<GameObject>& object) {
    return object->GetOrAddComponent<T>();
}

/// `T` may be an interface.
template <class T>
Handle<T> GetMonoBehaviourAs(const Handle<Component>& component) {
    return component->GetComponent<T>();
}

template <class T>
Handle<T> GetMonoBehaviourInChildrenAs(const Handle<Component>& component) {
    return component->GetComponentInChildren<T>();
}

/// `angle` is the least cosine that counts as facing. Seen from the side, an object faces along its right.
bool isFacing(const Handle<Transform>& from, const Handle<Transform>& to, float angle);
bool isFacing(Vector3 from, Vector3 to, Vector3 direction, float angle);

inline Vector2 BottomLeft(const FastBounds2D& bounds) { return {bounds.x0, bounds.y0}; }
inline Vector2 BottomRight(const FastBounds2D& bounds) { return {bounds.x1, bounds.y0}; }
inline Vector2 TopLeft(const FastBounds2D& bounds) { return {bounds.x0, bounds.y1}; }
inline Vector2 TopRight(const FastBounds2D& bounds) { return {bounds.x1, bounds.y1}; }
inline FastBounds2D ToFastBounds2D(const Rect& rect) { return {ToVector3(rect.Center()), ToVector3(rect.Size())}; }

/// Gizmos show in an editor's scene view only, and this engine has none.
inline void DrawGizmoBox(const FastBounds2D&) {}
/// On a developer screen: a labelled box with a mark where a stick stands.
void DrawControllerAxis(std::string_view axisName, const Rect& boxRect, Vector2 axis);

/// At the end of the frame, saves the screen as "photomaton.jpg" in the data folder.
Routine TakePhoto();

}  // namespace Tarvo::TarvoUtilities
