/*
 * Shows trophy rewards as tiles and lets the player open an item's details from them. Each tile is
 * bound to its reward by its own Setup; the popup's Setup then reads those rewards to draw ticks
 * and grey out what was given, so the tiles have to be bound first. The number of rewards still to
 * give steers the rest: above 0 the close button is hidden, at 0 the collect button is disabled
 * and Update passes the tip bubble along.
 */
#include "liveops/jam/Popup_TrophyRoad_DAZ.h"

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/collectables/Popup_TrophyRoad.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(Popup_TrophyRoad_DAZ::RewardView) {
    FIELD(m_rewardIcon);
    FIELD(m_rewarName);
    FIELD(m_tick);
    FIELD(m_glow);
    FIELD(m_infoButton);
    FIELD(m_tipBubble);
    FIELD(m_grayFX);
    FIELD(m_grayFX2);
    FIELD(m_collectablesAmountLabel);
}

REGISTER(Popup_TrophyRoad_DAZ) {
    FIELD(m_progresbar);
    FIELD(m_rewardsView);
    FIELD(m_garbageCollected);
    FIELD(m_buttonCollect);
    FIELD(m_trashTubeParts);
    FIELD(m_amountArrow);
    MESSAGE(ShowItemInfo);
    MESSAGE(OnButton_Collect);
    MESSAGE(OnButton_Glow);
}

namespace {

constexpr float kGivenSaturation = -1;

}  // namespace

void Popup_TrophyRoad_DAZ::RewardView::Setup(Reward& reward, int /*index*/) {
    // The tile keeps the reward's address, not a copy, so SetRewarded sees a change of mGiven made
    // after this call.
    m_reward = &reward;
    ShowGlow(false);
    m_shopItem = ShowTrophyReward(reward, *m_rewardIcon, *m_rewarName, *m_infoButton);
    m_tick->SetActive(false);
}

// A tile that has no reward yet counts as not given and just hides its tick. The grey is only ever
// put on here: a tile once greyed isn't coloured again by a later call.
void Popup_TrophyRoad_DAZ::RewardView::SetRewarded() {
    const bool given = m_reward && m_reward->mGiven;
    m_tick->SetActive(given);
    if (!given) return;
    m_grayFX->SetSaturation(kGivenSaturation);
    m_grayFX2->SetSaturation(kGivenSaturation);
}

void Popup_TrophyRoad_DAZ::RewardView::ShowGlow(bool show) { m_glow->SetActive(show); }

void Popup_TrophyRoad_DAZ::Awake() {
    UIPopup::Awake();
    if (const Handle<GameObject> gone = Util::FindSubObject(GetGameObject(), "GlowingGlowingGoneIcon"))
        gone->SetActive(false);
    for (RewardView& view : m_rewardsView)
        if (const Handle<Image> tick = view.m_tick ? view.m_tick->GetComponent<Image>() : nullptr)
            tick->SetEnabled(true);
}

void Popup_TrophyRoad_DAZ::Setup(int rewardsToGive) {
    m_rewardsToGive = rewardsToGive;
    for (RewardView& view : m_rewardsView) {
        if (rewardsToGive == 0) view.ShowGlow(false);
        view.SetRewarded();
    }
    if (rewardsToGive > 0) SetShowClosePopupButton(false);
    if (rewardsToGive == 0) m_buttonCollect->SetInteractable(false);
    if (!m_rewardsView.empty()) m_rewardsView.front().m_tipBubble->SetActive(false);
}

void Popup_TrophyRoad_DAZ::ShowItemInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_rewardsView.size())) return;
    const Ref<ShopItem>& item = m_rewardsView[index].GetShopItem();
    if (!item) return;
    const Handle<Popup_BuyItem> popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    if (!popup) return;
    popup->Setup(item, nullptr, /*fromOffers=*/true, /*buyingSkin=*/false, "");
    popup->ShowPopup();
}

void Popup_TrophyRoad_DAZ::Update() {
    UIPopup::Update();
    if (IsDestroyed() || m_rewardsToGive != 0) return;
    // Unscaled time keeps the tips moving when the game's time scale is slowed or stopped.
    m_currentTime -= Time::UnscaledDelta();
    if (m_currentTime > 0) return;
    m_currentTime = kTipSeconds;
    RotateTip();
}

void Popup_TrophyRoad_DAZ::RotateTip() {
    // An index past the tiles gives an empty handle, so a row shorter than the cycle skips those
    // bubbles and keeps the same rhythm.
    const auto bubble = [this](int index) {
        return index >= 0 && index < static_cast<int>(m_rewardsView.size()) ? m_rewardsView[index].m_tipBubble
                                                                            : Handle<GameObject>();
    };
    // From 0 the steps run: tip 1 hides bubble 0 and shows 1, tip 2 and tip 3 move it on, and the
    // fourth step hides bubble 3 and returns to 0 with nothing shown. At 10 seconds a step, the
    // cycle takes 40 seconds.
    if (++tip == kTipViews) {
        tip = 0;
        if (const Handle<GameObject> last = bubble(kTipViews - 1)) last->SetActive(false);
        return;
    }
    if (const Handle<GameObject> previous = bubble(tip - 1)) previous->SetActive(false);
    if (const Handle<GameObject> current = bubble(tip)) current->SetActive(true);
}
