/*
 * Runs the settings screen. Awake draws the switches from the stored values, hides the rows that
 * this device or platform cannot use, and fits the frame to what is left. A press on a switch
 * flips the stored value, redraws and saves; the other buttons open further popups. The second
 * half handles the privacy consents, which are compared before and after a popup so that just real
 * changes are saved.
 */
#include "frontend/options/Popup_Options.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/SizeFitter.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/equip/Popup_ShowControlsOrCalibration.h"
#include "frontend/options/SettingSwitch.h"
#include "frontend/popups/Popup_AgeGate_Confirm.h"
#include "frontend/popups/Popup_AgeGate_GDPR.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/widgets/RectTransformEx.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "shop/buying/BuyingProgress.h"
#include "ui/framework/PopupManager.h"

namespace BizLogic = GameProgress::BizLogic;
using Tarvo::LocalNotificationsManager;

namespace {

// The row needs all three: no Android PC, the option enabled in BizLogic, and a device quality no
// lower than the configured minimum.
bool OffersFrameRate() {
    const Tarvo::DeviceQuality least = Tarvo::ToDeviceQuality(BizLogic::m_frameRateMinDeviceType);
    return !PlatformUtils::Instance().IsAndroidPC && BizLogic::m_frameRateEnabled &&
           Tarvo::DevicePerformanceManager::Instance().DeviceQuality() >= least;
}

}  // namespace

REGISTER(Popup_Options) {
    FIELD(m_soundSwitchOn);
    FIELD(m_soundSwitchOff);
    FIELD(m_LogOutButton);
    FIELD(m_logOutBackground);
    FIELD(m_deleteAccountButton);
    FIELD(m_deleteAccountText);
    FIELD(m_deleteAccountBackground);
    FIELD(m_notificationsButton);
    FIELD(m_notificationsOn);
    FIELD(m_notificationsOff);
    FIELD(m_tiltButton);
    FIELD(m_tiltImage);
    FIELD(m_tiltText);
    FIELD(m_keySprite);
    FIELD(m_purchasesButton);
    FIELD(m_purchasesOn);
    FIELD(m_purchasesOff);
    FIELD(m_frameRateButton);
    FIELD(m_frameRateOn);
    FIELD(m_frameRateOff);
    FIELD(m_sharkInvaderButton);
    FIELD(m_restorePurchasesButton);
    MESSAGE(OnButton_SoundState);
    MESSAGE(OnButton_ConfirmPurchases);
    MESSAGE(OnButton_FrameRate);
    MESSAGE(OnButton_Notifications);
    MESSAGE(OnButton_Touch);
    MESSAGE(OnButton_Language);
    MESSAGE(OnButton_Support);
    MESSAGE(OnButton_MoreSettings);
    MESSAGE(OnButton_ReduvIvudirod);
    MESSAGE(OnButton_RestorePurchases);
    MESSAGE(OnButton_PrivacySettings);
    MESSAGE(OnButton_LogOut);
    MESSAGE(OnButton_DeleteAccount);
}

void Popup_Options::Awake() {
    UIPopup::Awake();
    SetBasePopupInvisible();
    RefreshSwitches();
    HideMissingServices();
    RefreshNotificationsSwitch();
    ShowAccountButtons();
    RefreshDeleteAccountButton();
    FitFrameToRows();
}

void Popup_Options::Start() {
    UIPopup::Start();
    m_restorePurchasesButton->SetActive(false);
    // The language popup can be opened from here, so the language may change while this screen is
    // up, and texts set from code must then be set again.
    Localization::instance()->LocalizationChanged += {this, &Popup_Options::OnLocalize};
}

void Popup_Options::OnDestroy() {
    // Undoes the subscription made in Start; otherwise a later language change would still call
    // this destroyed popup.
    Localization::instance()->LocalizationChanged -= {this, &Popup_Options::OnLocalize};
    TarvoAnalytics::ReportGameLocalization();
}

void Popup_Options::RefreshSwitches() {
    // Sound and purchases are stored in the negative, as muted and as do not ask, so both are
    // inverted for display. The frame rate flag is shown as it is.
    SettingSwitch::Show(m_soundSwitchOn, m_soundSwitchOff, !Rozu::_Instance->_SoundPlayer->IsSoundMuted());
    SettingSwitch::Show(m_purchasesOn, m_purchasesOff, !BuyingProgress::m_dontAskConfirmBuy);
    SettingSwitch::Show(m_frameRateOn, m_frameRateOff, BizLogic::m_frameRateAt60fps);
}

