#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Toggle;

/// Of its child toggles and those that name it, one is on at a time. A click cannot switch that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    std::vector<Handle<Toggle>> m_members;

    REGISTERED(ToggleGroup, Component);
};

/// A switch. It shows one object while it is on and, if it has one, another while it is off.
class Toggle : public Selectable, public ClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    /// Raises `onValueChanged` at once, if the value changes.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnSilently(bool isOn) { Set(isOn, false); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(bool isOn, bool notify);
    void Flip();
    void JoinGroup();
    void ShowValue();

    bool m_isOn = false;
    Handle<GameObject> m_whenOn;
    Handle<GameObject> m_whenOff;
    Handle<ToggleGroup> m_group;

    REGISTERED(Toggle, Selectable);
};

}  // namespace engine
