/*
 * Creates and searches for objects, changes their state and hands contacts to their components.
 * Creation, activation and destruction go through Lifecycle, which keeps the tree and the active
 * flags. The searches go through WalkScenes and end when their visitor returns false. Destroy
 * without a delay only queues its target, while DestroyImmediate starts the teardown at once.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Register.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;
int g_liveObjects = 0;

}  // namespace

REGISTER(GameObject) {}

int LiveObjectCount() { return g_liveObjects; }

Ref<GameObject> Lifecycle::NewObject(std::string name, const TypeInfo& transformType) {
    Ref<GameObject> object = new GameObject;
    object->Unretain();
    ++g_liveObjects;
    object->m_name = std::move(name);
    object->m_components.reserve(4);
    // Attach refuses a transform type once m_transform is set, so this works only while it is
    // still null. It also makes the transform the first component.
    object->m_transform = static_cast<Transform*>(&Attach(*object, transformType));
    return object;
}

GameObject::~GameObject() {
    Lifecycle::Sever(*this);
    --g_liveObjects;
}

Handle<GameObject> GameObject::Create(std::string name, const Handle<Transform>& parent,
                                      const TypeInfo& transformType) {
    const Ref<GameObject> object = Lifecycle::NewObject(std::move(name), transformType);
    // Linking comes first because the active state is worked out from the parent or, for a root,
    // from having a scene. The parent hears of its new child only after the child's own creation
    // hooks have run.
    Lifecycle::Link(*object, parent.Get(), SceneForNewObjects());
    Lifecycle::RefreshActive(*object);
    Lifecycle::NotifyChildrenChanged(parent.Get());
    return object;
}

Handle<GameObject> GameObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const size_t slash = path.find('/');
    Handle<GameObject> found;
    WalkScenes(Inactive::Skip, [&](GameObject& object) {
        if (object.m_name != path.substr(0, slash) || (fromRoot && !object.m_scene)) return true;
        // For "Arm/Hand", each active object named "Arm" is tried and "Hand" is looked up beneath
        // it. If that is absent or inactive, the walk goes on to the next "Arm".
        const Handle<Transform> end =
            slash == path.npos ? object.m_transform : object.m_transform->Find(path.substr(slash + 1));
        if (end && end->Owner().m_activeInHierarchy) found = end->GetGameObject();
        return !found;
    });
    return found;
}

Handle<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Handle<GameObject> found;
    WalkScenes(Inactive::Skip, [&](GameObject& object) {
        if (object.m_tag == tag) found = &object;
        return !found;
    });
    return found;
}

std::vector<Handle<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Handle<GameObject>> found;
    WalkScenes(Inactive::Skip, [&](GameObject& object) {
        if (object.m_tag == tag) found.emplace_back(&object);
        return true;
    });
    return found;
}

std::vector<Object*> detail::FindComponents(SceneThing::Filter filter, Inactive inactive, bool firstOnly) {
    std::vector<Object*> found;
    WalkScenes(inactive, [&](GameObject& object) {
        for (const Ref<Component>& component : object.Components()) {
            if (filter(component.Get())) found.push_back(component.Get());
        }
        // The walk stops between objects, not between components, so even with firstOnly the
        // result may hold several matches from one object. The first is at the front.
        return !firstOnly || found.empty();
    });
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw RangeError("A layer is a number from 0 to 31");
    if (std::exchange(m_layer, layer) != layer) Lifecycle::NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active && !IsDestroyed()) Lifecycle::RefreshActive(*this);
}

// Only a root stores its scene, so a child has to climb to its root to learn it.
Handle<Scene> GameObject::GetScene() const { return GetTransform()->Root()->Owner().m_scene; }

Handle<Component> GameObject::AddComponent(const TypeInfo& type) {
    // Attach runs no hooks; Synchronise then runs the creation and enable hooks that are due.
    Component& component = Lifecycle::Attach(Owner(), type);
    Lifecycle::Synchronise(component);
    return &component;
}

template <class Call>
void GameObject::Notify(Hook hook, const char* name, const Call& call) {
    // The active flag and the size are read again on each turn, since a handler may deactivate the
    // object or add components.
    for (size_t i = 0; m_activeInHierarchy && i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.HasHook(hook) && component.m_awake) RunHook(component, name, [&] { call(component); });
    }
}

void GameObject::SendCollision(Hook hook, const Collision& collision) {
    Notify(hook, "OnCollision", [&](Component& component) {
        if (hook == Hook::OnCollisionEnter) component.OnCollisionEnter(collision);
        if (hook == Hook::OnCollisionStay) component.OnCollisionStay(collision);
        if (hook == Hook::OnCollisionExit) component.OnCollisionExit(collision);
    });
}

void GameObject::SendTrigger(Hook hook, const Handle<Collider>& other) {
    Notify(hook, "OnTrigger", [&](Component& component) {
        if (hook == Hook::OnTriggerEnter) component.OnTriggerEnter(other);
        if (hook == Hook::OnTriggerStay) component.OnTriggerStay(other);
        if (hook == Hook::OnTriggerExit) component.OnTriggerExit(other);
    });
}

static SceneThing* Destroyable(const Handle<SceneThing>& thing) {
    // The lifecycle code reaches parent and children through the object's transform, so the two
    // have to go together.
    if (Cast<Transform>(thing.Get())) throw ArgumentError("A transform cannot be destroyed without its object");
    return thing.Get();
}

void Destroy(const Handle<SceneThing>& thing, float delay) {
    if (!Destroyable(thing)) return;
    if (delay <= 0) return Lifecycle::Doom(*thing);
    // The object owns the waiting call even when the target is one of its components. When the
    // time comes the target is only doomed, and DestroyDoomed does the rest.
    DelayedCalls::Add(thing->GetGameObject(), {thing, [thing] { Lifecycle::Doom(*thing); }}, delay, 0);
}

void DestroyImmediate(const Handle<SceneThing>& thing) {
    if (Destroyable(thing)) Lifecycle::DestroyNow(*thing);
}

}  // namespace engine
