#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

/// The hooks that are sent only to the components that override them. The first four are passes over all components.
enum class Hook : uint32_t {
    Update,
    LateUpdate,
    FixedUpdate,
    OnEndOfFrame,
    Start,
    OnTransformChanged,
    OnCollisionEnter,
    OnCollisionStay,
    OnCollisionExit,
    OnTriggerEnter,
    OnTriggerStay,
    OnTriggerExit,
};

constexpr int kPassCount = 4;

constexpr uint32_t HookBit(Hook hook) { return 1u << static_cast<uint32_t>(hook); }

namespace detail {
template <class... Args>
void InheritedFromComponent(void (Component::*)(Args...));
}

}  // namespace engine

// A hook that cannot be named here is private to a base class, which therefore overrides it.
#define ENGINE_HOOK_BIT(name) \
    (requires { ::engine::detail::InheritedFromComponent(&S::name); } ? 0u : ::engine::HookBit(::engine::Hook::name))

#define ENGINE_HOOKS_OF(Type)                                                                                        \
    []<class S>(S*) -> uint32_t {                                                                                    \
        return ENGINE_HOOK_BIT(Update) | ENGINE_HOOK_BIT(LateUpdate) | ENGINE_HOOK_BIT(FixedUpdate) |                \
               ENGINE_HOOK_BIT(OnEndOfFrame) | ENGINE_HOOK_BIT(Start) | ENGINE_HOOK_BIT(OnTransformChanged) |        \
               ENGINE_HOOK_BIT(OnCollisionEnter) | ENGINE_HOOK_BIT(OnCollisionStay) |                                \
               ENGINE_HOOK_BIT(OnCollisionExit) | ENGINE_HOOK_BIT(OnTriggerEnter) | ENGINE_HOOK_BIT(OnTriggerStay) | \
               ENGINE_HOOK_BIT(OnTriggerExit);                                                                       \
    }(static_cast<Type*>(nullptr))
