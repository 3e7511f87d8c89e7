/*
 * Deactivates or destroys game objects that do not suit the platform, the device, the player or
 * the state of the game. DeactivateForController and DeactivateForX judge one authored condition
 * in Awake and again in Update, while DeviceTypeExclusive and PlatformExclusive judge when
 * enabled. Nothing here sets an object active again, so a condition that later lapses does not
 * bring its object back.
 */
#include "services/platform/PlatformExclusive.h"

#include "analytics/consent/AgeGateManager.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "foundation/build/BuildPlatform.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "run/input/InputManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"
#include "services/social/SocialPlatform.h"

REGISTER(DeactivateForController) { FIELD(m_deactivateType); }
REGISTER(DeactivateForX) { FIELD(m_deactivateType); }
REGISTER(DeviceTypeExclusive) { FIELD(m_minDeviceType); }
REGISTER(PlatformExclusive) { FIELD(platformFlags); }
REGISTER(InstalledAppExclusive) {
    FIELD(m_applicationURI);
    FIELD(m_activeWhenInstalled);
}
REGISTER(DeactivateiOS) {}

namespace {

// A missing input manager counts as no joypad, so until one exists HideWhenNoJoypadAttached hides
// its object.
bool HasJoypad() {
    const Handle<InputManager> input = InputManager::Instance();
    return input && input->HasJoypadConnected();
}

bool IsChild() { return AgeGateManager::Instance()->IsUserAChild(); }

SharkType CurrentShark() { return SharkStats::OfRoot()->currentShark; }

ESocialPlatform CloudSavePlatform() { return SocialPlatform::InstanceForCloudSave()->mSocialPlatform; }

}  // namespace

void DeactivateForController::Apply() {
    if (ShouldHide()) GetGameObject()->SetActive(false);
}

bool DeactivateForController::ShouldHide() const {
    const PlatformUtils& platform = PlatformUtils::Instance();
    switch (m_deactivateType) {
        using enum DeactivateType;
        case HideWhenJoypadIsAttached: return HasJoypad();
        case HideWhenNoJoypadAttached: return !HasJoypad();
        case HideAlways: return true;
        case HideForConsoles: return platform.IsConsole;
        case HideForNonConsoles: return !platform.IsConsole;
        case HideNever: return false;
        case HideForChildren: return IsChild();
        case HideForNonChildren: return !IsChild();
        // Both must be lacking: a connected joypad or an Android PC is enough to keep the object.
        case HideWhenNoJoypadAttachedNorAndroidPC: return !HasJoypad() && !platform.IsAndroidPC;
    }
    return false;
}

// A hidden object can still be activated by other code, whereas a destroyed one is gone for good,
// so the two verdicts are not interchangeable.
void DeactivateForX::Apply() {
    switch (Judge()) {
        case Verdict::Keep: break;
        case Verdict::Hide: GetGameObject()->SetActive(false); break;
        case Verdict::Destroy: Destroy(GetGameObject()); break;
    }
}

// Only judges and leaves the effect to Apply. The type names do not tell the verdict: the devada,
// DAZ, ghost and main menu types begin with "Hide" yet destroy the object when their condition
// holds.
DeactivateForX::Verdict DeactivateForX::Judge() const {
    using enum Verdict;
    const auto hideIf = [](bool condition) { return condition ? Hide : Keep; };
    const auto destroyIf = [](bool condition) { return condition ? Destroy : Keep; };
    // Fetched whatever the type, but dereferenced only in the two super shark cases that read it.
    const auto superSharks = ReduvIvudirodManager::Instance();
    switch (m_deactivateType) {
        using enum DeactivateType;
        // These types need no condition, so the object goes at its first Awake. HideAlways is also
        // the member's default, so a component whose type was not authored hides its object.
        case HideAlways:
        case HideIfAppleSignInIsNotSopported:
        case HideIfSuperSharksNotReady:
        case HideForNonCloudGaming: return Hide;
        case HideIfCloudSaveDontGoViaFacebook: return hideIf(CloudSavePlatform() != ESocialPlatform::Facebook);
        case HideIfCloudSaveDontGoViaAppleSignIn: return hideIf(CloudSavePlatform() != ESocialPlatform::AppleSignIn);
        case HideForChildren: return hideIf(IsChild());
        case HideIfSuperSharksNotSupported: return hideIf(!superSharks->mEnabledInSettings);
        case HideIfSuperSharksNotReadyOrUsingLabShark:
            // The object stays only when the mode is available and the current shark is a basic
            // one; failing either hides it.
            return hideIf(!superSharks->IsAvailable() || !SharkStats::IsBasicShark(CurrentShark()));
        case HideIfSharkIsntDevada: return destroyIf(CurrentShark() != SharkType::devada);
        case HideIfDAZActive: return destroyIf(GameEventsManagersController::Instance()->IsDAZ());
        case HideIfDAZNotActive: return destroyIf(!GameEventsManagersController::Instance()->IsDAZ());
        case HideIfPlayerIsGhost: return destroyIf(CurrentShark() == SharkType::ghost);
        case HideIfPlayerIsntGhost: return destroyIf(CurrentShark() != SharkType::ghost);
        case HideForAndroidPC: return hideIf(PlatformUtils::Instance().IsAndroidPC);
        case HideForNonAndroidPC: return hideIf(!PlatformUtils::Instance().IsAndroidPC);
        case HideIsNotMainMenu:
            // A missing flow manager counts as being outside the main menu, so the object is
            // destroyed in that case too.
            return destroyIf(!Rozu::_FlowManager || Rozu::_FlowManager->State != FlowManager::EState::InFrontEnd);
        default: return Keep;  // not a cloud-gaming build, and the rest do nothing
    }
}

void DeviceTypeExclusive::DisableIfRequired() {
    // Strictly below the tier: a device of exactly the minimum quality keeps the object.
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::ToDeviceQuality(m_minDeviceType)) {
        GetGameObject()->SetActive(false);
    }
}

void PlatformExclusive::DisableIfRequired() {
    if (!PlatformUtils::Instance().FlagsMatchCurrentPlatform(platformFlags)) GetGameObject()->SetActive(false);
}
