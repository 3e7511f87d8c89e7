/*
 * Takes a popup from being shown to being closed, through the states None, Opening, Running and
 * Over. Awake finds the parts by name, and most setters skip a part that the template lacks.
 * ShowPopup registers the popup with PopupManager and opens it. Closing records the state and the
 * action, and a later Update reports them to PopupManager once. Until then Update also handles the
 * back button and the focus, and ends in the base class's Update.
 */
#include "ui/framework/UIPopup.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIFontReplacer.h"
#include "ui/framework/UIMenu.h"
#include "ui/framework/UINotification.h"

namespace {

constexpr int kCloseButtonFocusFrame = 3;

void SetShown(const Handle<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void PlaySound(SoundEffect effect, const Component& popup) {
    if (Rozu::_Instance && Rozu::_Instance->_SoundPlayer)
        Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(effect, popup.GetTransform()->Position());
}

void ShowMenuBehind(bool shown) {
    if (const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu()) menu->GetGameObject()->SetActive(shown);
    if (const auto carousel = SharksCarouselManager::Instance()) carousel->SetCameraActive(shown);
}

}  // namespace

REGISTER(UIPopup) {
    FIELD(m_titleTextID);
    FIELD(m_showClosePopupButton);
    FIELD(m_ignoreDeviceBackButton);
    OPTIONAL_FIELD(m_showDefaultButtonForConsole);
    FIELD(m_showPopupTypeIcon);
    FIELD(m_hideLastPopup);
    FIELD(ShowFullScreen);
    MESSAGE(OnButtonClose);
    MESSAGE(Close);
}

void UIPopup::Awake() {
    if (ShowFullScreen) ShowMenuBehind(false);
    SetButtonSelectedForJoystick(nullptr);
    m_animator = GetComponentInChildren<Animator>();
    mPopupRoot = Util::FindSubObject<RectTransform>(GetGameObject(), "BasePopup");
    mPopupContent = Util::FindSubObject(GetGameObject(), "PopupContent");
    mPopupSpinner = FindInFrame("Spinner");
    SetShown(mPopupSpinner, false);
    if (const Handle<GameObject> icon = FindInFrame("Icon")) mPopupIcon = icon->GetComponent<Image>();
    SetPopupTitle(Localization::instance()->Get(m_titleTextID));
    mCloseButtonGO = FindInFrame("CloseButton");
    mPopupBgWithCloseButton = FindInFrame("Base");
    mPopupBgWithoutCloseButton = FindInFrame("Base no CloseButton");
    // Comes last, since it switches the parts found just above.
    SetShowClosePopupButton(m_showClosePopupButton);
}

// Searches below BasePopup alone. Without that root the result is null, and the callers leave the
// part out.
Handle<GameObject> UIPopup::FindInFrame(std::string_view name) const {
    return mPopupRoot ? Util::FindSubObject(mPopupRoot->GetGameObject(), name) : nullptr;
}

void UIPopup::Start() {
    if (const Handle<Button> close = mCloseButtonGO ? mCloseButtonGO->GetComponent<Button>() : nullptr) {
        close->onClick += {this, &UIPopup::OnButtonClose};
        // Where screens keep a focused control, this takes the close button out of navigation.
        // FocusToResume passes it over too, so it gets the focus just when it is selected
        // outright, as in FocusCloseButtonWhenDue.
        if (UsesFocus()) close->navigation.mode = NavigationMode::None;
    }
    // A control that is already selected keeps the focus.
    if (m_showDefaultButtonForConsole && !ButtonSelectedForJoystick()) {
        SetButtonSelectedForJoystick(m_showDefaultButtonForConsole);
    }
}

void UIPopup::ShowPopup(CloseCallback onCloseCallback) {
    UseCloseCallback = std::move(onCloseCallback);
    // A second call replaces the callback but does not register or open the popup again.
    if (m_state != EState::None) return;
    PopupManager::Instance()->OnShowPopup(this);
    Open();
}

void UIPopup::Open() {
    if (m_animator) {
        m_state = EState::Opening;
        m_animator->SetTrigger("Open");
    } else {
        // With no animator to wait for, the parts get their full size and the popup is Running
        // within this call.
        if (mPopupRoot) mPopupRoot->SetLocalScale(Vector3(1));
        if (mPopupContent) mPopupContent->GetTransform()->SetLocalScale(Vector3(1));
        m_state = EState::Running;
    }
    PlaySound(SoundEffect::sfx_GUI_popup_on, *this);
}

void UIPopup::Update() {
    if (m_state == EState::Over) {
        // The flag keeps further Updates from reporting the close again while the object still
        // exists.
        if (!std::exchange(mPopupAlreadyClosed, true)) PopupManager::Instance()->OnClosePopup(mCloseAction, this);
        return;
    }
    if (m_state == EState::Running) {
        UpdateRunning();
    } else if (m_state == EState::Opening) {
        UpdateOpening();
    }
    FocusCloseButtonWhenDue();
    UIJoystickLayer::Update();
}

// The popup counts as open once the animator reaches its idle state. Until then the back button
// does nothing, as UpdateRunning alone reads it.
void UIPopup::UpdateOpening() {
    if (!m_animator->CurrentState().IsName("AN_dailylogin_idle")) return;
    m_state = EState::Running;
    m_animator->SetEnabled(false);
}

void UIPopup::UpdateRunning() {
    if (!m_showClosePopupButton || m_ignoreDeviceBackButton || !Rozu::IsBackButtonPressed()) return;
    // A banner on show takes the press and the popup stays; the next press can close it.
    if (const Handle<UINotification> banner = PopupManager::Instance()->m_notification) {
        banner->OnNotification_Clicked();
    } else {
        Close(ECloseAction::PopupXButton);
    }
}

void UIPopup::FocusCloseButtonWhenDue() {
    // Acts in one Update: counting from 0, the first two calls reach 1 and 2 and return, the third
    // reaches 3 and goes on, and from the fourth the first test returns.
    if (mTicksCount >= kCloseButtonFocusFrame || ++mTicksCount < kCloseButtonFocusFrame) return;
    // On an Android PC the base class's Update picks the control at the first navigation key
    // instead.
    if (m_showClosePopupButton && !ButtonSelectedForJoystick() && !PlatformUtils::Instance().IsAndroidPC) {
        SetButtonSelectedForJoystick(mCloseButtonGO);
    }
}

// The manager is told on each call, even when CloseNow finds the popup not open or already
// closing.
void UIPopup::Close(ECloseAction closeAction) {
    SetButtonSelectedForJoystick(nullptr);
    CloseNow(closeAction);
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}

void UIPopup::CloseNow(ECloseAction closeAction) {
    SetButtonSelectedForJoystick(nullptr);
    // Closing is allowed during the opening animation too. A popup not yet shown, or already Over,
    // just loses the selection, so the sound and the menu's return happen once.
    if (m_state != EState::Opening && m_state != EState::Running) return;
    PlaySound(SoundEffect::sfx_GUI_popup_off, *this);
    m_state = EState::Over;
    mCloseAction = closeAction;
    if (ShowFullScreen) ShowMenuBehind(true);
}

void UIPopup::OnButtonClose() {
    // The flag is set after this test, so a press refused during an interstitial can be repeated,
    // while an accepted one counts once.
    if (PopupManager::Instance()->RewardInterstitialOpened || mButtonCloseClicked) return;
    mButtonCloseClicked = true;
    Close(ECloseAction::PopupXButton);
}

void UIPopup::SetTitle(std::string text) {
    if (const Handle<Label> title = Util::FindSubObject<Label>(GetGameObject(), "Title"))
        title->SetText(std::move(text));
}

void UIPopup::SetTitleId(std::string_view key) { SetTitle(Localization::instance()->Get(key)); }

void UIPopup::SetPopupTitle(std::string text) {
    const Handle<GameObject> title = FindInFrame("Title");
    if (!title) return;
    title->GetComponent<Label>()->SetText(std::move(text));
    title->GetOrAddComponent<UIFontReplacer>();
}

void UIPopup::SetShowClosePopupButton(bool show) {
    m_showClosePopupButton = show;
    SetShown(mCloseButtonGO, show);
    // A full-screen popup leaves both backgrounds as they are. Otherwise one of the two shows:
    // Base with the button, Base no CloseButton without it.
    if (ShowFullScreen) return;
    SetShown(mPopupBgWithCloseButton, show);
    SetShown(mPopupBgWithoutCloseButton, !show);
}

void UIPopup::SetPopupIcon(const Ref<Sprite>& sprite) {
    if (!mPopupIcon) return;
    mPopupIcon->SetSprite(sprite);
    // An empty sprite hides the icon.
    mPopupIcon->GetGameObject()->SetActive(static_cast<bool>(sprite));
}

void UIPopup::SetBasePopupInvisible() {
    if (mPopupRoot) mPopupRoot->GetGameObject()->SetActive(false);
}

void UIPopup::SetPopupSpinner(bool enabled) {
    // The spinner and the content take turns, so both must exist; otherwise the content could
    // vanish with nothing in its place.
    if (!mPopupSpinner || !mPopupContent) return;
    mPopupSpinner->SetActive(enabled);
    mPopupContent->SetActive(!enabled);
}

void UIPopup::ActivateSelectables(bool value) {
    // Collected at the first call and then reused, so controls created later are not in the list.
    // Those that have gone since are skipped below.
    if (!m_allSelectables) m_allSelectables = GetComponentsInChildren<Selectable>();
    for (const Handle<Selectable>& control : *m_allSelectables) {
        if (control) control->SetInteractable(value);
    }
}

void UIPopup::showBehindTitle(const Handle<Transform>& transform) {
    const Handle<Transform> title = Util::FindSubObjectTransform(this, "Title");
    if (!title) return;
    transform->SetParent(title->Parent());
    // Takes the title's place among its siblings. With the title at index 2 and this transform
    // added at the end, the transform becomes 2 and the title 3, drawn over it.
    transform->SetSiblingIndex(title->SiblingIndex());
}
