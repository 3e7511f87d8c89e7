/*
 * Turns the readings of an action's bindings into its value, its pressed state and its started,
 * performed and canceled calls. UpdateAll goes through the enabled actions twice: Read settles
 * them all first, and only then does Notify call listeners, so a listener finds the other actions
 * at this frame's state too. Enable and Disable keep the shared list that UpdateAll walks.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

/// Below the press point, so that a trembling stick does not press again and again.
constexpr float kReleasePoint = InputAction::kPressPoint * 0.75f;

std::vector<Handle<InputAction>>& EnabledActions() {
    static std::vector<Handle<InputAction>> actions;
    return actions;
}

float Digital(const std::vector<InputControl>& controls) {
    return ReadStrongest(controls) >= InputAction::kPressPoint ? 1 : 0;
}

}  // namespace

Vector2 InputBinding::Read() const {
    if (control) return control->read();
    // Opposite directions cancel out, and right with up, (1, 1), shrinks to about (0.71, 0.71), no
    // longer than a single direction.
    return Normalized(
        Vector2(Digital(composite.right) - Digital(composite.left), Digital(composite.up) - Digital(composite.down)));
}

bool InputFilter::Admits(const InputBinding& binding) const {
    if (scheme && !binding.scheme.empty() && binding.scheme != *scheme) return false;
    if (!devices) return true;
    // A composite is judged by the first control of its up direction alone, so that list must not
    // be empty, or `at` throws.
    const DeviceKind kind = binding.control ? binding.control->device : binding.composite.up.at(0).device;
    return std::ranges::find(*devices, kind) != devices->end();
}

void InputAction::AddBinding(InputBinding binding) {
    m_bindings.push_back(std::move(binding));
    m_readings.push_back(kZero2);
}

void InputAction::Enable() {
    if (std::exchange(m_enabled, true)) return;
    EnabledActions().push_back(this);
    std::ranges::fill(m_readings, kZero2);
    // A button already held at this moment has to be let go before it can count as a press.
    m_awaitsRelease = m_type == InputActionType::Button && Magnitude(ReadBindings()) >= kPressPoint;
}

void InputAction::Disable() {
    if (!std::exchange(m_enabled, false)) return;
    std::erase(EnabledActions(), Handle(this));
    m_value = kZero2;
    m_pressed = m_wasPressed = m_performed = false;
    // With the value at zero and nothing performed, this can call only `canceled`, and only if the
    // action was under way.
    Notify();
}

Vector2 InputAction::ReadBindings() {
    Vector2 strongest = kZero2;
    std::optional<Vector2> latest;
    for (size_t index = 0; index < m_bindings.size(); ++index) {
        const Vector2 reading = m_filter.Admits(m_bindings[index]) ? m_bindings[index].Read() : kZero2;
        if (SqrMagnitude(reading) > SqrMagnitude(strongest)) strongest = reading;
        if (std::exchange(m_readings[index], reading) != reading && reading != kZero2) latest = reading;
    }
    if (m_type != InputActionType::PassThrough) return strongest;
    // When no binding has just moved, the value stays with the one that moved last while that
    // still reads the same: 0.4 is kept beside another binding resting at 0.9, and 0.9 takes over
    // once the 0.4 is gone. This needs m_value to be still that of the last frame.
    const bool stillHolds = m_value != kZero2 && std::ranges::find(m_readings, m_value) != m_readings.end();
    return latest.value_or(stillHolds ? m_value : strongest);
}

void InputAction::Read() {
    const Vector2 before = std::exchange(m_value, ReadBindings());
    m_awaitsRelease = m_awaitsRelease && Magnitude(m_value) >= kReleasePoint;
    if (m_awaitsRelease) m_value = kZero2;
    // The bar is lower for an action already pressed: were the press point 0.4, it would stay
    // pressed at 0.35 and end below 0.3.
    m_wasPressed = std::exchange(m_pressed, Magnitude(m_value) >= (m_pressed ? kReleasePoint : kPressPoint));
    m_performed = m_type == InputActionType::Button ? WasPressedThisFrame() : m_value != before && m_value != kZero2;
}

void InputAction::Notify() {
    const bool isUnderWay = m_type == InputActionType::Button ? m_pressed : m_value != kZero2;
    const bool wasUnderWay = std::exchange(m_started, isUnderWay);
    if (!m_performed && isUnderWay == wasUnderWay) return;
    const double now = Time::UnscaledNow();
    // Set only at the start, so that the later calls of the same press or movement carry the same
    // start time.
    if (!wasUnderWay) m_startTime = now;
    const Context context{this, m_startTime, now};
    if (isUnderWay && !wasUnderWay) started(context);
    if (m_performed) performed(context);
    if (!isUnderWay && wasUnderWay) canceled(context);
}

void InputAction::UpdateAll() {
    // Actions that no longer exist go first, since the next loop uses the handles unchecked.
    std::erase_if(EnabledActions(), [](const Handle<InputAction>& action) { return !action; });
    for (const Handle<InputAction>& action : EnabledActions()) action->Read();
    static std::vector<Handle<InputAction>> snapshot;  // listeners may enable and disable actions
    snapshot = EnabledActions();
    for (const Handle<InputAction>& handle : snapshot) {
        // A listener may have ended an action further on, hence the lock. One that it disabled has
        // been notified by Disable, so Notify returns early here.
        if (const Ref<InputAction> action = handle.Lock()) action->Notify();
    }
}

}  // namespace engine
