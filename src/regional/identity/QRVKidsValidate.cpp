#include "regional/identity/QRVKidsValidate.h"

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/minors/KidsPolicyHolidayUtil.h"
#include "regional/identity/minors/QRVKidsRecordManager.h"
#include "regional/identity/minors/QRVKidsRewardPopup.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "ui/framework/GUIRoot.h"

namespace QRV {
namespace {

using Tarvo::TarvoUtilities::InternetReachable;

bool IsRealNameForced() { return !ChannelFeatureManager::isActive(ChannelFeature::noForceAutonym); }

/// Asks for the player's real name. Accepting runs the login again. Without a cancel button there is a close button.
void ShowGate(std::string_view cancelKey, std::string_view tipKey, Action<> onCancel) {
    const auto onClose = [onCancel](ECloseAction action) {
        if (action == ECloseAction::AcceptButton) QRVKidsValidate::Instance()->StartFlow(/*silent=*/true);
        if (action == ECloseAction::CancelButton) onCancel();
    };
    QRVKidsRewardPopup::show({.title = "QRV_KIDS_TITLE_UNNAMED",
                              .messageUp = "QRV_KID_NO_NET_C",
                              .acceptButton = "QRV_VISITORMODE_BTN2",
                              .cancelButton = cancelKey,
                              .messageDown = tipKey,
                              .titleIconType = QRVKidsRewardPopup::TitleIconType::Autonym,
                              .onClose = {kNoOwner, onClose},
                              .alwaysShowCloseButton = cancelKey.empty()});
}

}  // namespace

REGISTER(QRVKidsValidate) { FIELD(m_antiAddictionRewardList); }

Handle<GameObject> QRVKidsValidate::initPolicyObjects() {
    QRVKidsRecordManager::setupKeysIfKeysNotExist();
    KidsPolicyHolidayUtil::loadHolidyConfig();
    const Handle<GameObject> policyObject = Instantiate(Resources::Load<GameObject>("prefabs/KidsPolicyGameObject"));
    policyObject->SetName("KidsPolicyGameObject");  // the operator addresses its answers to this name
    KeepAcrossScenes(policyObject);
    s_instance = policyObject->GetComponent<QRVKidsValidate>();
    s_instance->brisakLogin = AutonymInfo::addTo(policyObject);
    return policyObject;
}

bool QRVKidsValidate::RewardEnable() { return !IsRealNameForced(); }

void QRVKidsValidate::QuitGame() { Application::Quit(); }

void QRVKidsValidate::StartFlow(bool silent) {
    if (InternetReachable() && ServerTimeManager::Instance()->isReady) return startLoginFlow(silent);
    showPopupInternetNotReachable({this, [this, silent] { StartFlow(silent); }});
}

void QRVKidsValidate::startLoginFlow(bool silent) {
    if (!InternetReachable()) return showPopupInternetNotReachable({this, [this, silent] { startLoginFlow(silent); }});
    GUIRoot::Instance()->SetSpinner(true);
    brisakLogin->login({this, [this, silent] { done(silent); }}, silent);
}

void QRVKidsValidate::done(bool silent) {
    GUIRoot::Instance()->SetSpinner(false);
    if (isRealNamed()) {
        brisakGuest.onAutonym();
    } else if (Channel::type() == ChannelType::huawei) {
        Rozu::_Instance->StartGame();
    } else if (IsRealNameForced()) {
        startLoginFlow(silent);
    }
}

void QRVKidsValidate::showPopupInternetNotReachable(Action<> retry) {
    static constexpr std::string_view kTitle = "FE_RECHARGE_PACKAGE_NONETWORK_TITLE";
    static constexpr std::string_view kRetry = "MSG_ERROR_LOAD_RETRY";
    static constexpr std::string_view kQuit = "IG_POPUP_QUIT";
    const auto onClose = [retry](ECloseAction action) {
        QRVTracking& tracking = *QRVTracking::Instance();
        if (action == ECloseAction::AcceptButton) {
            tracking.kitOfflineRetry();
            return retry();
        }
        tracking.kitOfflineExit();
        tracking.authFail("exit");
        Rozu::quitGame();
    };

    const std::string message(TextKey::noNetKid());
    if (IsRealNameForced()) {
        QRVPopupMessage::show(kTitle, message, QRVPopupMessage::ContentIconType::Interrupt, kRetry, kQuit,
                              QRVPopupMessage::TitleIconType::NetNotReachable, /*alwaysShowCloseButton=*/false,
                              {kNoOwner, onClose});
    } else {
        QRVKidsRewardPopup::show({.title = kTitle,
                                  .messageUp = message,
                                  .acceptButton = kRetry,
                                  .cancelButton = kQuit,
                                  .titleIconType = QRVKidsRewardPopup::TitleIconType::NetNotReachable,
                                  .onClose = {kNoOwner, onClose}});
    }
}

void QRVKidsValidate::checkAutonym(Action<> goContinue) {
    if (DisableOrAutonym()) return goContinue();
    if (s_instance->brisakGuest.IsTimeOver() || BrisakGuest::DisableGuest())
        return ShowGate("", "QRV_VISITORMODE_TIP2", nullptr);
    const auto playAsGuest = [goContinue] {
        s_instance->brisakGuest.onButtonClick();
        goContinue();
    };
    ShowGate("QRV_VISITORMODE_BTN1", "QRV_VISITORMODE_TIP1", {kNoOwner, playAsGuest});
}

bool QRVKidsValidate::checkGuestTimeOver() {
    if (DisableOrAutonym() || !s_instance->brisakGuest.IsTimeOver()) return false;
    ShowGate("IG_POPUP_QUIT_TITLE", "QRV_VISITORMODE_TIP2", &Rozu::quitGame);
    return true;
}

}  // namespace QRV
