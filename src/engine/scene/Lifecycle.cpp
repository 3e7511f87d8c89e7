/*
 * Builds and changes the object tree, turns active state into hooks, and takes objects and
 * components apart. Flags are changed before the hooks that depend on them, because a hook may
 * re-enter this code. Destruction has up to three steps: Doom queues, DestroyNow runs the last
 * hooks and expires handles, and FreeDestroyed later drops the references held in Remains. Until
 * that last step, raw pointers to destroyed things stay usable within these loops.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <deque>

#include "engine/scene/HookPasses.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

struct Remains {
    std::vector<Handle<SceneThing>> doomed;
    // Oldest first: what is freed in a frame that has no time left for all of it is freed in the frames after.
    std::deque<Ref<GameObject>> objects;
    std::deque<Ref<Component>> components;
};

Remains& TheRemains() {
    static auto* remains = new Remains;
    return *remains;
}

// Takes references up front, since the hooks sent to these objects may change the tree. An object
// deactivated in the meantime is passed over by ForAwakeComponents.
std::vector<Ref<GameObject>> EveryActiveObject() {
    std::vector<Ref<GameObject>> objects;
    WalkScenes(Inactive::Skip, [&](GameObject& object) {
        objects.emplace_back(&object);
        return true;
    });
    return objects;
}

}  // namespace

// Runs no hooks: the caller has to follow up with Synchronise or RefreshActive. The object's hook
// mask is the union of its components' masks.
Component& Lifecycle::Attach(GameObject& object, const TypeInfo& type) {
    if (!type.IsA(Component::StaticType())) throw ArgumentError(std::string(type.name) + " is not a component");
    if (object.m_transform && type.IsA(Transform::StaticType())) {
        throw ArgumentError("An object's kind of transform is chosen when the object is made");
    }
    Ref<Component> component = static_cast<Component*>(type.Create().Get());
    component->m_owner = &object;
    component->m_hooks = type.hooks;
    object.m_hooks |= type.hooks;
    return *object.m_components.emplace_back(std::move(component));
}

// Gives null for an object with neither parent nor scene, such as one just made; no list holds it
// then.
std::vector<Ref<GameObject>>* Lifecycle::SiblingsOf(const GameObject& object) {
    if (Transform* parent = object.m_transform->m_parent) return &parent->m_children;
    return object.m_scene ? &object.m_scene->m_roots : nullptr;
}

void Lifecycle::Unlink(GameObject& object) {
    if (auto* siblings = SiblingsOf(object)) {
        // What was made last tends to go first.
        const auto place = std::find(siblings->rbegin(), siblings->rend(), &object);
        // Turns the reverse iterator into a forward one: for B in [A, B, C], place.base() is at C
        // and std::next(place).base() is at B. The erase drops the list's reference, so the caller
        // must hold another, as the object is still used below.
        siblings->erase(std::next(place).base());
    }
    object.m_transform->m_parent = nullptr;
    object.m_scene = nullptr;
}

void Lifecycle::Link(GameObject& object, Transform* parent, Scene* scene) {
    // Unlink may drop the last reference the tree holds, so this one keeps the object alive until
    // it is in its new list.
    Ref<GameObject> keep = &object;
    Unlink(object);
    object.m_transform->m_parent = parent;
    // A child leaves its scene null, which keeps the rule that only roots store one.
    object.m_scene = parent ? nullptr : scene;
    if (auto* siblings = SiblingsOf(object)) siblings->push_back(std::move(keep));
    object.m_transform->InvalidateWorld();
}

std::vector<Ref<GameObject>> Lifecycle::Snapshot(GameObject& root, Inactive inactive) {
    std::vector<Ref<GameObject>> objects;
    Walk(root, inactive, [&](GameObject& object) {
        objects.emplace_back(&object);
        return true;
    });
    return objects;
}

// Sets flags only and gathers the objects that changed, parents before children. Where the flag
// stays the same the walk stops, because nothing below depends on anything that changed: under a
// child that is switched off itself, switching the parent touches nothing. A dying object counts
// as inactive, and so does its whole subtree.
void Lifecycle::MarkActive(GameObject& object, bool aboveIsActive, std::vector<Ref<GameObject>>& changed) {
    const bool active = aboveIsActive && object.m_activeSelf && object.m_stage < Stage::Dying;
    if (std::exchange(object.m_activeInHierarchy, active) == active) return;
    changed.emplace_back(&object);
    for (const Ref<GameObject>& child : object.m_transform->m_children) MarkActive(*child, active, changed);
}

// Works in two phases: first all flags, then the hooks. The first hook to run thus already sees
// the new state of the whole tree.
void Lifecycle::RefreshActive(std::span<const Ref<GameObject>> roots) {
    std::vector<Ref<GameObject>> changed;
    for (const Ref<GameObject>& root : roots) {
        const Transform* parent = root->m_transform->m_parent;
        MarkActive(*root, parent ? parent->m_owner->m_activeInHierarchy : root->m_scene != nullptr, changed);
    }
    std::vector<Component*> components;
    for (const Ref<GameObject>& object : changed) {
        components.clear();
        // Hooks may add or remove components, so the loop runs over a copy. One that is added
        // meanwhile is synchronised by AddComponent.
        for (const Ref<Component>& component : object->m_components) components.push_back(component.Get());
        for (Component* component : components) Synchronise(*component);
    }
}

void Lifecycle::RefreshActive(GameObject& root) {
    const Ref<GameObject> roots[] = {&root};
    RefreshActive(roots);
}

// Brings one component in line with its stage, its enabled flag and its object's active flag, and
// may be called at any time. Each flag is exchanged before its hook runs, so a nested call does
// not repeat the hook. If Awake deactivates the object, the nested call finds nothing to disable,
// and back here isActive is false, so OnEnable does not run.
void Lifecycle::Synchronise(Component& component) {
    const auto isActive = [&] { return component.m_stage < Stage::Dying && component.m_owner->m_activeInHierarchy; };
    if (isActive() && !std::exchange(component.m_awake, true))
        RunTimedHook(component, "Awake", [&] { component.Awake(); });
    if (!isActive()) component.StopAllRoutines();

    const bool live = isActive() && component.m_enabled;
    if (std::exchange(component.m_live, live) == live) return;
    if (live) {
        // Joining before OnEnable and leaving before OnDisable means that a hook which switches
        // the component back finds the lists matching m_live.
        HookPasses::Join(component);
        RunTimedHook(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        HookPasses::Leave(component);
        RunHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

template <class Call>
void Lifecycle::ForAwakeComponents(GameObject& object, const char* hook, const Call& call) {
    for (size_t i = 0; object.m_activeInHierarchy && i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (component.m_awake) RunHook(component, hook, [&] { call(component); });
    }
}

void Lifecycle::NotifyLayerChanged(GameObject& object) {
    ForAwakeComponents(object, "OnLayerChanged", [](Component& component) { component.OnLayerChanged(); });
}

void Lifecycle::NotifyParentChanged(GameObject& root) {
    if (!root.m_activeInHierarchy) return;
    // A hook may move or destroy objects, so the walk is finished before the first one runs.
    for (const Ref<GameObject>& object : Snapshot(root, Inactive::Skip)) {
        ForAwakeComponents(*object, "OnParentChanged", [](Component& component) { component.OnParentChanged(); });
    }
}

void Lifecycle::NotifyChildrenChanged(Transform* parent) {
    if (!parent) return;
    ForAwakeComponents(*parent->m_owner, "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
}

void Lifecycle::SendPause(bool paused) {
    for (const Ref<GameObject>& object : EveryActiveObject()) {
        ForAwakeComponents(*object, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    }
}

void Lifecycle::SendFocus(bool focused) {
    for (const Ref<GameObject>& object : EveryActiveObject()) {
        ForAwakeComponents(*object, "OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
    }
}

void Lifecycle::SendQuit() {
    for (const Ref<GameObject>& object : EveryActiveObject()) {
        ForAwakeComponents(*object, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    }
}

void Lifecycle::Doom(SceneThing& thing) {
    // The stage keeps a thing from being queued twice. A doomed thing is still below Dying, so it
    // stays active and gets its hooks until DestroyDoomed.
    if (thing.m_stage != Stage::Alive) return;
    thing.m_stage = Stage::Doomed;
    TheRemains().doomed.emplace_back(&thing);
}

void Lifecycle::DestroyDoomed() {
    std::vector<Handle<SceneThing>>& doomed = TheRemains().doomed;
    // The size is read on each turn, so what a hook dooms here is destroyed in the same call. A
    // handle is empty if its thing has gone already, as when a component was doomed and then its
    // object destroyed.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (SceneThing* thing = doomed[i].Get()) DestroyNow(*thing);
    }
    doomed.clear();
}

void Lifecycle::DestroyNow(SceneThing& thing) {
    if (thing.m_stage >= Stage::Dying) return;
    if (auto* object = Cast<GameObject>(&thing)) return DestroyObject(*object);
    DestroyComponent(static_cast<Component&>(thing));
}

void Lifecycle::Expire(SceneThing& thing) {
    thing.m_stage = Stage::Destroyed;
    thing.ExpireHandles();
}

void Lifecycle::EndComponent(Component& component) {
    if (component.m_stage >= Stage::Dying) return;
    // Dying makes Synchronise treat the component as inactive, so it stops the routines and runs
    // OnDisable if the component was live. OnDestroy comes after that.
    component.m_stage = Stage::Dying;
    Synchronise(component);
    if (component.m_awake) RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyComponent(Component& component) {
    // Holds a reference before the erase below drops the object's own.
    TheRemains().components.emplace_back(&component);
    EndComponent(component);
    Expire(component);
    GameObject& object = *component.m_owner;
    std::erase(object.m_components, &component);
    // The mask is rebuilt because bits may be shared: with masks 0101 and 0100, removing the first
    // must leave 0100, while clearing its bits would leave 0.
    object.m_hooks = 0;
    for (const Ref<Component>& other : object.m_components) object.m_hooks |= other->m_hooks;
}

void Lifecycle::DestroyObject(GameObject& root) {
    // The root is queued here to stay alive through its hooks, and again with the tree below. On
    // the second turn Sever finds no transform and returns.
    TheRemains().objects.emplace_back(&root);
    root.m_stage = Stage::Dying;
    // Disables the components across the tree before the first OnDestroy runs.
    RefreshActive(root);

    // Hooks may add to the tree or rescue a branch from it, so go on until a walk finds no hook left to run.
    const auto isUnfinished = [](const Ref<Component>& component) { return component->m_stage < Stage::Dying; };
    std::vector<Ref<GameObject>> tree;
    for (bool ranHooks = true; std::exchange(ranHooks, false);) {
        // After a round that ran hooks the tree is read afresh. The last round runs none, so its
        // snapshot is the final tree that is expired below.
        tree = Snapshot(root, Inactive::Include);
        for (const Ref<GameObject>& object : tree) {
            Transform* above = object->m_transform;
            while (above && above != root.m_transform) above = above->m_parent;
            // An earlier hook in this round may have moved the object elsewhere; a climb that
            // misses the root shows that.
            if (!above) continue;
            object->m_stage = std::max(object->m_stage, Stage::Dying);
            auto& components = object->m_components;
            for (auto next = components.begin();
                 (next = std::ranges::find_if(components, isUnfinished)) != components.end();) {
                EndComponent(**next);
                ranHooks = true;
            }
        }
    }

    for (Ref<GameObject>& object : tree) {
        // Expiry waits until all hooks have run, so that OnDestroy can still use handles to other
        // parts of the tree.
        for (const Ref<Component>& component : object->m_components) Expire(*component);
        Expire(*object);
        TheRemains().objects.push_back(std::move(object));
    }
    // Read first, as Unlink clears it.
    Transform* parent = root.m_transform->m_parent;
    Unlink(root);
    NotifyChildrenChanged(parent);
}

// Cuts the links in both directions, so that a child or component kept alive by another reference
// does not point at a freed object. A second call does nothing.
void Lifecycle::Sever(GameObject& object) {
    if (!object.m_transform) return;
    for (const Ref<GameObject>& child : object.m_transform->m_children) {
        if (child->m_transform) child->m_transform->m_parent = nullptr;
    }
    object.m_transform->m_children.clear();
    object.m_transform->m_parent = nullptr;
    for (const Ref<Component>& component : object.m_components) component->m_owner = nullptr;
    object.m_transform = nullptr;
    object.m_owner = nullptr;
    // The list is moved out first, so the object's own list is already empty when the component
    // destructors run.
    std::exchange(object.m_components, {});
}

void Lifecycle::FreeDestroyed() {
    FreeDestroyed([] { return false; });
}

// Asks timeIsUp before each item and starts on objects only when the counted components are done.
// With 5 components and 2 objects, and time for 3, it leaves 2 components and both objects and
// returns false. False can also mean that a destructor queued more.
bool Lifecycle::FreeDestroyed(const std::function<bool()>& timeIsUp) {
    Remains& remains = TheRemains();
    // What the destructors run here destroy waits for the next call, as it would have done had they run at once.
    size_t components = remains.components.size();
    size_t objects = remains.objects.size();
    for (; components > 0 && !timeIsUp(); --components) {
        // Moved out before the pop, so the destructor runs at the end of the turn, when the queue
        // is consistent and can take new entries.
        const Ref<Component> component = std::move(remains.components.front());
        remains.components.pop_front();
        component->m_owner = nullptr;
    }
    for (; components == 0 && objects > 0 && !timeIsUp(); --objects) {
        const Ref<GameObject> object = std::move(remains.objects.front());
        remains.objects.pop_front();
        Sever(*object);
    }
    return remains.components.empty() && remains.objects.empty();
}

}  // namespace engine
