/*
 * Copies an object tree in two passes: first all objects and components are made and entered in a
 * clone map, then fields are copied through that map. Cloning then names, links and places the
 * copy before it is activated.
 */
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

void Place(Transform& copy, const Transform& source, const Placement& placement) {
    if (placement.keepWorldPose) {
        copy.SetPositionAndRotation(source.Position(), source.Rotation());
        // Local scale is the source's world scale divided by the parent's: 4 under a parent of 2
        // gives 2. If any axis of the parent is 0 the division is impossible, and the copied local
        // scale stays.
        const Vector3 above = placement.parent ? placement.parent->LossyScale() : kOne3;
        if (above.x * above.y * above.z != 0) copy.SetLocalScale(source.LossyScale() / above);
    }
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
}

}  // namespace

Ref<GameObject> Lifecycle::Copy(const GameObject& source, CloneMap& map) {
    std::vector<std::pair<Component*, Component*>> components;
    const auto copyTree = [&](const auto& self, const GameObject& from) -> Ref<GameObject> {
        Ref<GameObject> to = NewObject(from.m_name, from.m_transform->GetType());
        to->m_tag = from.m_tag;
        to->m_layer = from.m_layer;
        to->m_activeSelf = from.m_activeSelf;
        map.Add(&from, to.Get());
        for (const Ref<Component>& component : from.m_components) {
            // `NewObject` has already made the transform, so attaching it again would give a
            // second one.
            Component* copy = component == from.m_transform ? to->m_transform : &Attach(*to, component->GetType());
            map.Add(component.Get(), copy);
            components.emplace_back(component.Get(), copy);
        }
        for (const Ref<GameObject>& child : from.m_transform->m_children)
            Link(*self(self, *child), to->m_transform, nullptr);
        return to;
    };
    Ref<GameObject> root = copyTree(copyTree, source);

    map.Seal();
    // Waits for the whole tree, so that a field may refer to an object copied later than its
    // owner.
    for (const auto& [from, to] : components) {
        const TypeInfo& type = from->GetType();
        detail::CopyFields(type, type.fromObject(to), type.fromObject(from), map);
    }
    // Runs when all fields are copied, so a component can rely on the others' values.
    for (const auto& [from, to] : components) to->OnFieldsRead();
    return root;
}

Object* detail::Clone(const SceneThing& source, const Placement& placement) {
    CloneMap map;
    const Ref<GameObject> copy = Lifecycle::Copy(*source.GetGameObject(), map);
    copy->SetName(copy->Name() + "(Clone)");
    Lifecycle::Link(*copy, placement.parent.Get(), SceneForNewObjects());
    Place(*copy->GetTransform(), *source.GetTransform(), placement);
    Lifecycle::RefreshActive(*copy);
    Lifecycle::NotifyChildrenChanged(placement.parent.Get());
    // Gives the counterpart of what was passed in: a component's clone is the copied component,
    // not its object.
    return map.Map(const_cast<SceneThing*>(&source));
}

}  // namespace engine
