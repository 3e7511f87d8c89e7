#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/input/InputControl.h"

namespace engine {

/// A button is performed when it is pressed. A value follows its strongest binding, and a pass-through the binding that
/// changed last; both are performed on every change.
ENUM(InputActionType, Button, Value, PassThrough);

/// One source of an action: a control, or four sets of controls that make a direction of length 1 or 0.
struct InputBinding {
    struct Composite {
        std::vector<InputControl> up, down, left, right;
    };

    std::string path;    ///< or the composite's name
    std::string scheme;  ///< empty when it belongs to all
    std::optional<InputControl> control;
    Composite composite;

    Vector2 Read() const;
};

/// Narrows the bindings that count. One of no scheme is in every scheme.
struct InputFilter {
    std::optional<std::string> scheme;
    std::optional<std::vector<DeviceKind>> devices;

    bool Admits(const InputBinding& binding) const;
};

/// Something that the player can do, whatever it is bound to. While enabled it is read at the start of every frame.
/// A control that is already held when the action is enabled does not press a button.
class InputAction final : public Object {
public:
    static constexpr float kPressPoint = 0.5f;

    struct Context {
        Handle<InputAction> action;
        double startTime = 0;  ///< unscaled seconds at which it started
        double time = 0;
    };

    InputAction(std::string name, InputActionType type) : m_name(std::move(name)), m_type(type) {}

    const std::string& Name() const { return m_name; }
    const std::vector<InputBinding>& Bindings() const { return m_bindings; }
    void AddBinding(InputBinding binding);
    /// Throws `ArgumentError` for an unknown path.
    void AddBinding(std::string_view path) { AddBinding({std::string(path), "", InputControl::Find(path), {}}); }
    void SetFilter(InputFilter filter) { m_filter = std::move(filter); }

    bool Enabled() const { return m_enabled; }
    void Enable();
    /// Cancels what is under way.
    void Disable();

    /// A button or a single axis reads in x.
    Vector2 ReadValue() const { return m_value; }
    bool IsPressed() const { return m_pressed; }
    bool WasPressedThisFrame() const { return m_pressed && !m_wasPressed; }
    bool WasReleasedThisFrame() const { return !m_pressed && m_wasPressed; }
    bool WasPerformedThisFrame() const { return m_performed; }

    /// Raised after every action has been read, so that a listener sees this frame's values in all of them.
    Event<const Context&> started;
    Event<const Context&> performed;
    Event<const Context&> canceled;

    static void UpdateAll();

private:
    Vector2 ReadBindings();
    void Read();
    void Notify();

    std::string m_name;
    InputActionType m_type;
    std::vector<InputBinding> m_bindings;
    std::vector<Vector2> m_readings;  // of each binding, a frame ago
    InputFilter m_filter;

    Vector2 m_value{};
    double m_startTime = 0;
    bool m_enabled = false;
    bool m_awaitsRelease = false;
    bool m_pressed = false;
    bool m_wasPressed = false;
    bool m_performed = false;
    bool m_started = false;
};

}  // namespace engine
