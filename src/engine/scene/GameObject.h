#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A named thing in a scene: a transform and a list of components.
class GameObject final : public SceneThing {
public:
    ~GameObject() override;

    /// A new, active object under `parent`, or at the root of the active scene. `T` is its kind of transform.
    template <class T = Transform>
    static Handle<GameObject> Create(std::string name, const Handle<Transform>& parent = nullptr) {
        return Create(std::move(name), parent, T::StaticType());
    }
    static Handle<GameObject> Create(std::string name, const Handle<Transform>& parent, const TypeInfo& transformType);

    /// The first active object of this name, or at the end of this path. A leading '/' starts at a scene's root.
    static Handle<GameObject> Find(std::string_view nameOrPath);
    static Handle<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Handle<GameObject>> FindAllWithTag(std::string_view tag);

    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    /// 0 to 31; the children keep theirs.
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    /// Active, under active ancestors, in a scene.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Empty for a template.
    Handle<Scene> GetScene() const;

    /// On an active object the creation and enable hooks run before this returns.
    template <class T>
    Handle<T> AddComponent() {
        static_assert(Registered<T>, "a component class ends with REGISTERED(Class, Base)");
        return static_cast<T*>(AddComponent(T::StaticType()).Get());
    }
    Handle<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Handle<T> GetOrAddComponent() {
        Handle<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// In order; the transform is first.
    const std::vector<Ref<Component>>& Components() const { return m_components; }

    /// Whether any component overrides this hook.
    bool HasHook(Hook hook) const { return (m_hooks & HookBit(hook)) != 0; }
    /// The physics module delivers its hooks through these.
    void SendCollision(Hook hook, const Collision& collision);
    void SendTrigger(Hook hook, const Handle<Collider>& other);

private:
    friend class Component;
    friend class Lifecycle;
    friend class SceneThing;
    friend class Transform;

    GameObject() { m_owner = this; }

    template <class Call>
    void Notify(Hook hook, const char* name, const Call& call);

    std::string m_name;
    std::string m_tag = "Untagged";
    std::vector<Ref<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;  // set on roots only
    uint32_t m_hooks = 0;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;

    REGISTERED(GameObject, SceneThing);
};

/// Where a copy goes. Without a position or rotation it keeps the source's local one.
struct Placement {
    Handle<Transform> parent = nullptr;
    std::optional<Vector3> position = std::nullopt;  // in the world
    std::optional<Quaternion> rotation = std::nullopt;
    bool keepWorldPose = false;
};

namespace detail {
Object* Clone(const SceneThing& source, const Placement& placement);
std::vector<Object*> FindComponents(SceneThing::Filter filter, Inactive inactive, bool firstOnly);
}  // namespace detail

/// Copies a template or a live object, with its children and the current values of all registered fields. Given a
/// component, it copies the whole object and returns that component's copy. The copy's creation and enable hooks have
/// run when this returns.
template <class T>
Handle<T> Instantiate(const Handle<T>& source, const Placement& placement = {}) {
    return static_cast<T*>(detail::Clone(*source, placement));
}

template <class T, class Parent>
Handle<T> Instantiate(const Handle<T>& source, const Handle<Parent>& parent, bool keepWorldPose = false) {
    return Instantiate(source, Placement{.parent = parent, .keepWorldPose = keepWorldPose});
}

template <class T>
Handle<T> Instantiate(const Handle<T>& source, const Vector3& position, const Quaternion& rotation,
                      const Handle<Transform>& parent = nullptr) {
    return Instantiate(source, Placement{parent, position, rotation});
}

/// Destroys an object with its children, or one component, at the end of the frame or after `delay` scaled seconds.
/// Harmless when repeated and for an empty handle.
void Destroy(const Handle<SceneThing>& thing, float delay = 0);
void DestroyImmediate(const Handle<SceneThing>& thing);

/// Lets the tree that holds `thing` outlive every scene load.
void KeepAcrossScenes(const Handle<SceneThing>& thing);

/// Searches every scene, in the order of loading and then in pre-order.
template <class T>
Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<Object*> found = detail::FindComponents(&SceneThing::Is<T>, inactive, true);
    return found.empty() ? nullptr : Cast<T>(found.front());
}

template <class T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return SceneThing::Handles<T>(detail::FindComponents(&SceneThing::Is<T>, inactive, false));
}

/// How many objects exist, templates included.
int LiveObjectCount();

}  // namespace engine
