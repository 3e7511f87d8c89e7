#pragma once

#include "engine/core/Timeline.h"
#include "engine/scene/Component.h"

namespace engine {

/// The lists of live components that want each per-frame hook, in the order in which they joined.
class HookPasses {
public:
    /// A component that still owes its start hook joins the lists after that has run.
    static void Join(Component& component);
    static void Leave(Component& component);

    static void RunStartHooks();
    /// Runs the owed start hooks, then the pass. Those who join during it wait for the next.
    static void Run(Hook pass);

private:
    template <void (Component::*Method)()>
    static void RunList(Hook pass, const char* name);
};

void LogHookFailure(const Component& component, const char* hook);

/// Runs one hook of a component; an exception ends it and is logged with the class and the object.
template <class Call>
void RunHook(const Component& component, const char* hook, const Call& call) {
    try {
        call();
    } catch (...) {
        LogHookFailure(component, hook);
    }
}

/// As `RunHook`; while the timeline records, a hook that takes half a millisecond or more is named in it by its
/// component's class.
template <class Call>
void RunTimedHook(const Component& component, const char* hook, const Call& call) {
    constexpr float kLongHook = 0.5f;  // milliseconds
    if (!Timeline::IsRecording()) return RunHook(component, hook, call);
    const Timeline::Span part(Timeline::Kind::Hooks, component.GetType().name, kLongHook);
    RunHook(component, hook, call);
}

}  // namespace engine
