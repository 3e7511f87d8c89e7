/*
 * Shows the tips popup's category tabs and its tips, and pays out the reward of a found tip. A
 * category view passes clicks to the popup and shows how many rewards wait. A tip view takes its
 * colours from its category's tab and its look from the token's state, which moves from found to
 * rewarded in Claim. Setup must come before the other calls on a tip view, since UpdateState reads
 * the token without checking it.
 */
#include "liveops/gameevents/DAZ2023TipViews.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/gameevents/Popup_DAZ_2023_Tips.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(DAZ2023TipCategoryView) {
    FIELD(m_base);
    FIELD(m_notificationGlobe);
    FIELD(m_notificationText);
    FIELD(m_tokenColorImage);
    FIELD(m_tokenColorFX);
    MESSAGE(OnButton_Category);
}

REGISTER(DAZ2023TipTokensView) {
    FIELD(m_tittle);
    FIELD(m_text);
    FIELD(m_rewardImage);
    FIELD(m_rewardText);
    FIELD(m_stateClaimButton);
    FIELD(m_stateClaimed);
    FIELD(m_claimButton);
    FIELD(m_tokenColorImage);
    FIELD(m_tokenColorFX);
    FIELD(m_gemsPicture);
    FIELD(m_coinsPicture);
    MESSAGE(OnButton_Claim);
}

namespace {

constexpr std::string_view kLockedMessage = "HALLOWEEN_TIPS_POPUP_LOCKED_MSG";

}  // namespace

// Both indices are kept for the click, when they tell the popup where to scroll.
void DAZ2023TipCategoryView::Setup(Handle<Popup_DAZ_2023_Tips> popup, int categoryIndex, int firstTokenIndex,
                                   bool isSelected) {
    mPopup = std::move(popup);
    mCategoryIndex = categoryIndex;
    mFirstTokenIndex = firstTokenIndex;
    SetSelected(isSelected);
}

void DAZ2023TipCategoryView::SetSelected(bool selected) { m_base->SetActive(selected); }

void DAZ2023TipCategoryView::SetTokensToClaimGlobe(int tokensToClaim) {
    // With nothing to claim the globe is hidden; the number is written all the same.
    m_notificationGlobe->SetActive(tokensToClaim > 0);
    m_notificationText->SetText(ToText(tokensToClaim));
}

void DAZ2023TipCategoryView::OnButton_Category() {
    if (mPopup) mPopup->SetScrollPosition(mCategoryIndex, mFirstTokenIndex);
}

void DAZ2023TipTokensView::Start() {
    // Fixed texts of the tip's two states, as the layout has them.
    if (const Handle<Label> claim = Util::FindSubObject<Label>(m_stateClaimButton, "Text")) claim->SetText("领取");
    if (const Handle<Label> claimed = Util::FindSubObject<Label>(m_stateClaimed, "TxtClaimed"))
        claimed->SetText("已领取");
}

void DAZ2023TipTokensView::Setup(Handle<Popup_DAZ_2023_Tips> popup, Ref<TipToken> token) {
    mPopup = std::move(popup);
    mToken = std::move(token);
    const Ref<Localization> texts = Localization::instance();
    m_tittle->SetText(texts->Get(mToken->titleTid));
    m_text->SetText(texts->Get(mToken->descrTid));
    // The tab must have been set up with its colours by now, since they are copied once and later
    // changes do not follow. Without a tab the tip keeps the colours of its layout.
    if (const Handle<DAZ2023TipCategoryView> tab = mPopup->CategoryView(mToken->categoryIndex)) {
        m_tokenColorImage->SetColor(tab->m_tokenColorImage->GetColor());
        const UIColorFX& from = *tab->m_tokenColorFX;
        m_tokenColorFX->SetColorMultiply(from.colorMultiply());
        m_tokenColorFX->SetColorAdd(from.colorAdd());
        m_tokenColorFX->SetAlpha(from.alpha());
        m_tokenColorFX->SetBrightness(from.brightness());
        m_tokenColorFX->SetSaturation(from.saturation());
        m_tokenColorFX->SetContrast(from.contrast());
        // The image is switched off and on after the colour and the effect values have been
        // copied, so it comes back with all of them in place.
        m_tokenColorImage->GetGameObject()->SetActive(false);
        m_tokenColorImage->GetGameObject()->SetActive(true);
    }
    // Any reward other than "Gems" is shown as coins, and Claim pays it out by the same rule. The
    // two must agree.
    m_rewardImage->SetSprite(mToken->rewardSku == "Gems" ? m_gemsPicture : m_coinsPicture);
    m_rewardText->SetText(ToText(mToken->rewardAmount));
    UpdateState();
}

// The tip's text stays hidden until the reward is taken. A tip not yet found shows its claim
// button in the disabled look, but OnButton_Claim still answers a press on it with the locked
// message.
void DAZ2023TipTokensView::UpdateState() {
    const bool rewarded = mToken->state == TipToken::EState::TokenRewarded;
    m_text->GetGameObject()->SetActive(rewarded);
    if (mToken->state == TipToken::EState::TokenNotFound) {
        m_claimButton->RenderAs_Disabled();
    } else {
        m_claimButton->RenderAs_Normal();
    }
    m_stateClaimed->SetActive(rewarded);
    m_stateClaimButton->SetActive(!rewarded);
}

void DAZ2023TipTokensView::OnButton_Claim() {
    // A press before Setup does nothing, and neither does one on a tip already rewarded, which
    // matches neither state below.
    if (!mToken) return;
    if (mToken->state == TipToken::EState::TokenFound) return Claim();
    if (mToken->state == TipToken::EState::TokenNotFound) RefuseLocked();
}

// Grants the reward, reports it under its own currency and then marks the token, so a second press
// cannot pay again.
void DAZ2023TipTokensView::Claim() {
    const bool gems = mToken->rewardSku == "Gems";
    GameProgress::ApplyRewardFromPosition(gems ? "Gems" : "Coins", mToken->rewardAmount, GetTransform()->Position(),
                                          false);
    if (gems) {
        TarvoAnalytics::ReportGemsCollected(mToken->rewardAmount, TarvoAnalytics::CURRENCY_SOURCES::daz23_mode);
    } else {
        TarvoAnalytics::ReportCoinsCollected(mToken->rewardAmount, TarvoAnalytics::CURRENCY_SOURCES::daz23_mode);
    }
    mToken->state = TipToken::EState::TokenRewarded;
    // The save comes after both the reward and the new state, so that neither is stored without
    // the other.
    Rozu::SaveGame();
    UpdateState();
    // The token no longer counts as waiting, so the popup refreshes the numbers on its tabs.
    if (mPopup) mPopup->UpdateTokensToClaimGlobe();
}

void DAZ2023TipTokensView::RefuseLocked() {
    const Handle<UIPopup> current = PopupManager::Instance()->GetCurrentPopup<UIPopup>();
    // The popup's controls are off while the notification is up, and its callback turns them on
    // again. Any change here must keep the two calls paired, or the popup stays unusable.
    if (current) current->ActivateSelectables(false);
    PopupManager::Instance()->ShowNotification(Localization::instance()->Get(kLockedMessage),
                                               {kNoOwner, [current] {
                                                    // The popup may be gone by the time this runs, so
                                                    // the captured handle is tested again.
                                                    if (current) current->ActivateSelectables(true);
                                                }});
}
