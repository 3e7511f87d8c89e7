/*
 * Declares the shortcuts for working with a game object through its handle, from component lookup
 * to destruction. The templates forward to the object's own component functions, and the rest are
 * defined in the source file. Except where a function says otherwise, the object handle must not
 * be empty, because it is dereferenced directly.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/unions/Optional.h"

namespace engine {
// Enough to name the handle type here; code that uses the rect transform itself needs its full
// definition.
class RectTransform;
}

namespace Tarvo::GameObjectExtensions {

/// Throws `CastError` for a plain transform.
Handle<RectTransform> GetRectTransform(const Handle<GameObject>& object);

// For callers that must deal with a missing component explicitly instead of receiving a bare
// handle that may be empty.
template <class T>
Optional<Handle<T>> GetOptionalComponent(const Handle<GameObject>& object) {
    return object->GetComponent<T>();
}

template <class T>
bool HasComponent(const Handle<GameObject>& object) {
    return static_cast<bool>(object->GetComponent<T>());
}
// For a type known only at run time; the template above needs it at compile time.
bool HasComponent(const Handle<GameObject>& object, const TypeInfo& type);

template <class T>
Handle<T> GetOrAddComponent(const Handle<GameObject>& object) {
    return object->GetOrAddComponent<T>();
}

// Overwrites `component` even on failure, leaving it empty, so an earlier value does not survive
// the call.
template <class T>
bool TryGetComponentInParent(const Handle<GameObject>& object, Handle<T>& component) {
    component = object->GetComponentInParent<T>();
    return static_cast<bool>(component);
}

/// The setters act on the object's canvas group, which they add when there is none.
void SetInteractable(const Handle<GameObject>& object, bool interactable);
bool IsInteractable(const Handle<GameObject>& object);
void SetAlpha(const Handle<GameObject>& object, float alpha);
void SetIntaractableAndBlocksRaycasts(const Handle<GameObject>& object, bool value);

void SetActive(const std::vector<Handle<GameObject>>& objects, bool active);
void SetGameObjectsActive(const std::vector<Handle<GameObject>>& objects, bool active);

// A bare `nullptr` as parent would fit both overloads equally well and not compile; `Unparent` is
// the way to detach.
void SetParent(const Handle<GameObject>& object, const Handle<GameObject>& parent, bool worldPositionStays);
void SetParent(const Handle<GameObject>& object, const Handle<Transform>& parent, bool worldPositionStays);
void Unparent(const Handle<GameObject>& object, bool worldPositionStays);
void RemoveParent(const Handle<GameObject>& object, bool worldPositionStays);

/// Leaves its parent's layout at once, though it lasts until the end of the frame.
void RemoveParentAndDestroyGameObject(const Handle<GameObject>& object);
// The object lasts until the end of the frame, whereas the immediate form removes it within the
// call.
void DestroyGameObject(const Handle<GameObject>& object);
void DestroyGameObjectImmediate(const Handle<GameObject>& object);

}  // namespace Tarvo::GameObjectExtensions
