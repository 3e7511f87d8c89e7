/*
 * Builds message popups, notifications, reward interstitials and dialogs for the popup manager.
 * The `showMessage` overloads form a chain, each calling a shorter one until `OpenShowMessage`
 * opens the popup, and each then adding its own part to the popup it gets back. The overloads take
 * localization keys, while `OpenShowMessage` takes finished text. Notifications, interstitials and
 * dialogs are put straight on the popup layer and are not pushed onto the stack of open popups
 * here.
 */
#include "app/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/gameevents/DAZ2023SpawnersController.h"
#include "offers/ads/VideoAdsManager.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UINotification.h"

Handle<Popup_Message> PopupManager::OpenShowMessage(std::string title, std::string message, CloseCallback onClose) {
    const Handle<Popup_Message> popup = OpenPopup<Popup_Message>(EPopupType::MessagePopup, std::move(onClose));
    popup->SetTitle(std::move(title));
    // The text goes to the label of the layout in use at this moment. A caller that switches the
    // returned popup to the shark layout has to set the message again.
    popup->SetMessage(std::move(message));
    return popup;
}

Handle<Popup_Message> PopupManager::showMessage(std::string_view titleKey, std::string_view messageKey,
                                                CloseCallback onClose, bool alwaysShowCloseButton) {
    const Ref<Localization> texts = Localization::instance();
    const Handle<Popup_Message> popup =
        OpenShowMessage(texts->Get(titleKey), texts->Get(messageKey), std::move(onClose));
    // No layout is chosen in this overload, so the popup keeps `Message_Only` and shows neither
    // accept nor cancel; the close button matters most here.
    popup->SetShowClosePopupButton(alwaysShowCloseButton);
    return popup;
}

Handle<Popup_Message> PopupManager::showMessage(std::string_view titleKey, std::string_view messageKey,
                                                std::string_view buttonKey, CloseCallback onClose,
                                                bool alwaysShowCloseButton, EMessageLayout layoutType) {
    const Handle<Popup_Message> popup = showMessage(titleKey, messageKey, std::move(onClose), alwaysShowCloseButton);
    // No click callback is given, so pressing the button closes the popup with `AcceptButton`, and
    // `onClose` learns the answer from that action.
    popup->SetButtonAccept(buttonKey);
    popup->SetLayoutType(layoutType);
    return popup;
}

Handle<Popup_Message> PopupManager::showMessage(std::string_view titleKey, std::string_view messageKey,
                                                std::string_view yesKey, std::string_view noKey, CloseCallback onClose,
                                                bool alwaysShowCloseButton) {
    const Handle<Popup_Message> popup = showMessage(titleKey, messageKey, yesKey, std::move(onClose),
                                                    alwaysShowCloseButton, EMessageLayout::Two_Buttons);
    // The accept caption was already written for both layouts, so only the second button is left
    // to fill in.
    popup->SetButtonCancel(noKey);
    return popup;
}

void PopupManager::OpenShowMessage_PlayVideoAdFailed(Action<> callback) {
    const bool brokenOff = VideoAdsManager::closeSaveVideoMid;
    const char* titleKey = brokenOff ? "QRV_MSG_VIDEO_SAVE_TITLE" : "MSG_NOVIDEO_TITLE";
    const char* messageKey = brokenOff ? "QRV_MEG_VIDEO_SAVE" : "MSG_NOVIDEO";
    // Being offline overrides the message but not the title. A video broken off without a
    // connection thus shows "QRV_MSG_VIDEO_SAVE_TITLE" above "MSG_NOVIDEO_NO_INTERNET".
    if (!Tarvo::TarvoUtilities::InternetReachable()) messageKey = "MSG_NOVIDEO_NO_INTERNET";
    const Ref<Localization> texts = Localization::instance();
    // The close action is ignored: the callback runs however the message is closed.
    OpenShowMessage(texts->Get(titleKey), texts->Get(messageKey), {this, [callback](ECloseAction) { callback(); }});
}

void PopupManager::ShowNotification(std::string message, Action<> callback) {
    // The notification is created on first use and then reused. The handle tests false again if
    // the object has been destroyed, and a new one is made.
    if (!m_notification) {
        const Handle<GameObject> source = Resources::Load<GameObject>("UIPrefabs/Notifications/Notification");
        m_notification = GUIRoot::Instance()->AddToPopupLayer(source, false)->GetComponent<UINotification>();
    }
    // Text and callback are replaced before the object is activated, so the previous message does
    // not show up again.
    m_notification->SetMessage(std::move(message), std::move(callback));
    m_notification->GetGameObject()->SetActive(true);
}

Handle<InterstitialRewards> PopupManager::OpenRewardInterstitial(std::string_view sku, int amount, Action<> callback) {
    if (!m_rewardInterstitalTemplate)
        m_rewardInterstitalTemplate = Resources::Load<GameObject>("UIPrefabs/Popups/BaseInterstitial");
    // Without a template the callback is dropped unrun, so a caller that waits for it must check
    // for null.
    if (!m_rewardInterstitalTemplate) return nullptr;
    const Handle<GameObject> object = GUIRoot::Instance()->AddToPopupLayer(m_rewardInterstitalTemplate, false);
    const Handle<InterstitialRewards> interstitial = object->GetComponent<InterstitialRewards>();
    interstitial->Setup(sku, amount, std::move(callback));
    RewardInterstitialOpened = true;
    return interstitial;
}

Handle<GameObject> PopupManager::OpenDialog(std::string_view spriteName, std::string_view titleKey,
                                            std::string_view textKey, bool isEnemy, std::string_view callbackName) {
    const Handle<GameObject> source = Resources::Load<GameObject>("UIPrefabs/Popups/Base_Dialog");
    if (!source) return nullptr;
    const Handle<DialogView> dialog = GUIRoot::Instance()->AddToPopupLayer(source, false)->GetComponent<DialogView>();
    dialog->Setup(spriteName, titleKey, textKey, isEnemy);
    // "ShowGPS" is the one name known here; with any other the dialog gets no callback and nothing
    // is logged. The controller is looked up when the callback runs, since it may not exist by
    // then.
    if (callbackName == "ShowGPS") {
        dialog->SetCallback([] {
            if (const auto spawners = DAZ2023SpawnersController::Instance()) spawners->ActivateGPS();
        });
    }
    dialog->PauseRun();
    return dialog->GetGameObject();
}
