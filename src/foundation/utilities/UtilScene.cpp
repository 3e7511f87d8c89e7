/*
 * Finds objects, components and renderers in a tree of transforms, and changes position, scale and
 * layer there. The overloads of `FindSubObject` narrow down to one search by name over transforms,
 * then go back from the transform found to its object. Handles are mostly used without a test, so
 * a caller must pass live ones except where a function checks.
 */
#include "foundation/utilities/UtilScene.h"

#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/loading/PrefabInstance.h"

namespace Util {

Handle<Transform> FindSubObjectRecursive(const Handle<Transform>& transform, std::string_view name) {
    return transform->Name() == name ? transform : transform->FindDescendant(name);
}

Handle<Transform> FindSubObjectTransform(const Handle<SceneThing>& thing, std::string_view name) {
    return FindSubObjectRecursive(thing->GetTransform(), name);
}

Handle<GameObject> FindSubObject(const Handle<Component>& component, std::string_view name) {
    return FindSubObject(component->GetGameObject(), name);
}

Handle<GameObject> FindSubObject(const Handle<GameObject>& object, std::string_view name) {
    const Handle<Transform> found = object ? FindSubObjectTransform(object, name) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

std::vector<Handle<Transform>> GetImmediateChildren(const Handle<Transform>& transform) {
    return transform->Children();
}

Handle<Transform> GetRootPrefab(const Handle<Transform>& transform) {
    // Inactive objects count, so a spawned object that is switched off is still recognised as the
    // root of its parts.
    const Handle<PrefabInstance> marker = transform->GetComponentInParent<PrefabInstance>(Inactive::Include);
    return marker ? marker->GetTransform() : transform->Root();
}

std::vector<Handle<Renderer>> GetModelRenderers(const Handle<GameObject>& object) {
    std::vector<Handle<Renderer>> renderers;
    for (const Handle<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        // A skinned renderer that turns up in this search is passed over, because the second
        // search adds it; otherwise it would be listed twice.
        if (!renderer.As<SkinnedMeshRenderer>()) renderers.emplace_back(renderer);
    }
    std::ranges::copy(object->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include),
                      std::back_inserter(renderers));
    return renderers;
}

float SetPosX(const Handle<Transform>& transform, float value) {
    Tarvo::TransformExtensions::SetPositionX(transform, value);
    return value;
}

float SetPosY(const Handle<Transform>& transform, float value) {
    Tarvo::TransformExtensions::SetPositionY(transform, value);
    return value;
}

float SetPosZ(const Handle<Transform>& transform, float value) {
    Tarvo::TransformExtensions::SetPositionZ(transform, value);
    return value;
}

float SetLocalScale(const Handle<Transform>& transform, float scale) {
    transform->SetLocalScale(Vector3(scale));
    return scale;
}

float GetGlobalScaleQuick(const Handle<Transform>& transform) {
    // Multiplies the x scales from here up to the top: 2 under 0.5 under 3 gives 3. Where a scale
    // differs between axes, the result does not hold for y and z.
    float scale = transform->LocalScale().x;
    for (Handle<Transform> above = transform->Parent(); above; above = above->Parent()) scale *= above->LocalScale().x;
    return scale;
}

void CopyFrom(const Handle<Transform>& transform, const Handle<Transform>& from, bool includeScale) {
    // Position and rotation are copied as world values but scale as a local one, so under parents
    // of different scale the two objects can still differ in size.
    transform->SetPositionAndRotation(from->Position(), from->Rotation());
    if (includeScale) transform->SetLocalScale(from->LocalScale());
}

void SetLayerRecursively(const Handle<GameObject>& object, int layer) {
    if (!object) return;
    // Inactive objects are included, so parts that are switched on later already have the layer.
    for (const Handle<Transform>& transform : object->GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (transform) transform->GetGameObject()->SetLayer(layer);
    }
}

void SetLayerRecursively(const Handle<GameObject>& object, std::string_view layerName) {
    SetLayerRecursively(object, Layers::NameToLayer(layerName));
}

std::string GetComponentPathInGameObject(const Handle<Transform>& transform) { return transform->Path(); }

std::string RemoveCloneSuffix(std::string_view name) {
    constexpr std::string_view kSuffix = "(Clone)";
    // The suffix counts only at the very end: "Rock(Clone) 2" stays as it is.
    if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return std::string(name);
}

}  // namespace Util
