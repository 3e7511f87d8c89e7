#pragma once

#include <array>
#include <cstdint>

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// What kind of device the game runs on, which store it was built for, and how far the interface must keep from the
/// screen's edges. The facts are gathered on first use and then stay; resizing the window does not renew the margins.
class PlatformUtils {
public:
    /// The game's Android package.
    static std::string PackageName();
    CLASS_ENUM(StoreFlag, iOS, GooglePlay, Amazon, WebGL, FBCanvas);
    CLASS_ENUM(ConsoleFlag, Both, ConsoleOnly, NonConsoleOnly);
    /// How content states a least device tier.
    CLASS_ENUM(DeviceType, low, medium, high, ultra);

    struct PlatformFlag {
        StoreFlag EnabledPlatform() const { return m_enabledPlatform; }

        StoreFlag m_enabledPlatform = StoreFlag::iOS;
        ConsoleFlag m_consoleFlag = ConsoleFlag::Both;

        REGISTERED_STRUCT(PlatformFlag);
    };

    /// Marks content that exists on some platforms only.
    struct PlatformFlags {
        bool EnableOnAllPlatforms() const { return m_enableOnAllPlatforms; }
        const std::vector<PlatformFlag>& EnabledPlatforms() const { return m_enabledPlatforms; }

        bool m_enableOnAllPlatforms = true;
        std::vector<PlatformFlag> m_enabledPlatforms;

        REGISTERED_STRUCT(PlatformFlags);
    };

    /// Pixels: left, right, top, bottom.
    using Margins = std::array<int16_t, 4>;

    static PlatformUtils& Instance();
    void Init();

    bool IsDevelopment() const { return false; }
    const std::string& NiceDeviceName() const { return m_niceDeviceName; }
    StoreFlag CurrentPlatform() const { return m_currentPlatform; }
    /// Only the first entry for this store counts.
    bool FlagsMatchCurrentPlatform(const PlatformFlags& flags) const;
    /// Calls back at once, always with true. The id is "NotAvailable" when the device gives none.
    void ObtainAdvertisingId(Action<bool, std::string> callback) const;

    static bool HasMargins();
    static void SetHasMargins(bool hasMargins) { mHasMargins = hasMargins; }
    static Margins& GetMarginOffsets_LeftRightTopBottom();
    /// Works the margins out from the screen as it is now.
    static void SetRoundedScreenCornerFlag();
    static void LoadRemoteConfiguration(RemoteConfigManager& provider);

    bool IsConsole = false;  // a television or set-top box, played with a remote or a gamepad
    bool IsAmazonConsole = false;
    bool IsAmazonFireStick = false;
    bool IsAndroidPC = false;
    bool IsAndroidGO = false;  // short of memory
    bool mIgnoreJoystickControl = false;
    std::string mAdvertisingId = "NotAvailable";

    static inline bool hack_ignoreJoystick = false;
    // Android's build texts, in upper case.
    static inline std::string m_manufacturer;
    static inline std::string m_model;
    static inline std::string m_device;
    static inline std::string m_product;
    static inline float MIN_ASPECT_RATIO_TO_SUPPORT_ROUND_CORNERS = 1.95f;

private:
    void ReadSystemFeatures();
    void ReadBuildTexts();
    void RecognisePixelPhone();
    void RecogniseAmazonDevice();

    std::string m_niceDeviceName;
    StoreFlag m_currentPlatform = StoreFlag::GooglePlay;

    static inline bool mHasMargins = false;
    static inline std::optional<Margins> mMargins;
};
