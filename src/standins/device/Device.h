#pragma once

#include <cstdint>
#include <string>

namespace standins {

enum class DeviceKind {
    Pc,     // Android on a PC, with a keyboard
    Phone,  // a touch phone
};

/// Plays an Android device behind the bridge: the current activity, the build texts, the package manager, the system
/// settings, the advertising id and the developer's plug-in. It also fills in engine::SystemInfo. Other stand-ins add
/// their methods to `Bridge::CurrentActivity()` afterwards, and a test may redefine any member.
///
/// A data folder keeps the identity that its first start drew from `seed`.
void InstallDevice(DeviceKind kind = DeviceKind::Pc, std::uint64_t seed = 0);

/// The text extra of that name that the app's launch intent carries, as the test farm launches it with "agent-params".
/// Set it before the device is installed.
void SetLaunchExtra(std::string name, std::string value);

}  // namespace standins
