/*
 * Trades a shop item of this game for the installation of a sibling game, and reminds the player
 * of the deal from time to time. The constructor builds the promotions, remote configuration sets
 * whether and how often each may appear, and Load restores what the player has received and seen.
 * Promotions are looked up by the name of their reward item. TryAwardCrossPromo serves a request
 * for one item, while the reminder path picks the first promotion that is due; both report the
 * view to analytics.
 */
#include "offers/crosspromo/GameCrossPromoManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/ZQ.h"
#include "services/device/PlatformUtils.h"
#include "shop/catalog/ShopManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/PopupManager.h"

namespace {

const Setting kDragonPackage{"crossPromo.dragonPackage", "com.example.siblingdragon"};
const Setting kAttributionLinks{"crossPromo.attributionLinks", "http://127.0.0.1/links"};
const Setting kDragonSecret{"crossPromo.dragonSecret", "k3o8h9j4q6t2a5w1m2c3q5f3p2u7i8g1"};

// These suffixes follow the promotion's enum name to form the save keys, so changing a suffix or
// an enum name cuts players off from the progress already stored.
constexpr const char* kSaveAwarded = ".UserHasBeenAwarded";
constexpr const char* kSaveReminders = ".NumPopupRemindersShown";
constexpr const char* kSaveNextReminder = ".PopupAvailableFileTimeUtc";
/// Ticks from 0001-01-01 to 1601-01-01, where the file-time count of the save begins.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
constexpr int kDefaultCooldownHours = 24;

Ref<CrossPromo> MakeSiblingDragonPromotion() {
    const auto promo = New<CrossPromo>();
    promo->name = ECrossPromo::SiblingDragon;
    promo->shopItemToReward = "Baby Dragon";
    promo->mTID_InstallTargetGame_Button = "FE_DRAGON_PROMPT_BUTTON_PLAY";
    promo->mTID_UnlockedTargetGame_Title = "FE_BABY_DRAGON_UNLOCKED";
    promo->mTID_UnlockedTargetGame_Descr = "FE_BABY_DRAGON_UNLOCKED_DESC";
    promo->mTID_UnlockedTargetGame_Refered = "FE_BABY_DRAGON_UNLOCKED_REFERED_UNLOCK";
    // Set before the link below, which reads the id back as its last path segment.
    promo->mTargetAppId = kDragonPackage.Text();
    promo->mTargetAppMarketUrl =
        Concat(kAttributionLinks.Text(), "/", promo->mTargetAppId, "?pid=cp_crosspromo&c=zqe&af_sub1=babydragon");
    promo->mTargetAppSecret = kDragonSecret.Text();
    return promo;
}

void ReportPromotion(CrossPromo& promo, TarvoAnalytics::EGamePromoAction action, std::string_view context) {
    // The last argument is the inverse of the installation check: "True" goes out while the target
    // game is not installed.
    TarvoAnalytics::ReportGameCrossPromoAction(promo.name, action, {}, context,
                                               promo.IsTargetGameInstalled() ? "False" : "True");
}

}  // namespace

GameCrossPromoManager::GameCrossPromoManager() {
    const PlatformUtils& platform = PlatformUtils::Instance();
    // On consoles and Android PCs the list stays empty, so lookups return null and no reminder
    // ever comes due.
    if (!platform.IsConsole && !platform.IsAndroidPC) mCrossPromos.push_back(MakeSiblingDragonPromotion());
}

bool GameCrossPromoManager::IsGivenShopItemUsedForCrossPromo(std::string_view shopItemName) {
    // Asks the list of names, not the promotions, so the answer does not depend on whether a
    // promotion was built or is enabled.
    return std::ranges::find(mShopItemsNames, shopItemName) != mShopItemsNames.end();
}

Ref<CrossPromo> GameCrossPromoManager::FindCrossPromo(std::string_view crossPromoShopItemName) const {
    const auto found = std::ranges::find_if(
        mCrossPromos, [&](const Ref<CrossPromo>& promo) { return promo->shopItemToReward == crossPromoShopItemName; });
    return found == mCrossPromos.end() ? nullptr : *found;
}

bool GameCrossPromoManager::IsCrossPromoActive(std::string_view crossPromoShopItemName) const {
    const Ref<CrossPromo> promo = FindCrossPromo(crossPromoShopItemName);
    return promo && promo->enabled;
}