// Shows On just when both the app's permission and the player's own choice say yes. A granted
// permission with the choice switched off shows Off.
void Popup_Options::RefreshNotificationsSwitch() {
    const auto service = LocalNotificationsManager::Instance();
    SettingSwitch::Show(m_notificationsOn, m_notificationsOff,
                        service->HasAppNotificationsPermissionGranted() && service->NotificationEnabledByTheUser());
}

void Popup_Options::HideMissingServices() {
    m_frameRateButton->SetActive(OffersFrameRate());
    // A gamepad hides the tilt row even on a device that has an accelerometer.
    m_forceTiltDisabled = HasGamepad();
    if (m_forceTiltDisabled || !Input::HasDevice(DeviceKind::Accelerometer)) m_tiltButton->SetActive(false);

    const auto notifications = LocalNotificationsManager::Instance();
    // Needs a platform other than Android PC, support on this platform and an enabled service; one
    // no is enough to hide the row.
    m_notificationsActive = !PlatformUtils::Instance().IsAndroidPC && notifications->IsAvailableForThisPlatform() &&
                            notifications->IsEnabled();
    m_notificationsButton->SetActive(m_notificationsActive);
    // Hides the button when the event is unavailable and otherwise leaves it in the state it was
    // loaded with.
    if (!ReduvIvudirodManager::Instance()->IsAvailable()) m_sharkInvaderButton->SetActive(false);
}

void Popup_Options::FitFrameToRows() {
    // The rows have no field of their own and are reached through the tilt button's parent. This
    // works even when the tilt row itself has just been hidden.
    const Handle<GameObject> rows = m_tiltButton->GetTransform()->Parent()->GetGameObject();
    RectTransformEx::setSize(RectTransform::Require(*rows), std::nullopt, 0);
    // Lets the parent's height follow the minimum its rows ask for, in place of a fixed size.
    rows->AddComponent<SizeFitter>()->SetFit(kVertical, SizeFitter::Fit::Minimum);
    // Found by object name and used without a test, so both must exist under the rows' parent.
    for (const char* name : {"BtnOptionLanguage", "BtnOptionSupport"})
        Util::FindSubObject(rows, name)->SetActive(false);
}

void Popup_Options::OnButton_SoundState() {
    SoundPlayer& sounds = *Rozu::_Instance->_SoundPlayer;
    // The new state is stored before the redraw, because RefreshSwitches reads it back from the
    // sound player.
    sounds.SetIsSoundMuted(!sounds.IsSoundMuted());
    RefreshSwitches();
    SettingSwitch::SaveSoon();
}

void Popup_Options::OnButton_ConfirmPurchases() {
    // The flag means do not ask, so true turns the confirmation off and RefreshSwitches shows the
    // switch as Off.
    BuyingProgress::m_dontAskConfirmBuy = !BuyingProgress::m_dontAskConfirmBuy;
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::confirm_purchases, {});
    RefreshSwitches();
    Rozu::SaveGame();
}

void Popup_Options::OnButton_FrameRate() {
    BizLogic::m_frameRateAt60fps = !BizLogic::m_frameRateAt60fps;
    // Set on each press and not cleared here, so switching to 60 and back again still counts as
    // changed.
    BizLogic::m_frameRateChanged = true;
    RefreshSwitches();
    Rozu::SetFrameRate();
    SettingSwitch::SaveSoon();
}

void Popup_Options::OnButton_Notifications() {
    // The redraw is handed over as a callback, so the switch follows the outcome that the manager
    // reports and not the press itself.
    LocalNotificationsManager::Instance()->ToggleNotificationsEnabled(
        TarvoAnalytics::ELocalNotifPermissionZone::Menu_Options, {this, &Popup_Options::RefreshNotificationsSwitch});
}

void Popup_Options::OnButton_Touch() {
    const auto popup =
        PopupManager::Instance()->GetPopup<Popup_ShowControlsOrCalibration>(EPopupType::ShowControlsOrCalibration);
    // Fetched, set up and then shown, so that the popup is already in its calibration form when it
    // appears.
    popup->SetupCalibrate(/*fromOptions=*/true);
    popup->ShowPopup();
}

