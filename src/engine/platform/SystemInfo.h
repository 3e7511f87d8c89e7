#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

enum class RuntimePlatform { Android, Ios, TvOs, Desktop };
ENUM(DeviceType, Unknown, Handheld, Console, Desktop);
ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// What the device says about itself. The stand-in device fills it in, so that a run does not depend on the machine
/// that it is played on. A figure of 0 means unknown.
struct SystemInfo {
    struct NetworkInterface {
        std::string description;
        std::string hardwareAddress;
    };

    static SystemInfo& Current();

    RuntimePlatform platform = RuntimePlatform::Android;
    DeviceType deviceType = DeviceType::Handheld;  // what every Android device reports, a PC's edition included
    std::string operatingSystem;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceUniqueIdentifier;  // stays the same for a data folder
    std::string systemLanguage = "ChineseSimplified";
    float batteryLevel = -1;  // from 0 to 1; below 0 when there is no battery to read
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<NetworkInterface> networkInterfaces;

    std::string processorType;
    int processorCount = 0;
    int processorFrequency = 0;  // megahertz
    int systemMemorySize = 0;    // megabytes

    std::string graphicsDeviceName;
    int graphicsMemorySize = 0;   // megabytes
    int graphicsShaderLevel = 0;  // ten times the shader model
};

}  // namespace engine
