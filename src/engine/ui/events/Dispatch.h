#pragma once

#include "engine/scene/GameObject.h"

/// How events find their handlers; shared by the parts of the event system.
namespace engine::Dispatch {

/// Calls `call` with each enabled `Handler` of the object.
template <class Handler, class Call>
void Send(const Handle<GameObject>& object, Call call) {
    if (!object) return;
    for (const Ref<Component>& component : std::vector(object->Components())) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsActiveAndEnabled()) Guarded("a UI event", [&] { call(*handler); });
    }
}

template <class Handler, class Test>
bool Has(const Handle<GameObject>& object, Test test) {
    bool found = false;
    Send<Handler>(object, [&](Handler& handler) { found = found || std::invoke(test, handler); });
    return found;
}

inline Handle<GameObject> ParentOf(const Handle<GameObject>& object) {
    const Handle<Transform> parent = object->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

/// The object itself or its nearest ancestor for which `test` holds.
template <class Test>
Handle<GameObject> Climb(Handle<GameObject> object, Test test) {
    while (object && !test(object)) object = ParentOf(object);
    return object;
}

template <class Handler, class Test>
Handle<GameObject> Nearest(const Handle<GameObject>& object, Test test) {
    return Climb(object, [&](const Handle<GameObject>& candidate) { return Has<Handler>(candidate, test); });
}

template <class Handler>
Handle<GameObject> Nearest(const Handle<GameObject>& object) {
    return Nearest<Handler>(object, [](const Handler&) { return true; });
}

}  // namespace engine::Dispatch