void Popup_Options::OnButton_Language() { PopupManager::Instance()->OpenPopup(EPopupType::LanguageSelection); }

void Popup_Options::OnButton_Support() { PopupManager::Instance()->OpenPopup(EPopupType::Options_Support); }

void Popup_Options::OnButton_MoreSettings() { PopupManager::Instance()->OpenPopup(EPopupType::Options_More_Settings); }

void Popup_Options::OnButton_ReduvIvudirod() { PopupManager::Instance()->OpenPopup(EPopupType::ReduvIvudirodConfig); }

void Popup_Options::OnButton_PrivacySettings() {
    QRV::ZQEAPI::showOnPopup("prefabs/Popup_Privacy", "FE_MAINMENU_BTN_POLICY", nullptr,
                             /*alwaysShowCloseButton=*/true);
}

namespace {

/// Saves and reports the consents when the player changed either of them on the settings popups.
void SaveChangedConsents(bool analyticsBefore, bool marketingBefore) {
    AgeGateManager& ageGate = *AgeGateManager::Instance();
    // With analytics on and marketing off before, ending at on and off again neither saves nor
    // reports; ending at on and on does both.
    if (ageGate.AnalyticsTickState == analyticsBefore && ageGate.MarketingTickState == marketingBefore) return;
    ageGate.SaveData();
    TarvoAnalytics::ReportAgeGatePopupAction(TarvoAnalytics::EAgeGateAction::answered,
                                             TarvoAnalytics::EAgeGateSource::Settings_Page);
}

}  // namespace

// Opens one of two popups for changing the consents. The summary comes up for every layout but
// NonEurope, and there too if the consent platform can show its privacy options; otherwise the
// popup with the two ticks is used. Both write the answers to AgeGateManager on closing and leave
// saving to SaveChangedConsents.
void Popup_Options::OnButton_PrivacySettingsTarvo() {
    TarvoAnalytics::ReportAgeGatePopupAction(TarvoAnalytics::EAgeGateAction::shown,
                                             TarvoAnalytics::EAgeGateSource::Settings_Page);
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // Copied as plain values, because the close callbacks overwrite the manager's states and need
    // the old ones to compare with.
    const bool analytics = ageGate.AnalyticsTickState;
    const bool marketing = ageGate.MarketingTickState;
    if (ageGate.Layout() != AgeGateManager::ELayout::NonEurope ||
        UserMessagingPlatformManager::Instance()->CanShowPrivacyPolicyOptionsButton()) {
        const Ref<Popup_AgeGate_Confirm> summary =
            PopupManager::Instance()->OpenPopup<Popup_AgeGate_Confirm>(EPopupType::AgeGate_Confirm).Get();
        summary->Setup(true);
        // The close action is ignored: however the summary is closed, its options are taken over.
        // The callback has no owner and does not use this screen, so it does not depend on the
        // screen still being open.
        summary->SetOnCloseCallback({kNoOwner, [summary, analytics, marketing](ECloseAction) {
                                         AgeGateManager::Instance()->AnalyticsTickState = summary->GetAnalyticsOpt();
                                         AgeGateManager::Instance()->MarketingTickState = summary->GetMarketingOpt();
                                         SaveChangedConsents(analytics, marketing);
                                     }});
        return;
    }
    const bool child = ageGate.IsUserAChild();
    const Ref<Popup_AgeGate_GDPR> ticks =
        PopupManager::Instance()->OpenPopup<Popup_AgeGate_GDPR>(EPopupType::AgeGate_GDPR).Get();
    ticks->Setup(child, Popup_AgeGate_GDPR::EMode::GDPR_Settings_from_Options);
    ticks->SetOnCloseCallback({kNoOwner, [ticks, child, analytics, marketing](ECloseAction action) {
                                   // The ticks count only if an adult accepts. After a cancel, or
                                   // for a child, this callback writes neither state, so unless
                                   // something else changed them the call below finds no
                                   // difference and returns.
                                   if (action == ECloseAction::AcceptButton && !child) {
                                       AgeGateManager::Instance()->AnalyticsTickState = ticks->Tick1();
                                       AgeGateManager::Instance()->MarketingTickState = ticks->Tick2();
                                   }
                                   SaveChangedConsents(analytics, marketing);
                               }});
}
