/*
 * Works out what each tile of the daily reward shows and runs the advert button that can double
 * it. The look follows the same choice as the giving of the reward: the sku while it can still be
 * given, otherwise the currency. The advert offer is settled by Setup, then polled through Update,
 * whose answer the caller passes to EnableDailyRewardAdButton; that call changes the rendered
 * state which Update reads on the next frame. The internet answer is cached between polls.
 */
#include "liveops/rewards/DailyRewardTiles.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "liveops/rewards/DailyReward.h"
#include "offers/ads/VideoAdsManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

constexpr float kInternetRecheckSeconds = 5;
constexpr std::string_view kShinyState = "AN_ButtonShinyFx";

/// The sku cannot be given any more: an item the shop lacks or the player carries to the full, or anything owned.
bool SkuIsSpent(const std::string& sku) {
    // A day without a sku counts as spent, which makes the tile show its currency.
    if (sku.empty()) return true;
    if (GameProgress::IsRewardSkuAnItem(sku)) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(sku);
        return !item || Rozu::_Instance->_InventoryManager->GetItemQuantity(sku) >= item->MaxCarryable();
    }
    return GameProgress::OwnsReward(sku);
}

}  // namespace

DailyRewardLook LookOfDailyReward(DailyReward& reward, int& coinsIndex, int& gemsIndex) {
    // A sku already given this cycle stays on its tile although the player now owns it;
    // skuRewarded overrides the ownership test for that.
    const std::string shown = reward.skuRewarded || !SkuIsSpent(reward.sku) ? reward.sku : reward.type;
    // Cleared before the early returns below, so shark and item tiles cannot be doubled; only the
    // currency path sets it again.
    reward.x2Available = false;
    if (const SharkType shark = SharkStats::ParseSharkType(shown); SharkStats::IsPlayable(shark)) {
        return {MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark),
                SharkStats::OfRoot()->GetStats(shark)->LocalisedShortName()};
    }
    if (GameProgress::IsRewardSkuAnItem(shown)) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(shown);
        return {Atlas::GetShopItem(shown), item ? item->LocalisedName() : std::string()};
    }
    // Everything but "Gems" that gets this far is drawn as coins.
    const bool gems = shown == "Gems";
    DailyRewardLook look;
    look.isGems = gems;
    if (gems) {
        // The counter moves only for tiles without their own icon, so a day with one does not use
        // up a chest in the sequence.
        look.icon = reward.currencyIconName.empty() ? Atlas::GetChestOfGems(gemsIndex++)
                                                    : Atlas::GetChestOfGems(reward.currencyIconName);
    } else {
        look.icon = reward.currencyIconName.empty() ? Atlas::GetChestOfCoins(coinsIndex++)
                                                    : Atlas::GetChestOfCoins(reward.currencyIconName);
    }
    // Grouped by the player's culture and without decimals, so 1500 reads "1,500" in English.
    look.text = Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", reward.amount);
    reward.x2Available = true;
    return look;
}

DailyRewardAdOffer::Result DailyRewardAdOffer::Setup(const Handle<GameObject>& adButton,
                                                     const Handle<GameObject>& x2Label) {
    // The order of the tests matters: an ads-free player gets the x2 label even on a platform
    // without video adverts, and the internet is asked only when an advert could be shown.
    if (GameProgress::BizLogic::IsAdsFree()) {
        if (x2Label) x2Label->SetActive(true);
        adButton->SetActive(false);
        return Result::UserOwnsAdsFree;
    }
    if (!VideoAdsManager::Instance()->IsAvailableForThisPlatform()) {
        adButton->SetActive(false);
        return Result::NoVideoAdsSupported;
    }
    if (InternetReachable()) return Result::VideoAdIgnored;
    // The button is blocked but stays visible, because Update ignores a hidden one and could not
    // turn it on again when the connection returns.
    if (const auto button = adButton->GetComponent<Button>()) button->SetInteractable(false);
    return Result::NoInternetReady;
}

// Gives an answer only when the button has to change. While offline it returns false until the
// button is rendered as disabled, then nothing; once online again it returns true until it is
// rendered as normal.
std::optional<bool> DailyRewardAdOffer::Update(const Handle<ButtonAddOns>& adButton, Result& result) {
    if (!adButton || !adButton->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    if (!InternetReachable()) {
        result = Result::NoInternetReady;
        if (adButton->RenderedAs() == ButtonAddOns::ERenderedAs::Disabled) return std::nullopt;
        return false;
    }
    if (adButton->RenderedAs() == ButtonAddOns::ERenderedAs::Normal) return std::nullopt;
    return true;
}

void DailyRewardAdOffer::Show(Action<const AdResult&> onResult) {
    GUIRoot::Instance()->SetSpinner(true);
    VideoAdsManager::Instance()->ShowAd(AdLocationName::DailyReward, std::move(onResult));
}

bool DailyRewardAdOffer::InternetReachable() {
    const double now = Time::UnscaledNow();
    // The starting value of -1 makes the first call ask at once. After asking at second 10, a call
    // at 12 reuses the answer and one at 15 asks again, so a lost connection can go unnoticed for
    // up to five seconds.
    if (m_lastAsked < 0 || now - m_lastAsked >= kInternetRecheckSeconds) {
        m_lastAsked = now;
        m_reachable = MyUtils::internetReachability() != NetworkReachability::NotReachable;
    }
    return m_reachable;
}

// The pulse and the animator are optional, but the button itself must exist. Both branches set the
// rendered state, on which Update relies to stop repeating its answer.
void EnableDailyRewardAdButton(const Handle<ButtonAddOns>& adButton, const Handle<TweenAnimation>& pulse, bool enable) {
    const Handle<Animator> animator = adButton->GetComponent<Animator>();
    adButton->GetButton()->SetInteractable(enable);
    if (enable) {
        if (pulse) pulse->Play();
        adButton->RenderAs_Normal();
        if (animator) {
            // Enabled before Play, because the other branch leaves the animator switched off.
            animator->SetEnabled(true);
            animator->Play(kShinyState);
        }
    } else {
        if (pulse) {
            pulse->Pause();
            // Rewinding after the pause keeps a disabled button from staying frozen in the middle
            // of a pulse.
            pulse->Rewind();
        }
        adButton->RenderAs_Disabled();
        if (animator) {
            animator->Restart();
            animator->SetEnabled(false);
        }
    }
}

void FocusDailyRewardButton(const Handle<GameObject>& button) {
    // Does nothing for other kinds of control or a missing button, so callers need not test for
    // either.
    if (!IsFocusPlay() || !button) return;
    if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(button);
}
