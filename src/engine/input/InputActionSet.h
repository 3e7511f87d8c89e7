#pragma once

#include "engine/input/InputAction.h"

namespace engine {

/// Actions that are switched on and off together.
class InputActionMap final : public Object {
public:
    explicit InputActionMap(std::string name) : name(std::move(name)) {}

    /// Nothing for an unknown name.
    Ref<InputAction> FindAction(std::string_view action) const;
    /// Whether any of its actions is.
    bool Enabled() const;
    void Enable();
    void Disable();

    std::string name;
    std::vector<Ref<InputAction>> actions;
};

/// A way of playing, and the kinds of device that it needs.
struct InputControlScheme {
    std::string name;
    std::vector<std::string> devices;
};

/// The action maps and control schemes of one file in content/input/actions/. Each set has actions of its own, which
/// start disabled.
class InputActionSet final : public Object {
public:
    /// Throws `ContentError`.
    explicit InputActionSet(std::string name);

    const std::string& Name() const { return m_name; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return m_schemes; }
    /// -1 for an unknown name.
    int FindControlSchemeIndex(std::string_view name) const;

    /// Throws `KeyError` for an unknown name.
    Ref<InputActionMap> GetMap(std::string_view name) const;
    /// By "Action" or "Map/Action". An unknown name gives nothing, or throws `KeyError`.
    Ref<InputAction> FindAction(std::string_view name, bool throwIfNotFound = false) const;
    std::vector<Ref<InputAction>> Actions() const;
    std::vector<InputBinding> Bindings() const;

    struct FoundBinding {
        Ref<InputAction> action;
        int index;
    };
    /// The first binding of this path.
    std::optional<FoundBinding> FindBinding(std::string_view path) const;

    const InputFilter& Filter() const { return m_filter; }
    void SetFilter(InputFilter filter);
    void Enable();
    void Disable();

private:
    std::string m_name;
    std::vector<InputControlScheme> m_schemes;
    std::vector<Ref<InputActionMap>> m_maps;
    InputFilter m_filter;
};

}  // namespace engine
