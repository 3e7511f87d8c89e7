#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "standins/device/Device.h"

/// One player's way of working the game, with that device and no other.
class Hands {
public:
    CLASS_ENUM(Device, Mouse, Keyboard, Gamepad, Touch);
    enum Way { kUp, kDown, kLeft, kRight };

    explicit Hands(Device device) : m_device(device) {}

    standins::DeviceKind Hardware() const;
    /// Waits for a control of that name (see UiInput.h) and works it: by a tap, or by moving the focus there with the
    /// direction keys and confirming. Throws when the focus cannot get there.
    void Press(std::string_view name) const;
    bool MovesAFocus() const { return m_device == Device::Keyboard || m_device == Device::Gamepad; }
    void Step(Way way) const;
    /// Holds a direction as long as a person's tap lasts, so that what follows the focus while it is held moves too.
    void StepAsATap(Way way) const;
    /// Works the focused control, or else taps near the screen's left edge.
    void Confirm() const;
    /// By the back key, or else by its close button.
    void ClosePopup() const;
    /// Leaves the game from the main menu, and waits until it is quitting.
    void Quit() const;
    /// Holds the shark's heading for that long, and lets go.
    void Swim(engine::Vector2 heading, double seconds) const;

private:
    void MoveFocusTo(std::string_view name) const;

    Device m_device;
};

/// Where a player steers to eat: from the shark's mouth towards the nearest prey under water that it can bite.
engine::Vector2 HeadingToNearestPrey();
