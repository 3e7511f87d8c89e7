#pragma once

#include "foundation/Prelude.h"
#include "services/device/PlatformUtils.h"

/// Hides its object by the input device, the platform kind or the player's age, when made and every frame after.
class DeactivateForController : public Component {
public:
    CLASS_ENUM(DeactivateType, HideWhenJoypadIsAttached, HideWhenNoJoypadAttached, HideAlways, HideForConsoles,
               HideForNonConsoles, HideNever, HideForChildren, HideForNonChildren,
               HideWhenNoJoypadAttachedNorAndroidPC);

    DeactivateType m_deactivateType = DeactivateType::HideNever;

private:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    bool ShouldHide() const;

    REGISTERED(DeactivateForController, Component);
};

/// Hides or destroys its object by the cloud save's platform, the player's age, the game modes, the shark or the flow.
class DeactivateForX : public Component {
public:
    CLASS_ENUM(DeactivateType, HideAlways, HideIfCloudSaveDontGoViaFacebook, HideIfCloudSaveDontGoViaAppleSignIn,
               HideIfAppleSignInIsNotSopported, HideForChildren, HideIfSuperSharksNotSupported,
               HideIfSuperSharksNotReady, HideIfSuperSharksNotReadyOrUsingLabShark, HideForCloudGaming,
               HideForNonCloudGaming, HideIfSharkIsntDevada, HideIfDAZActive, HideIfDAZNotActive, HideIfPlayerIsGhost,
               HideIfPlayerIsntGhost, HideForAndroidPC, HideForNonAndroidPC, HideIsNotMainMenu, HideIs4Roviz,
               HideNoIs4Roviz, HideDAZTips);

    DeactivateType m_deactivateType = DeactivateType::HideAlways;

private:
    enum class Verdict { Keep, Hide, Destroy };

    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    Verdict Judge() const;

    REGISTERED(DeactivateForX, Component);
};

/// Hides its object on a device below the tier, each time it is enabled.
class DeviceTypeExclusive : public Component {
public:
    PlatformUtils::DeviceType m_minDeviceType = PlatformUtils::DeviceType::low;

private:
    void OnEnable() override { DisableIfRequired(); }
    void DisableIfRequired();

    REGISTERED(DeviceTypeExclusive, Component);
};

/// Hides its object on the platforms that its flags leave out, each time it is enabled.
class PlatformExclusive : public Component {
public:
    PlatformUtils::PlatformFlags platformFlags;

private:
    void OnEnable() override { DisableIfRequired(); }
    void DisableIfRequired();

    REGISTERED(PlatformExclusive, Component);
};

/// Would show its object by whether a sister game is installed; on this platform it keeps the authored state.
class InstalledAppExclusive : public Component {
public:
    std::string m_applicationURI = "com.tarvo.GulpyWorld";
    bool m_activeWhenInstalled = false;

    REGISTERED(InstalledAppExclusive, Component);
};

/// Hides its object on iOS; on this platform it keeps the authored state.
class DeactivateiOS : public Component {
    REGISTERED(DeactivateiOS, Component);
};
