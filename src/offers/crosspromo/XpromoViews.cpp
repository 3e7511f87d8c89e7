/*
 * Fills the two cells of a promotion strip, one for a day and one for a reward. A day's state is
 * worked out in Setup from the manager's last rewarded day; after that, Update rewrites just the
 * countdown text. A reward takes one of two paths by IsForZQE: own rewards get their sprites from
 * the atlas and their names from the catalogues, while sibling rewards keep the sprite they have
 * and change the text. Both paths end in ShowTick.
 */
#include "offers/crosspromo/XpromoViews.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilValues.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Atlas.h"

namespace {

constexpr float kGivenScale = 0.8f;

std::string LocalisedAmount(int amount) {
    // N0 groups the digits by the player's culture and drops decimals: 12500 reads "12,500" in
    // English.
    return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", amount);
}

bool IsCurrency(std::string_view sku) { return sku == "Coins" || sku == "Gems"; }

}  // namespace

REGISTER(XPromoDayView) {
    FIELD(m_clockLabel);
    FIELD(m_dayLabel);
    FIELD(m_tick);
    FIELD(m_bgClaimable);
    FIELD(m_bgClaimed);
    FIELD(m_bgNonClaimable);
    FIELD(m_separator);
}

REGISTER(XpromoRewardView) {
    FIELD(m_ImgReward);
    FIELD(m_txtReward);
    FIELD(m_currencyReward);
    FIELD(m_tick);
    OPTIONAL_FIELD(m_logo);
}

void XPromoDayView::Setup(int day, int currentDay, bool isLastDay) {
    const int counter = XpromoManager::Instance()->GetLastDayRewarded();
    // The counter is the last day rewarded, so with a counter of 3, days 1 to 3 are collected and
    // day 4 is not.
    m_alreadyGiven = counter >= day;
    m_dayLabel->SetText(Localization::instance()->Get("FE_POPUP_DAILYRWD_DAY", day));
    m_separator->SetActive(!isLastDay);
    const bool today = !m_alreadyGiven && day == currentDay;
    m_tick->SetActive(m_alreadyGiven);
    m_bgClaimable->SetActive(today);
    m_bgClaimed->SetActive(m_alreadyGiven);
    m_bgNonClaimable->SetActive(!m_alreadyGiven && !today);
    // The clock goes to the day right after the current one, and not before a first reward has
    // been collected: with counter 3 and current day 4, day 4 is claimable and day 5 counts down.
    const bool opensNext = !m_alreadyGiven && !today && counter > 0 && counter < day && day == currentDay + 1;
    m_clockLabel->GetGameObject()->SetActive(opensNext);
    if (opensNext) UpdateTimer();
}

void XPromoDayView::Update() {
    // Visibility of the clock was decided in Setup, so this can write the text whether or not the
    // label is shown.
    if (!m_alreadyGiven) UpdateTimer();
}

void XPromoDayView::UpdateTimer() {
    m_clockLabel->SetText(Util::TimeLeftToString2Units(XpromoManager::Instance()->GetSecondsUntilTomorrow()));
}

void XpromoRewardView::Setup(const Ref<XpromoManager::Reward>& reward, bool given) {
    m_reward = reward;
    if (reward->IsForZQE()) {
        SetupOwnReward(*reward);
    } else {
        SetupSiblingReward(*reward);
    }
    ShowTick(given);
}

void XpromoRewardView::SetupSiblingReward(const XpromoManager::Reward& reward) {
    // The amount is tested for presence, not value, so an amount of 0 is still passed to the text.
    // Rewards worded this way have no currency icon.
    const auto text = [this](std::string_view key, std::optional<int> amount = std::nullopt) {
        m_txtReward->SetText(amount ? Localization::instance()->Get(key, *amount) : Localization::instance()->Get(key));
        m_currencyReward->GetGameObject()->SetActive(false);
    };
    // Currency is recognised by sku before the type is looked at, so a sku of "Coins" or "Gems"
    // wins whatever the type says.
    if (IsCurrency(reward.rewardSku)) {
        RectTransform::Require(*m_ImgReward)->SetAnchoredPosition({0, 0});
        m_txtReward->SetText(LocalisedAmount(reward.amount));
    } else if (reward.type == "dragon") {
        text("TID_XPROMO_REWARD_DRAGON_REPTILE");
    } else if (reward.type == "pet") {
        text("TID_XPROMO_REWARD_PET_33");
    } else if (reward.type == "egg") {
        text("TID_XPROMO_REWARD_EGG_BETTER", reward.amount);
    }
}

void XpromoRewardView::SetupOwnReward(const XpromoManager::Reward& reward) {
    if (IsCurrency(reward.rewardSku)) {
        const bool gems = reward.rewardSku == "Gems";
        m_ImgReward->SetSprite(Atlas::GetCurrencyIconByAmount(reward.amount, gems ? 1 : 0));
        RectTransform::Require(*m_ImgReward)->SetAnchoredPosition({0, 0});
        m_txtReward->SetText(LocalisedAmount(reward.amount));
        m_currencyReward->SetSprite(Atlas::GetCurrencySprite(gems));
        return;
    }
    if (GameProgress::IsRewardSkuAShark(reward.rewardSku)) {
        m_sharkReward = GameProgress::GetRewardSkuShark(reward.rewardSku);
        m_ImgReward->SetSprite(Atlas::GetSharkDiscount(m_sharkReward));
        m_currencyReward->GetGameObject()->SetActive(false);
        m_txtReward->SetText(SharkStats::OfRoot()->GetStats(m_sharkReward)->LocalisedShortName());
    } else if ((m_shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(reward.rewardSku))) {
        // The condition above stores the lookup's result, so m_shopItem is null after a failed
        // search.
        m_ImgReward->SetSprite(Atlas::GetShopItem(m_shopItem));
        m_currencyReward->GetGameObject()->SetActive(false);
        m_txtReward->SetText(m_shopItem->LocalisedName());
    } else {
        Log::Error(Concat("XPromoRewardView: ShopItem ", reward.rewardSku, " doesn't exsit"));
    }
}

void XpromoRewardView::ShowTick(bool given) {
    // Uses nothing that Setup stores, so it can also be called alone to mark a cell as collected.
    m_tick->SetActive(given);
    if (given) GetTransform()->SetLocalScale(Vector3(kGivenScale));
}
