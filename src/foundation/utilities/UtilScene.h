#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Renderer;
}

/// Searches and small changes in a tree of objects. The searches are linear: use them at creation, not every frame.
namespace Util {

/// The first of that name in pre-order, starting with `transform` itself, active or not.
Handle<Transform> FindSubObjectRecursive(const Handle<Transform>& transform, std::string_view name);
Handle<Transform> FindSubObjectTransform(const Handle<SceneThing>& thing, std::string_view name);
Handle<GameObject> FindSubObject(const Handle<Component>& component, std::string_view name);
/// Finds nothing in an object that is gone.
Handle<GameObject> FindSubObject(const Handle<GameObject>& object, std::string_view name);

template <class T>
Handle<T> FindSubObject(const Handle<GameObject>& object, std::string_view name) {
    const Handle<GameObject> found = FindSubObject(object, name);
    return found ? found->GetComponent<T>() : nullptr;
}

std::vector<Handle<Transform>> GetImmediateChildren(const Handle<Transform>& transform);

/// The nearest `T`: on the object, on a child whether active or not, or else on the shallowest active descendant.
template <class T>
Handle<T> GetFirstComponentInChildren(const Handle<SceneThing>& thing) {
    if (Handle<T> own = thing->GetComponent<T>()) return own;
    std::vector<Handle<Transform>> queue = thing->GetTransform()->Children();
    for (size_t next = 0; next < queue.size(); ++next) {
        const Handle<Transform> transform = queue[next];
        if (Handle<T> found = transform->GetComponent<T>()) return found;
        for (const Ref<GameObject>& child : transform->ChildObjects()) {
            if (child->ActiveSelf() && transform->GetGameObject()->ActiveSelf()) queue.push_back(child->GetTransform());
        }
    }
    return nullptr;
}

/// The nearest spawned object at or above `transform`, or else the top of its tree.
Handle<Transform> GetRootPrefab(const Handle<Transform>& transform);
/// The mesh renderers, then the skinned ones, inactive ones included.
std::vector<Handle<Renderer>> GetModelRenderers(const Handle<GameObject>& object);

/// These four return the value that they were given.
float SetPosX(const Handle<Transform>& transform, float value);
float SetPosY(const Handle<Transform>& transform, float value);
float SetPosZ(const Handle<Transform>& transform, float value);
float SetLocalScale(const Handle<Transform>& transform, float scale);
/// Looks at x only.
float GetGlobalScaleQuick(const Handle<Transform>& transform);
void CopyFrom(const Handle<Transform>& transform, const Handle<Transform>& from, bool includeScale);

void SetLayerRecursively(const Handle<GameObject>& object, int layer);
void SetLayerRecursively(const Handle<GameObject>& object, std::string_view layerName);

/// Shadows stay as the templates have them.
inline void SetModelCastShadows(const Handle<GameObject>&, const std::vector<Handle<Renderer>>&) {}
inline void SetModelReceiveShadows(const Handle<GameObject>&, const std::vector<Handle<Renderer>>&) {}
inline void SetModelIgnoreShadows(const Handle<GameObject>&, const std::vector<Handle<Renderer>>&) {}

std::string GetComponentPathInGameObject(const Handle<Transform>& transform);
/// Removes one "(Clone)" from the end.
std::string RemoveCloneSuffix(std::string_view name);

}  // namespace Util
