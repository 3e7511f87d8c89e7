/*
 * Carries out the operations on game objects: looking up components, switching interaction and
 * alpha, changing parents and destroying. The canvas group setters fetch or add the group on each
 * call and keep no state here. The parent functions all end in the transform's SetParent, where a
 * null parent means none.
 */
#include "foundation/extensions/GameObjectExtensions.h"

#include "engine/ui/CanvasGroup.h"

namespace Tarvo::GameObjectExtensions {

Handle<RectTransform> GetRectTransform(const Handle<GameObject>& object) { return RectTransform::Require(*object); }

// Walks the object's components because the type is known only at run time. One that is already
// destroyed can still be in the list, so it is skipped.
bool HasComponent(const Handle<GameObject>& object, const TypeInfo& type) {
    return std::ranges::any_of(object->Components(), [&](const Ref<Component>& component) {
        return !component->IsDestroyed() && component->GetType().IsA(type);
    });
}

void SetInteractable(const Handle<GameObject>& object, bool interactable) {
    object->GetOrAddComponent<CanvasGroup>()->SetInteractable(interactable);
}

// An object without a canvas group counts as interactable. Asking adds no group, unlike the
// setters.
bool IsInteractable(const Handle<GameObject>& object) {
    const Handle<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    return !group || group->Interactable();
}

void SetAlpha(const Handle<GameObject>& object, float alpha) {
    object->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

void SetIntaractableAndBlocksRaycasts(const Handle<GameObject>& object, bool value) {
    const Handle<CanvasGroup> group = object->GetOrAddComponent<CanvasGroup>();
    group->SetInteractable(value);
    group->SetBlocksRaycasts(value);
}

// Each handle is dereferenced, so the list must hold no empty ones.
void SetActive(const std::vector<Handle<GameObject>>& objects, bool active) {
    for (const Handle<GameObject>& object : objects) object->SetActive(active);
}

void SetGameObjectsActive(const std::vector<Handle<GameObject>>& objects, bool active) { SetActive(objects, active); }

// An empty parent becomes a null transform, which detaches the object just as `Unparent` does.
void SetParent(const Handle<GameObject>& object, const Handle<GameObject>& parent, bool worldPositionStays) {
    SetParent(object, parent ? parent->GetTransform() : nullptr, worldPositionStays);
}

void SetParent(const Handle<GameObject>& object, const Handle<Transform>& parent, bool worldPositionStays) {
    object->GetTransform()->SetParent(parent, worldPositionStays);
}

void Unparent(const Handle<GameObject>& object, bool worldPositionStays) {
    object->GetTransform()->SetParent(nullptr, worldPositionStays);
}

void RemoveParent(const Handle<GameObject>& object, bool worldPositionStays) { Unparent(object, worldPositionStays); }

// Accepts an empty handle. Unparenting has to come first, since destruction is deferred and the
// object would otherwise remain a child of its parent for the rest of the frame.
void RemoveParentAndDestroyGameObject(const Handle<GameObject>& object) {
    if (!object) return;
    Unparent(object, true);
    Destroy(object);
}

void DestroyGameObject(const Handle<GameObject>& object) { Destroy(object); }
void DestroyGameObjectImmediate(const Handle<GameObject>& object) { DestroyImmediate(object); }

}  // namespace Tarvo::GameObjectExtensions