// Returns the promotion whether or not it was awarded just now; null means only that no promotion
// rewards this item. The view is reported in both cases, with the context telling them apart.
Ref<CrossPromo> GameCrossPromoManager::TryAwardCrossPromo(std::string_view crossPromoShopItemName) {
    const Ref<CrossPromo> promo = FindCrossPromo(crossPromoShopItemName);
    if (!promo) return nullptr;
    std::string_view context = "Shop";
    // The stored flag is tested first, so a promotion already awarded skips the installation check
    // and is reported as a plain "Shop" view.
    if (!promo->mUserHasBeenAwarded && promo->IsTargetGameInstalled()) {
        promo->AwardPromotion();
        context = "Awarded";
    }
    ReportPromotion(*promo, TarvoAnalytics::EGamePromoAction::PopUpViewed, context);
    return promo;
}

bool GameCrossPromoManager::TryDisplayCrossPromoReminderPopup() {
    const auto due =
        std::ranges::find_if(mCrossPromos, [](const Ref<CrossPromo>& promo) { return promo->CanDisplayReminder(); });
    if (due == mCrossPromos.end()) return false;
    const Ref<CrossPromo> promo = *due;
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(promo->shopItemToReward);
    // Leaving here keeps the counter and the cooldown untouched, so a missing shop item does not
    // use up a reminder.
    if (!item) {
        ZQ::GameCrossPromo.Error(Concat("The shop has no ", promo->shopItemToReward, " to remind of"));
        return false;
    }
    // The reminder is spent before the popup opens, whatever the player then does with it. Shown
    // at 10:00 UTC with a cooldown of 24 hours, it moves the next available time to 10:00 the day
    // after.
    ++promo->mNumPopupRemindersShown;
    promo->mPopupAvailableDateTimeUtc = DateTime::UtcNow() + promo->mReminderPopupCooldown;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, promo, false);
    // The callback captures its own reference to the promotion, because it runs after this method
    // has returned. Closing the popup in another way than by the accept button reports nothing
    // more.
    popup->ShowPopup({this, [promo](ECloseAction action) {
                          if (action == ECloseAction::AcceptButton) {
                              ReportPromotion(*promo, TarvoAnalytics::EGamePromoAction::ClickedThrough, "Reminder");
                          }
                      }});
    ReportPromotion(*promo, TarvoAnalytics::EGamePromoAction::PopUpViewed, "Reminder");
    return true;
}

void GameCrossPromoManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    for (const Ref<CrossPromo>& promo : mCrossPromos) {
        const std::string prefix = "SM." + EnumName(promo->name);
        promo->mMaxPopupReminders = provider.GetVariableInt(prefix + ".MaxPopupReminders", promo->mMaxPopupReminders);
        // The fallback of -1 marks a missing value. It and other negative numbers become 24 hours,
        // while a configured 0 is kept and means no wait between reminders.
        const int hours = provider.GetVariableInt(prefix + ".FrequencyOfRemindersHours", -1);
        promo->mReminderPopupCooldown = TimeSpan::FromHours(hours < 0 ? kDefaultCooldownHours : hours);
        // Falls back to false and not to the current value, so a promotion stays off unless the
        // configuration turns it on.
        promo->enabled = provider.GetVariableBoolean(prefix + ".Enabled", false);
    }
}

Value GameCrossPromoManager::Save() const {
    Value saved = Value::NewMap();
    for (const Ref<CrossPromo>& promo : mCrossPromos) {
        const std::string name = EnumName(promo->name);
        // Written only when true; Load takes a missing key as no news and leaves the flag alone.
        if (promo->mUserHasBeenAwarded) saved.AsMap()[name + kSaveAwarded] = true;
        saved.AsMap()[name + kSaveReminders] = promo->mNumPopupRemindersShown;
        // Stored as text, in ticks of 100 nanoseconds counted from 1601. A moment one hour after
        // that start is saved as "36000000000", and Load adds the same offset back.
        saved.AsMap()[name + kSaveNextReminder] =
            std::to_string(promo->mPopupAvailableDateTimeUtc.Ticks() - kFileTimeEpochTicks);
    }
    return saved;
}

void GameCrossPromoManager::Load(const Value& data) {
    // Each key is optional: a promotion that the save does not know keeps the values it was built
    // with.
    for (const Ref<CrossPromo>& promo : mCrossPromos) {
        const std::string name = EnumName(promo->name);
        if (const Value* awarded = data.Find(name + kSaveAwarded)) promo->mUserHasBeenAwarded = awarded->To<bool>();
        if (const Value* shown = data.Find(name + kSaveReminders)) promo->mNumPopupRemindersShown = shown->To<int>();
        if (const Value* next = data.Find(name + kSaveNextReminder)) {
            promo->mPopupAvailableDateTimeUtc =
                DateTime::FromTicks(std::stoll(next->To<std::string>()) + kFileTimeEpochTicks, DateTimeKind::Utc);
        }
    }
}
