#pragma once

#include <string>

namespace engine {

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad, Accelerometer, Other };

/// A gamepad that is pulled out reports `Removed`, then `Disconnected`.
enum class DeviceChange { Added, Removed, Disconnected, Reconnected };

/// Something that input comes from.
struct InputDevice {
    int id = 0;
    DeviceKind kind = DeviceKind::Other;
    std::string displayName;
};

}  // namespace engine
