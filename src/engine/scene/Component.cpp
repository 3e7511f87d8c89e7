/*
 * Gives objects and components their shared lookups, messages and timed work. Searches and message
 * delivery all go through one visitor, which looks at the thing's own object, then down its tree
 * or up its ancestors. Routines and delayed calls are handed to their own systems with the
 * component as owner, so that they can be stopped by owner.
 */
#include "engine/scene/Component.h"

#include "engine/async/RoutineRun.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

REGISTER(SceneThing) {}

REGISTER(Component) { FIELD_AS(m_enabled, "enabled"); }

// The other accessors go through here, so using a destroyed thing throws `NullError` with its
// class name instead of following a null owner.
GameObject& SceneThing::Owner() const {
    if (!m_owner) throw NullError("A destroyed " + std::string(GetType().name) + " was asked for its object");
    return *m_owner;
}

Handle<GameObject> SceneThing::GetGameObject() const { return &Owner(); }
Handle<Transform> SceneThing::GetTransform() const { return Owner().m_transform; }
const std::string& SceneThing::Name() const { return Owner().m_name; }
bool SceneThing::CompareTag(std::string_view tag) const { return Owner().m_tag == tag; }

// `visit` returns false to end the search, and true to go on.
template <class Visit>
void SceneThing::VisitComponents(Where where, Inactive inactive, const Visit& visit) const {
    const auto visitObject = [&](GameObject& object) {
        for (const Ref<Component>& component : object.m_components) {
            if (!visit(component.Get())) return false;
        }
        return true;
    };
    GameObject& start = Owner();
    if (where == Where::Down) {
        Lifecycle::Walk(start, inactive, visitObject);
    } else if (visitObject(start) && where == Where::Up) {
        // The starting object has been visited whether active or not. With inactive ones excluded,
        // an ancestor switched off itself is skipped, but the climb continues above it.
        for (Transform* above = start.m_transform->m_parent; above; above = above->m_parent) {
            GameObject& object = *above->m_owner;
            if ((inactive == Inactive::Include || object.m_activeSelf) && !visitObject(object)) return;
        }
    }
}

Object* SceneThing::First(Where where, Inactive inactive, Filter filter) const {
    Object* found = nullptr;
    VisitComponents(where, inactive, [&](Component* component) {
        if (filter(component)) found = component;
        return !found;
    });
    return found;
}

std::vector<Object*> SceneThing::All(Where where, Inactive inactive, Filter filter) const {
    std::vector<Object*> found;
    VisitComponents(where, inactive, [&](Component* component) {
        if (filter(component)) found.push_back(component);
        return true;
    });
    return found;
}

bool SceneThing::Deliver(Where where, std::string_view message, const Argument& argument) const {
    // Receivers are collected before any handler runs, because a handler may add or remove
    // components and so change the lists being walked.
    std::vector<std::pair<Component*, const MessageInfo*>> receivers;
    VisitComponents(where, Inactive::Include, [&](Component* component) {
        if (const MessageInfo* handler = component->GetType().FindMessage(message)) {
            receivers.emplace_back(component, handler);
        }
        return true;
    });
    for (const auto& [component, handler] : receivers) {
        if (!component->IsDestroyed()) RunHook(*component, handler->name, [&] { handler->call(*component, argument); });
    }
    // True means that a handler was found, even if its component was destroyed before its turn.
    // `BoundCalls::Deliver` relies on this to stop climbing.
    return !receivers.empty();
}

bool SceneThing::SendMessage(std::string_view message, const Argument& argument) const {
    return Deliver(Where::Here, message, argument);
}

bool SceneThing::BroadcastMessage(std::string_view message, const Argument& argument) const {
    return Deliver(Where::Down, message, argument);
}

bool SceneThing::SendMessageUpwards(std::string_view message, const Argument& argument) const {
    return Deliver(Where::Up, message, argument);
}

void Component::SetEnabled(bool enabled) {
    // Only a real change counts, and before the component is awake the flag is merely stored.
    if (std::exchange(m_enabled, enabled) != enabled && m_awake) Lifecycle::Synchronise(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A dying component, or one whose object is inactive in the hierarchy, gets a warning and a
    // null handle, so callers must expect null.
    if (m_stage >= Stage::Dying || !Owner().m_activeInHierarchy) {
        Log::Warning("A routine of " + std::string(GetType().name) + " was not started, as its object is inactive");
        return nullptr;
    }
    // Lets `StopAllRoutines` skip the search for components that never started one. It is not
    // cleared when a routine ends by itself, so it means there may be some.
    m_hasRoutines = true;
    return detail::RoutineRun::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) detail::RoutineRun::StopOwnedBy(this);
}

// The interval of 0 makes this a single call, unlike `CallRepeating`.
void Component::CallLater(Action<> call, float delay) { DelayedCalls::Add(this, std::move(call), delay, 0); }

void Component::CallRepeating(Action<> call, float delay, float interval) {
    DelayedCalls::Add(this, std::move(call), delay, interval);
}

// The pointer selects one call; null, as in `CancelCalls`, selects all of this component's calls.
void Component::CancelCall(const Action<>& call) { DelayedCalls::Cancel(this, &call); }
bool Component::IsCallPending(const Action<>& call) const { return DelayedCalls::IsPending(this, &call); }
void Component::CancelCalls() { DelayedCalls::Cancel(this, nullptr); }

}  // namespace engine
