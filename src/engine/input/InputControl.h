#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Controls.h"
#include "engine/input/InputDevice.h"

namespace engine {

class Data;

/// One control of one kind of device, named by a path such as "Keyboard/W" or "Gamepad/leftStick/up". Buttons and
/// single axes read in x.
struct InputControl {
    DeviceKind device = DeviceKind::Other;
    std::function<Vector2()> read;

    /// Throws `ArgumentError` for an unknown path.
    static InputControl Find(std::string_view path);
    /// Fails at the path's line, with the nearest valid one.
    static InputControl FromData(const Data& path);
    static std::vector<InputControl> FromList(const Data& paths);
};

/// A key by the name that follows "Keyboard/" in a path ("G", "F1", "Space"), or none.
std::optional<Key> KeyNamed(std::string_view name);

/// The reading that lies farthest from 0, of buttons or single axes.
float ReadStrongest(std::span<const InputControl> controls);

}  // namespace engine
