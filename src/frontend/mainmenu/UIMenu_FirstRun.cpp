/*
 * Runs the title screen: it places the shark camera, adds the regional widgets and sends the
 * buttons to their destinations. Awake prepares the scene and the texts, Start gives the play
 * button the focus, and Update watches the back key. Play is the one button that leaves the screen
 * for the game itself, by a different path for new and returning players. The other buttons open
 * popups or pages and do nothing while menu touches are blocked.
 */
#include "frontend/mainmenu/UIMenu_FirstRun.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/platform/Setting.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/identity/AutonymRewardBtn.h"
#include "regional/identity/ButtonAgeHint.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/INativeImplementation.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/menus/QRVMenu_MainPopup.h"
#include "regional/store/AppConfig.h"
#include "regional/store/SettingConfigManager.h"
#include "save/PersistenceManager.h"
#include "ui/framework/PopupManager.h"

using namespace QRV;

namespace {

constexpr Vector3 kCameraPlace{0, -6.77f, -5.66f};
constexpr float kAgeHintX = 155;

const Setting kApprovalNumber{"edition.approvalNumber", "未申请"};

}  // namespace

REGISTER(UIMenu_FirstRun) {
    FIELD(m_optionsButtonGO);
    FIELD(m_playButtonGO);
    FIELD(m_playButtonTween);
    OPTIONAL_FIELD(filingsText);
    MESSAGE(OnButton_Play);
    MESSAGE(OnButton_Options);
    MESSAGE(OnButton_CloudSave);
    MESSAGE(OnPrivacyButtonClick);
    MESSAGE(OnCustomerServiceButtonClick);
    MESSAGE(OnRecordLinkClick);
    MESSAGE(OnParentButtonClick);
}

void UIMenu_FirstRun::AwakeTarvo() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->SetShark(SharkType::reef);
    carousel->m_sharksCamTransform->SetPosition(kCameraPlace);
}

void UIMenu_FirstRun::Awake() {
    AwakeTarvo();
    AutonymRewardBtn::createOn(GetTransform(), this);
    const Handle<RectTransform> ageHint = RectTransform::Require(*ButtonAgeHint::createOn(GetTransform(), this));
    // Only the horizontal place is overridden, and the height set at creation stays.
    ageHint->SetAnchoredPosition({kAgeHintX, ageHint->AnchoredPosition().y});
    if (filingsText) ShowFilings();
}

void UIMenu_FirstRun::ShowFilings() {
    const Ref<Localization> texts = Localization::instance();
    const AppConfig& edition = AppConfig::Instance();
    // The lines are appended to the text the label already holds, so a second call would repeat
    // them. Awake calls this once.
    filingsText->SetText(Concat(filingsText->GetText(), "\n", texts->Get("QRV_HOME_APPROVAL_NUMBER"), "  ",
                                kApprovalNumber.Text(), "\n", texts->Get("QRV_HOME_VERSION_V"), "  ",
                                edition.bundleVersion));
}

void UIMenu_FirstRun::Start() {
    // With a gamepad the focus marks the button, so its own animation is put back to the start.
    if (HasGamepad()) m_playButtonTween->Rewind();
    SetButtonSelectedForJoystick(m_playButtonGO);
}

void UIMenu_FirstRun::Update() {
    UIMenu::Update();
    // An open popup keeps the back key from quitting the game underneath it.
    if (!PopupManager::Instance()->IsPopupShowing() && Rozu::IsBackButtonPressed()) IAPCNManager::Instance().QuitGame();
}

void UIMenu_FirstRun::OnButton_Play() {
    // This comes before both branches, so it also runs for a click that is then ignored.
    SettingConfigManager::Instance()->StartInit();
    if (FlowManager::isNewPlayer) {
        if (IsMenuTouchBlocked()) return;
        // The launch waits in a callback until the check lets it through. It captures nothing, so
        // it can run even if this menu has gone by then.
        QRVKidsValidate::checkAutonym([] { FireAndForget(Rozu::_FlowManager->LaunchGamePlay_FromLoadingTips()); });
    } else if (!std::exchange(m_leaving, true)) {  // a second click would load the carousel twice over
        SharksCarouselManager::Instance()->ResetSharks();
        // A click handler cannot wait for the task, so it is left to run by itself.
        FireAndForget(Rozu::_FlowManager->LaunchFrontEnd(false));
        IAPCNManager::Instance().SpreadsInquire();
    }
}

void UIMenu_FirstRun::OnButton_Options() {
    if (!IsMenuTouchBlocked()) PopupManager::Instance()->OpenPopup(EPopupType::Options);
}

void UIMenu_FirstRun::OnButton_CloudSave() {
    if (!IsMenuTouchBlocked()) Rozu::PersistenceManager()->ProccessCloudSaveButtonClicked();
}

void UIMenu_FirstRun::OnPrivacyButtonClick() {
    if (!IsMenuTouchBlocked())
        ZQEAPI::showOnPopup(TemplatePath::popupPrivacyPolicy, "FE_MAINMENU_BTN_POLICY", nullptr, true);
}

void UIMenu_FirstRun::OnCustomerServiceButtonClick() {
    if (!IsMenuTouchBlocked()) ZQEAPI::showOnPopup(TemplatePath::support, "FE_MAINMENU_BTN_SERVICE", nullptr, true);
}

void UIMenu_FirstRun::OnRecordLinkClick() {
    if (!IsMenuTouchBlocked()) QRVMenu_MainPopup::OpenRecordFilingPage();
}

void UIMenu_FirstRun::OnParentButtonClick() {
    if (!IsMenuTouchBlocked()) QRVMenu_MainPopup::OpenParentsPage();
}
