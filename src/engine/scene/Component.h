#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Argument.h"
#include "engine/core/Callback.h"
#include "engine/core/Hooks.h"
#include "engine/core/Type.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Transform;
struct Collision;

enum class Inactive { Skip, Include };

/// The look-ups and messages that an object and each of its components offer alike. `T` may be a class, a base class or
/// an interface. Nothing found gives an empty handle.
class SceneThing : public Object {
public:
    /// Both throw `NullError` once the frame in which this was destroyed has ended.
    Handle<GameObject> GetGameObject() const;
    Handle<Transform> GetTransform() const;

    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    /// True from the moment at which handles to this test false.
    bool IsDestroyed() const { return m_stage == Stage::Destroyed; }

    template <class T>
    Handle<T> GetComponent() const {
        return Cast<T>(First(Where::Here, Inactive::Include, &Is<T>));
    }
    /// This object first, then its descendants in pre-order.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(First(Where::Down, inactive, &Is<T>));
    }
    /// This object first, then its ancestors.
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(First(Where::Up, inactive, &Is<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Handles<T>(All(Where::Here, Inactive::Include, &Is<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Handles<T>(All(Where::Down, inactive, &Is<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return Handles<T>(All(Where::Up, inactive, &Is<T>));
    }

    /// Calls the handler of this name on each component that has one, also on disabled and inactive ones. An exception
    /// ends only the handler that threw it. The result says whether there was a receiver.
    bool SendMessage(std::string_view message, const Argument& argument = {}) const;
    bool BroadcastMessage(std::string_view message, const Argument& argument = {}) const;
    bool SendMessageUpwards(std::string_view message, const Argument& argument = {}) const;

    using Filter = bool (*)(Object*);

    template <class T>
    static bool Is(Object* object) {
        return Cast<T>(object) != nullptr;
    }
    template <class T>
    static std::vector<Handle<T>> Handles(const std::vector<Object*>& objects) {
        std::vector<Handle<T>> handles;
        handles.reserve(objects.size());
        for (Object* object : objects) handles.emplace_back(Cast<T>(object));
        return handles;
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Lifecycle;
    friend class Transform;

    enum class Where { Here, Down, Up };
    enum class Stage : uint8_t { Alive, Doomed, Dying, Destroyed };

    GameObject& Owner() const;
    template <class Visit>
    void VisitComponents(Where where, Inactive inactive, const Visit& visit) const;
    Object* First(Where where, Inactive inactive, Filter filter) const;
    std::vector<Object*> All(Where where, Inactive inactive, Filter filter) const;
    bool Deliver(Where where, std::string_view message, const Argument& argument) const;

    GameObject* m_owner = nullptr;
    Stage m_stage = Stage::Alive;

    REGISTERED(SceneThing, Object);
};

/// One piece of an object's data and behaviour. Override the hooks that it needs; the others cost nothing. An exception
/// ends the hook that threw it and is logged. Every component class is registered (Register.h).
class Component : public SceneThing {
public:
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return m_live; }
    bool HasHook(Hook hook) const { return (m_hooks & HookBit(hook)) != 0; }

    /// Runs the routine to its first wait. On an inactive object it logs a warning and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    /// Calls after so much scaled time, also when disabled or inactive by then, until the component is destroyed.
    void CallLater(Action<> call, float delay);
    void CallRepeating(Action<> call, float delay, float interval);
    /// `call` is a pair such as `{this, &Mine::Explode}`.
    void CancelCall(const Action<>& call);
    bool IsCallPending(const Action<>& call) const;
    void CancelCalls();

protected:
    /// The creation hook: once, when the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its creation hook.
    virtual void OnDestroy() {}

    // Contacts and triggers also reach disabled components of an active object.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Handle<Collider>) {}
    virtual void OnTriggerStay(Handle<Collider>) {}
    virtual void OnTriggerExit(Handle<Collider>) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// The world pose has changed since it was last read, through this object or an ancestor. It comes in the middle of
    /// the change: only take a note, and read the pose later.
    virtual void OnTransformChanged() {}
    // These three reach the components of active objects.
    virtual void OnLayerChanged() {}
    /// This object or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, or changed its place among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class HookPasses;
    friend class Lifecycle;
    friend class Transform;

    uint32_t m_hooks = 0;
    std::array<int, kPassCount> m_passSlots{-1, -1, -1, -1};
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_hasRoutines = false;

    REGISTERED(Component, SceneThing);
};

}  // namespace engine
