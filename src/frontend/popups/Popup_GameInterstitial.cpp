/*
 * Runs four prompts that report the player's answer through their close action. Three of them only
 * fill in a text or picture, or just close; the rating prompt has two steps. There the first press
 * moves m_rateState from Normal to Yes or No and starts the animated change of layout, and the
 * second press closes the popup with an action that depends on that state.
 */
#include "frontend/popups/Popup_GameInterstitial.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"

namespace {

constexpr float kHalfSwitch = 0.2f;  // seconds to shrink away, and again to grow back

}  // namespace

REGISTER(Popup_GameInterstitial_RateUs) {
    FIELD(m_RateUsLayout);
    FIELD(m_RateUsYesLayout);
    FIELD(m_RateUsNoLayout);
    FIELD(m_acceptBtnLabel);
    FIELD(m_cancelBtnLabel);
    MESSAGE(OnButtonAcceptClicked);
    MESSAGE(OnButtonCancelClicked);
}

REGISTER(Popup_GameInterstitial_RateMe) {
    MESSAGE(OnButtonAcceptClicked);
    MESSAGE(OnButtonCancelClicked);
    MESSAGE(OnButtonLaterClicked);
}

REGISTER(Popup_GameInterstitial_EnableCloudSave) {
    FIELD(m_messageLabel);
    MESSAGE(OnButtonEnable);
}

REGISTER(Popup_GameInterstitial_SpecialSharkUnlocked) {
    FIELD(m_sharkSprite);
    MESSAGE(OnButtonAcceptClicked);
    MESSAGE(OnButtonCancelClicked);
}

void Popup_GameInterstitial_RateUs::Start() {
    UIPopup::Start();
    Localization& localization = *Localization::instance();
    // The event covers later language changes only, hence the direct call that follows for the
    // first texts.
    localization.LocalizationChanged += {this, &Popup_GameInterstitial_RateUs::OnLocalize};
    OnLocalize(localization);
}

void Popup_GameInterstitial_RateUs::OnDestroy() {
    // Must name the same object and method as in Start, or the localization would go on calling a
    // popup that is gone.
    Localization::instance()->LocalizationChanged -= {this, &Popup_GameInterstitial_RateUs::OnLocalize};
}

void Popup_GameInterstitial_RateUs::OnLocalize(Localization& localization) {
    // Normal and No share the plain yes and no labels; only the Yes step has its own pair.
    const bool yes = m_rateState == ERateState::Yes;
    m_acceptBtnLabel->SetText(localization.Get(yes ? "FE_RATEME_BUTTON_YES" : "IG_POPUP_QUIT_YES"));
    m_cancelBtnLabel->SetText(localization.Get(yes ? "FE_RATEME_BUTTON_LATERSHORT" : "IG_POPUP_QUIT_NO"));
}

// The state changes at once, before the animation has run, so a second press during the change
// already counts as the answer to the second step and closes the popup.
void Popup_GameInterstitial_RateUs::OnButtonAcceptClicked() {
    if (m_rateState == ERateState::Normal) {
        m_rateState = ERateState::Yes;
        StartRoutine(SwitchLayout(ERateState::Yes));
    } else {
        Close(ECloseAction::AcceptButton);
    }
    OnLocalize(*Localization::instance());
}

void Popup_GameInterstitial_RateUs::OnButtonCancelClicked() {
    if (m_rateState == ERateState::Normal) {
        m_rateState = ERateState::No;
        StartRoutine(SwitchLayout(ERateState::No));
    } else {
        // Declining means "later" in the Yes step and a real refusal in the No step.
        Close(m_rateState == ERateState::Yes ? ECloseAction::LaterButton : ECloseAction::CancelButton);
    }
    OnLocalize(*Localization::instance());
}

void Popup_GameInterstitial_RateUs::SetScale(const Handle<Transform>& root, float scale) const {
    // Content and root are scaled alike, and either may be absent.
    const Vector3 all(scale, scale, scale);
    if (mPopupContent) mPopupContent->GetTransform()->SetLocalScale(all);
    if (root) root->SetLocalScale(all);
}

// Each half lasts kHalfSwitch. With frames of 0.08 s the scale falls to 0.6, 0.2 and 0, the last
// from a time of 0.24 that the clamp caps at 1. It then grows through 0.4 and 0.8 to 1. Since time
// is advanced before the scale is set, each half ends exactly on 0 or 1.
Routine Popup_GameInterstitial_RateUs::SwitchLayout(ERateState target) {
    float time = 0;
    const Handle<Transform> root = Util::FindSubObjectTransform(mPopupRoot, "Root");
    const auto progress = [&time] { return Clamp01(time / kHalfSwitch); };
    while (time < kHalfSwitch) {
        time += Time::Delta();
        SetScale(root, 1 - progress());
        co_await NextFrame();
    }
    // The layouts are swapped while the scale is 0, so the change itself is not seen.
    m_RateUsLayout->SetActive(false);
    (target == ERateState::Yes ? m_RateUsYesLayout : m_RateUsNoLayout)->SetActive(true);
    // The first growing step happens in the same frame as the swap, so no extra frame is spent at
    // zero size.
    time = Time::Delta();
    SetScale(root, progress());
    co_await NextFrame();
    while (time < kHalfSwitch) {
        time += Time::Delta();
        SetScale(root, progress());
        co_await NextFrame();
    }
}

void Popup_GameInterstitial_EnableCloudSave::SetEnableCloudSaveMessage(std::string text) {
    m_messageLabel->SetText(std::move(text));
}

void Popup_GameInterstitial_SpecialSharkUnlocked::Setup(SharkType shark) {
    m_sharkSprite->SetOverrideSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark));
}
