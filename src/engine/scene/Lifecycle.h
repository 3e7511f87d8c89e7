#pragma once

#include <functional>
#include <span>

#include "engine/core/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The inner workings of objects: building trees without running hooks, bringing them to life, and ending them.
class Lifecycle {
public:
    /// An object in no scene and under no parent.
    static Ref<GameObject> NewObject(std::string name, const TypeInfo& transformType);
    static Component& Attach(GameObject& object, const TypeInfo& type);
    /// Makes the object the last child of `parent`, or else the last root of `scene`. Runs no hook.
    static void Link(GameObject& object, Transform* parent, Scene* scene);
    static std::vector<Ref<GameObject>>* SiblingsOf(const GameObject& object);
    static void SetActiveSelf(GameObject& object, bool active) { object.m_activeSelf = active; }
    static const std::vector<Ref<GameObject>>& RootsOf(const Scene& scene) { return scene.m_roots; }
    static Ref<GameObject> Copy(const GameObject& source, CloneMap& map);

    /// Works out which objects of these trees are active, then runs the hooks of those that changed.
    static void RefreshActive(std::span<const Ref<GameObject>> roots);
    static void RefreshActive(GameObject& root);
    /// Runs whichever of the creation, enable and disable hooks the component owes.
    static void Synchronise(Component& component);

    static void NotifyLayerChanged(GameObject& object);
    static void NotifyParentChanged(GameObject& object);
    static void NotifyChildrenChanged(Transform* parent);
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    static void Doom(SceneThing& thing);
    static void DestroyNow(SceneThing& thing);
    static void DestroyDoomed();
    /// Lets go of the memory of everything destroyed so far.
    static void FreeDestroyed();
    /// Lets go of the memory of what was destroyed, oldest first, until `timeIsUp`; the rest waits for the next call.
    /// Answers whether nothing destroyed is left to free.
    static bool FreeDestroyed(const std::function<bool()>& timeIsUp);
    static void Sever(GameObject& object);

    /// Visits the tree in pre-order until `visit` answers false. It must not change the tree.
    template <class Visit>
    static bool Walk(GameObject& object, Inactive inactive, const Visit& visit) {
        if (!visit(object)) return false;
        for (const Ref<GameObject>& child : object.m_transform->m_children) {
            if ((inactive == Inactive::Include || child->m_activeSelf) && !Walk(*child, inactive, visit)) return false;
        }
        return true;
    }
    static std::vector<Ref<GameObject>> Snapshot(GameObject& root, Inactive inactive);

private:
    using Stage = SceneThing::Stage;

    static void Unlink(GameObject& object);
    static void MarkActive(GameObject& object, bool aboveIsActive, std::vector<Ref<GameObject>>& changed);
    static void EndComponent(Component& component);
    static void DestroyComponent(Component& component);
    static void DestroyObject(GameObject& root);
    static void Expire(SceneThing& thing);
    template <class Call>
    static void ForAwakeComponents(GameObject& object, const char* hook, const Call& call);
};

}  // namespace engine
