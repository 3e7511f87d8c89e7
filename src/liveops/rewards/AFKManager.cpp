/*
 * Creates, saves, restores, renews and pays the batch of shark expeditions. The batch lives in
 * mAFKMissions, while mSharksInMissions lists the sharks that are away, and Restore rebuilds both
 * from the save. Opening the expeditions popup checks whether the renewal is due and, if so,
 * CreateMissions clears out the old batch, draws a new one from mContent, moves the renewal date
 * and saves the game. Initialize and Load can come in either order, because whichever runs second
 * does the restoring.
 */
#include "liveops/rewards/AFKManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "debug/panel/DebugActionsSection.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/logging/ZQ.h"
#include "foundation/profiling/Profiling.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "liveops/rewards/Popup_AFKExpeditions.h"
#include "liveops/rewards/SavedValues.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/SettingConfigManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kTitleCount = 50;
constexpr double kExpeditionSecondsPerHour = 3600;
// The draw for a specific shark starts from this weight, and the step below moves it down for an
// owned shark and up for one on offer.
constexpr float kFirstSpecificWeight = 0.5f;
constexpr float kSpecificWeightStep = 0.2f;

/// Whole seconds from 1970 to the date's calendar values, as saves keep them, within the int range.
int SavedSeconds(DateTime date) {
    // Dates outside what an int of seconds can hold, roughly December 1901 to January 2038, are
    // held at the nearer end instead of wrapping round to a wrong date.
    const int64_t seconds = (date.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    return static_cast<int>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

DateTime SavedDate(int seconds) {
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + int64_t{seconds} * TimeSpan::kTicksPerSecond);
}

// Builds the flat save key of one expedition's field, such as "MissionIndex0State" for the first
// one. Save and Restore both go through it, and a changed spelling would orphan the values in
// existing saves.
std::string Key(int index, std::string_view field) { return Concat(AFKManager::ID_MISSION_INDEX, index, field); }

SharkStats& Sharks() { return *Rozu::_Instance->_SharkStats; }

bool IsNewsOfferReward(std::string_view key) {
    for (const Ref<NewsOffer>& offer : NewsOfferManager::Instance()->GetAllNewsOffers(true)) {
        for (const NewsOffer::Reward& reward : offer->rewards) {
            if (reward.itemKey == key) return true;
        }
    }
    return false;
}

bool AnyNewsOfferGivesAShark() {
    for (const Ref<NewsOffer>& offer : NewsOfferManager::Instance()->GetAllNewsOffers(true)) {
        for (const NewsOffer::Reward& reward : offer->rewards) {
            if (SharkStats::ParseSharkType(reward.itemKey) != SharkType::none) return true;
        }
    }
    return false;
}

}  // namespace

REGISTER(AFKManager) {
    FIELD(Enabled);
    FIELD(mContent);
}

void AFKManager::Awake() {
    // The first manager stays for the whole session; one that comes with a later scene removes its
    // own object.
    if (ms_instance) {
        Destroy(GetGameObject());
        return;
    }
    ms_instance = this;
    KeepAcrossScenes(GetGameObject());
}

void AFKManager::OnDestroy() {
    // A duplicate destroyed by Awake also gets here, and without this check it would clear the
    // pointer to the manager that stays.
    if (ms_instance == this) ms_instance = nullptr;
}

// Hands out a shared empty list before the first load or creation, so callers can loop without a
// check. The reference shows later changes to the batch, so copy the list before removing missions
// in a loop over it.
const std::vector<Ref<AFKManager::AFKMission>>& AFKManager::GetAFKMissions() const {
    static const std::vector<Ref<AFKMission>> kNone;
    return mAFKMissions ? *mAFKMissions : kNone;
}

// Activation and the save

void AFKManager::Initialize() {
    RemoteConfigManager& remote = RemoteConfigManager::Instance();
    Enabled = remote.GetVariableBoolean("AFK.Enabled", Enabled);
    // When switched off remotely, the manager stays inactive and the saved data is left unread.
    if (!Enabled) return;
    mMinNumSharks = remote.GetVariableInt("AFK.MinNumSharksOwned", mMinNumSharks);
    mDaysToRenewMissions = remote.GetVariableInt("AFK.DaysToRenewMissions", mDaysToRenewMissions);
    mTimeGivenPerAd = remote.GetVariableFloat("AFK.TimeGivenPerAd", mTimeGivenPerAd);
    mIsActive = Sharks().GetOwnedSharksCount() >= mMinNumSharks;
    // Load may have run before the manager was active and only stored the save; this is where that
    // save is then read.
    if (mIsActive && mPersistence.IsMap()) Restore(mPersistence);
}

void AFKManager::Load(const Value& saved) {
    mPersistence = saved;
    if (Enabled && mIsActive && saved.IsMap()) Restore(saved);
}

// Replaces the current batch with the saved one. A key that is missing falls back to the current
// value for the cycle and creation date, and to a plain default for the fields of an expedition.
void AFKManager::Restore(const Value& saved) {
    mLastMissionsCreation =
        SavedDate(SavedValueOr(saved, ID_LAST_MISSIONS_CREATION, SavedSeconds(mLastMissionsCreation)));
    CycleId = SavedValueOr(saved, ID_CYCLE_ID, CycleId);
    // A count beyond the expeditions stored is a damaged save: the ones that are missing are not made up.
    const int count = SavedValueOr(saved, ID_MISSIONS_COUNT, 0);
    mSharksInMissions.clear();
    // A second load replaces what an earlier one brought.
    mAFKMissions.emplace();
    for (int index = 0; index < count; ++index) {
        if (!saved.Contains(Key(index, "State"))) break;
        const Ref<AFKMission> mission = New<AFKMission>();
        // The state is saved as a number, so the order of EState must stay as it is. A number out
        // of range is pulled to the nearest state: 7 becomes Completed.
        mission->mState = static_cast<AFKMission::EState>(std::clamp(SavedValueOr(saved, Key(index, "State"), 0), 0,
                                                                     static_cast<int>(AFKMission::EState::Completed)));
        mission->m_difficulty = SavedValueOr(saved, Key(index, "Difficulty"), 0);
        mission->ReadRewardString(SavedValueOr(saved, Key(index, "Rewards"), std::string()));
        // ReadRewardString has to come first, as it makes the reward whose state is set here; an
        // unusable string leaves none. The reward's state is saved by name, and an unknown name
        // counts as Locked.
        if (mission->mReward) {
            mission->mReward->mState =
                TryParseEnum<Reward::EState>(SavedValueOr(saved, Key(index, "RewardState"), std::string()))
                    .value_or(Reward::EState::Locked);
        }
        mission->mStartedTime = SavedDate(SavedValueOr(saved, Key(index, "StartedTime"), 0));
        mission->mDuration = SavedValueOr(saved, Key(index, "TimeToComplete"), 0.0f);
        mission->m_title = SavedValueOr(saved, Key(index, "Title"), std::string());
        mission->m_specificSharkType =
            SharkStats::ParseSharkType(SavedValueOr(saved, Key(index, "SpecificSharkType"), std::string()));
        mission->ReadSelectedSharks(SavedValueOr(saved, Key(index, "SelectedSharks"), std::string()));
        mission->m_sku = SavedValueOr(saved, Key(index, "Sku"), std::string());
        // The list of sharks away has no key of its own in the save; it is gathered from the
        // sharks each expedition holds.
        if (mission->m_selectedSharks) {
            mSharksInMissions.insert(mSharksInMissions.end(), mission->m_selectedSharks->begin(),
                                     mission->m_selectedSharks->end());
        }
        mAFKMissions->push_back(mission);
    }
}

Value AFKManager::Save() const {
    if (!IsActive()) return {};
    const Value saved = Value::NewMap();
    saved.Set(ID_CYCLE_ID, CycleId);
    saved.Set(ID_LAST_MISSIONS_CREATION, SavedSeconds(mLastMissionsCreation));
    // Before any batch exists only the cycle and date are written, and Restore reads the absent
    // count as 0.
    if (!mAFKMissions) return saved;
    saved.Set(ID_MISSIONS_COUNT, static_cast<int>(mAFKMissions->size()));
    for (int index = 0; index < static_cast<int>(mAFKMissions->size()); ++index) {
        const AFKMission& mission = *(*mAFKMissions)[index];
        saved.Set(Key(index, "State"), static_cast<int>(mission.mState));
        // The shark slots are not saved. GetMissionSharkSlots finds them again in the content by
        // this difficulty.
        saved.Set(Key(index, "Difficulty"), mission.m_difficulty);
        saved.Set(Key(index, "Rewards"), mission.GetRewardsForSave());
        saved.Set(Key(index, "RewardState"),
                  EnumName(mission.mReward ? mission.mReward->mState : Reward::EState::Locked));
        saved.Set(Key(index, "StartedTime"), SavedSeconds(mission.mStartedTime));
        saved.Set(Key(index, "TimeToComplete"), mission.mDuration);
        saved.Set(Key(index, "Title"), mission.m_title);
        saved.Set(Key(index, "SpecificSharkType"), EnumName(mission.m_specificSharkType));
        saved.Set(Key(index, "SelectedSharks"), mission.SaveSelectedSharks());
        saved.Set(Key(index, "Sku"), mission.m_sku);
    }
    return saved;
}

// Turns the expeditions on during a session once enough sharks are owned. It creates no batch;
// that waits for the popup to open.
void AFKManager::OnSharkBought() {
    if (!Enabled || mIsActive) return;
    if (Sharks().GetOwnedSharksCount() >= mMinNumSharks) mIsActive = true;
}

// The batch

bool AFKManager::HasToCreateMissions() const {
    // Starting from DateTime::MinValue(), a player without a restored date is due at once. With a
    // period of 7 days and a stored date of 05:00 on the 3rd, the answer turns true at 05:00 on
    // the 10th.
    return (QRV::ServerTimeManager::Now() - mLastMissionsCreation).TotalDays() >= mDaysToRenewMissions;
}

TimeSpan AFKManager::GetTimeLeftResetMissions() const {
    return mLastMissionsCreation.AddDays(mDaysToRenewMissions) - QRV::ServerTimeManager::Now();
}

std::string AFKManager::GetTimeLeftResetMissionsText(int totalSeconds) const {
    // The time left goes negative once the renewal is due, so the text is held at zero.
    return Localization::instance()->Get("FE_POPUP_EXPEDITIONS_TIMER",
                                         Util::TimeLeftToString(std::max(totalSeconds, 0), false, false));
}

void AFKManager::CreateMissions() {
    SharkType conditionShark = SharkType::none;
    const std::optional<std::vector<int>> distribution =
        mContent ? mContent->GetDistribution(conditionShark) : std::nullopt;
    // Returns before anything is touched: the old batch and its date stay, so the renewal remains
    // due and the next opening tries again.
    if (!distribution) {
        ZQ::Afk.Error("Distribution is null");
        return;
    }
    mTitleIndexes.emplace();
    // The clean-up runs ahead of the drawing so that shark types of removed expeditions are free
    // to be picked again, and the shop items are gathered before any reward is read.
    CleanUpOldBatch();
    GatherAvailableShopItems();
    const std::string dateText = DateTime::Now().ToString("d");
    for (int position = 0; position < static_cast<int>(distribution->size()); ++position) {
        // Each expedition joins the list before the next is built, because GetSpecificSharkType
        // skips the types it finds there.
        mAFKMissions->push_back(CreateMission((*distribution)[position], position, dateText));
    }
    mTitleIndexes.reset();
    SetNextRenewal();
    mSharksInMissions.clear();
    // Saved last, once the new batch and its renewal date are both in place.
    Rozu::SaveGame();
}

// Clears what the new batch replaces. Expeditions nobody started go, and so do completed ones
// already paid. Those in progress stay and run on beside the new batch.
void AFKManager::CleanUpOldBatch() {
    if (!mAFKMissions) mAFKMissions.emplace();
    const DateTime now = QRV::ServerTimeManager::Now();
    // Loops over a copy, since RemoveMission erases from the list itself.
    for (const Ref<AFKMission>& mission : std::vector(*mAFKMissions)) {
        const bool ready = mission->mReward && mission->mReward->mState == Reward::EState::Ready;
        const bool given = mission->mReward && mission->mReward->mState == Reward::EState::Given;
        if (mission->mState == AFKMission::EState::Waiting) {
            RemoveMission(mission);
        } else if (mission->mState == AFKMission::EState::Completed && ready) {
            // A finished reward that was not collected is paid here once a day has passed since
            // the start, not since the end. A 12-hour expedition started 20 hours ago stays for
            // the player to collect; at 24 hours it is paid and removed.
            if ((now - mission->mStartedTime).TotalDays() >= 1) {
                GiveReward(mission->mReward);
                mission->mReward->mState = Reward::EState::Given;
                RemoveMission(mission);
            }
        } else if (mission->mState == AFKMission::EState::Completed && given) {
            RemoveMission(mission);
        }
    }
}

// Collects the content's reward items that can still be given: known to the shop, not bought yet,
// not tied to a shark the player lacks, and not already part of a news offer.
void AFKManager::GatherAvailableShopItems() {
    m_availableShopItems.emplace();
    const ShopManager& shop = *Rozu::_Instance->_ShopManager;
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    for (const std::string& id : mContent->m_itemsRewards) {
        const Ref<ShopItem> item = shop.GetItemFromName(id);
        if (!item || inventory.HasBoughtItem(id)) continue;
        if (item->sharkExclusivityID != SharkType::none && !Sharks().IsSharkOwned(item->sharkExclusivityID)) continue;
        if (IsNewsOfferReward(item->id)) continue;
        m_availableShopItems->push_back(item);
    }
}

Ref<AFKManager::AFKMission> AFKManager::CreateMission(int difficultyId, int position, const std::string& dateText) {
    const Ref<AFKMission> mission = New<AFKMission>();
    // Without a matching difficulty the expedition keeps its defaults: a duration of 0 and no
    // slots, hence no specific shark either.
    if (const Ref<Content_AFK::AFKExpeditionsDifficulty> difficulty = mContent->GetDifficultyById(difficultyId)) {
        mission->mDuration = difficulty->m_duration;
        mission->m_difficulty = difficulty->m_difficultyId;
        mission->m_sharkSlots = difficulty->m_slots;
    }
    mission->ReadRewardString(mContent->GetRewardsById(difficultyId).value_or(""));
    mission->m_title = GetTitle();
    if (std::ranges::count(mission->m_sharkSlots, ESharkSlots::Specific) > 0) {
        // Uses the difficulty just copied from the content, so that copy must come first.
        mission->m_specificSharkType = GetSpecificSharkType(mission->m_difficulty);
    }
    // The position sets apart expeditions that are made together and so share the date and cycle.
    mission->m_sku = Format("{0}_{1}_{2}", dateText, CycleId, position);
    // Durations are kept in hours: 1.5 becomes 5400 seconds for the report.
    const int durationSeconds = static_cast<int>(mission->mDuration * kExpeditionSecondsPerHour);
    TarvoAnalytics::ReportAFKExpedtionCreated(
        mission->m_sku, std::to_string(CycleId), position, static_cast<int>(mission->m_sharkSlots.size()),
        mission->GetRewardsForSave(), mission->m_difficulty, Util::TimeLeftToString(durationSeconds, false, false));
    return mission;
}

void AFKManager::SetNextRenewal() {
    const DateTime now = QRV::ServerTimeManager::Now();
    const DateTime todayAtRefresh = now.Date().AddHours(MISSIONS_REFRESHHOUR);
    // Dates the batch back to a 05:00 rather than to its creation, so the next renewal falls on
    // 05:00 whenever the player opened the list. A batch made at 14:00 counts from 05:00 that day,
    // one made at 03:00 from 05:00 the day before.
    mLastMissionsCreation = now.Hour() > MISSIONS_REFRESHHOUR ? todayAtRefresh : todayAtRefresh.AddHours(-24);
}

// Draws a title number not yet used in this batch. CreateMissions empties the list of used numbers
// before and drops it afterwards, so titles may return in a later batch.
std::string AFKManager::GetTitle() {
    if (!mTitleIndexes) mTitleIndexes.emplace();
    int number = 0;
    do {
        number = Random::Range(1, kTitleCount + 1);
    } while (std::ranges::count(*mTitleIndexes, number) > 0 && static_cast<int>(mTitleIndexes->size()) < kTitleCount);
    mTitleIndexes->push_back(number);
    // "..._TITLE_0" with a further "0" below 10: keys 001 to 050.
    return Format("FE_POPUP_EXPEDITION_GENERIC_TITLE_{0:000}", number);
}

SharkType AFKManager::GetSpecificSharkType(int difficultyId) const {
    const std::vector<SharkType>& basics = SharkStats::basicTypes();
    // Each step of difficulty skips two more basic sharks: difficulty 3 starts at index 6. The
    // index is held to the last entry, so a high difficulty still leaves one.
    const size_t first = static_cast<size_t>(std::clamp(2 * difficultyId, 0, static_cast<int>(basics.size()) - 1));
    std::vector<SharkType> candidates;
    for (const SharkType shark : basics) {
        // After the first match the list is no longer empty, so every basic shark that follows is
        // taken whatever its enum value.
        if (static_cast<int>(shark) >= static_cast<int>(basics[first]) || !candidates.empty())
            candidates.push_back(shark);
    }
    for (const SharkType shark : SharkStats::noveltyTypes()) {
        if (shark == SharkType::box) continue;
        if (shark == SharkType::hyppocampus && !SettingConfigManager::Instance()->hyppocampusSwitch) continue;
        candidates.push_back(shark);
    }
    for (int value = 0; value < SharkStats::numPlayerSharkTypes; ++value) {
        if (SharkStats::IsEvolvedShark(static_cast<SharkType>(value)))
            candidates.push_back(static_cast<SharkType>(value));
    }
    // Types wanted by expeditions already in the list, including those still running from the old
    // batch, are left out, so no two ask for the same specific shark.
    for (const Ref<AFKMission>& mission : GetAFKMissions()) std::erase(candidates, mission->m_specificSharkType);
    Tarvo::TarvoUtilities::ShuffleList(candidates);

    const bool offersAShark = AnyNewsOfferGivesAShark();
    std::vector<float> weights;
    float weight = kFirstSpecificWeight;
    float total = 0;
    // The weight carries over from one candidate to the next, which makes the shuffled order
    // matter. Three owned sharks without offers get 0.3, 0.1 and -0.1, for a total of 0.3. An
    // owned shark that is also on offer leaves the weight as it was.
    for (const SharkType shark : candidates) {
        if (Sharks().IsSharkOwned(shark)) weight -= kSpecificWeightStep;
        if (SharkDiscountsManager::Instance()->GetSharkDiscountIfExists(shark, false) || offersAShark) {
            weight += kSpecificWeightStep;
        }
        weights.push_back(weight);
        total += weight;
    }
    // The total can fall below zero when many owned sharks follow each other, so the bounds are
    // swapped to keep the lower one first.
    const float draw = total >= 0 ? Random::Range(0.0f, total) : Random::Range(total, 0.0f);
    float sum = 0;
    for (size_t index = 0; index < candidates.size(); ++index) {
        sum += weights[index];
        if (draw < sum) return candidates[index];
    }
    // Reached with no candidates at all, or when no running sum exceeds the draw. Callers must be
    // ready for none.
    ZQ::Afk.Error("No specific shark created");
    return SharkType::none;
}

// Takes the drawn item out of the pool, so it is not drawn again until the pool is gathered for
// the next batch. Gives nothing before the first batch or once the pool is empty.
std::optional<std::string> AFKManager::GetRandomItemReward() {
    if (!m_availableShopItems || m_availableShopItems->empty()) return std::nullopt;
    const int index = Random::Range(0, static_cast<int>(m_availableShopItems->size()));
    const Ref<ShopItem> item = (*m_availableShopItems)[index];
    m_availableShopItems->erase(m_availableShopItems->begin() + index);
    return item->id;
}

void AFKManager::OnItemBought(const Ref<ShopItem>& item) {
    // An item the player buys meanwhile must not come up as a reward later.
    if (m_availableShopItems) std::erase(*m_availableShopItems, item);
}

// The sharks away and the rewards

void AFKManager::AddSharkInMission(SharkType shark) { mSharksInMissions.push_back(shark); }

// Removes a single entry, matching one AddSharkInMission; a shark that is not listed is ignored.
void AFKManager::RemoveSharkInMission(SharkType shark) {
    if (const auto found = std::ranges::find(mSharksInMissions, shark); found != mSharksInMissions.end()) {
        mSharksInMissions.erase(found);
    }
}

// Frees the expedition's sharks before dropping it, as otherwise they would still be listed as
// away with no expedition to bring them back. The sharks are freed even if the expedition is not
// in the list.
void AFKManager::RemoveMission(const Ref<AFKMission>& mission) {
    if (mission->m_selectedSharks) {
        for (const SharkType shark : *mission->m_selectedSharks) RemoveSharkInMission(shark);
    }
    if (!mAFKMissions) return;
    if (const auto found = std::ranges::find(*mAFKMissions, mission); found != mAFKMissions->end())
        mAFKMissions->erase(found);
}

// Pays the main reward, a single piece, while it is still useful, and the plain sku with its
// amount otherwise. With a main item and 500 coins behind it, the player gets one or the other,
// not both. The reward's mState is left alone, so the caller has to mark it Given to prevent a
// second payment.
void AFKManager::GiveReward(const Ref<Reward>& reward, Handle<Transform> anchor, int /*rewardIndex*/) {
    if (!reward || reward->mRewardSku.empty()) return;
    std::string sku = reward->mRewardSku;
    int amount = reward->mRewardAmount;
    if (!reward->mMainRewardSku.empty() && IsRewardSkuStillUseful(reward->mMainRewardSku)) {
        sku = reward->mMainRewardSku;
        amount = 1;
        reward->mMainRewardSkuUsed = true;
    }
    GameProgress::ApplyReward(sku, amount, anchor, /*autoEquip=*/true);
    // Compares the sku actually paid, so coins replaced by a main item are not reported as
    // collected.
    if (sku == "Coins") TarvoAnalytics::ReportCoinsCollected(amount, TarvoAnalytics::CURRENCY_SOURCES::expeditions);
    if (sku == "Gems") TarvoAnalytics::ReportGemsCollected(amount, TarvoAnalytics::CURRENCY_SOURCES::expeditions);
}

std::vector<Content_AFK::ESharkSlots> AFKManager::GetMissionSharkSlots(int difficultyId) const {
    return mContent ? mContent->GetShartkSlots(difficultyId) : std::vector<ESharkSlots>{};
}

// The list

void AFKManager::OpenAFKExpeditionsPopup() {
    // Renewed before the popup's Setup, so that it lists the new batch.
    if (HasToCreateMissions()) CreateMissions();
    MenuManager& menus = *MenuManager::Instance();
    menus.m_qrvMenuMainState(false);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_AFKExpeditions>(EPopupType::AFKExpeditions);
    popup->Setup();
    // The main menu's state, switched off above, comes back only through this close callback.
    popup->ShowPopup({this, [](ECloseAction) { MenuManager::Instance()->m_qrvMenuMainState(true); }});
    TarvoAnalytics::ReportUIButtonClick("expeditions_icon", "main_menu");
}

// The developer's tools

void AFKManager::ResetMissions() {
    // Back in Waiting, the expeditions are removed by the next CreateMissions, whatever state they
    // were in.
    for (const Ref<AFKMission>& mission : GetAFKMissions()) mission->mState = AFKMission::EState::Waiting;
    mSharksInMissions.clear();
}

void AFKManager::CompleteMissions() {
    for (const Ref<AFKMission>& mission : GetAFKMissions()) {
        if (mission->mState != AFKMission::EState::InProgress) continue;
        mission->mState = AFKMission::EState::Completed;
        // Both states have to move together: the clean-up pays only an expedition that is
        // Completed with a reward that is Ready.
        if (mission->mReward) mission->mReward->mState = Reward::EState::Ready;
    }
}

void AFKManager::AccelerateRefresh() {
    // Moves the stored date one hour back, which brings the renewal one hour nearer per press.
    mLastMissionsCreation = mLastMissionsCreation.AddSeconds(-kExpeditionSecondsPerHour);
}

void AFKManager::BuildDebugSection(MorvaneDebugPanel::IDebugActionsContainer& section) {
    namespace Build = MorvaneDebugPanel::DebugActionsSectionExtensions;
    // The two lines show separate conditions, and IsActive needs both: enough sharks owned, and
    // the feature enabled.
    Build::AddInfoDynamic(section, {this, [this] { return Format("Active: {0}", mIsActive); }});
    Build::AddInfoDynamic(section, {this, [this] { return Format("Remote Config Enabled: {0}", Enabled); }});
    Build::AddButton(section, "Create Missions", {this, &AFKManager::CreateMissions});
    Build::AddButton(section, "Reset Missions", {this, &AFKManager::ResetMissions});
    Build::AddButton(section, "Complete Missions", {this, &AFKManager::CompleteMissions});
    Build::AddButton(section, "Accelerate Refresh", {this, &AFKManager::AccelerateRefresh});
}

void AFKManager::OnGUI_AFK() {
    namespace Gui = engine::ImmediateGui;
    // The chain stops at the pressed button, so the ones after it are not evaluated in that pass.
    if (Gui::Button("Create Missions")) {
        CreateMissions();
    } else if (Gui::Button("Reset Missions")) {
        ResetMissions();
    } else if (Gui::Button("Complete Missions")) {
        CompleteMissions();
    } else if (Gui::Button("Accelerate Refresh")) {
        AccelerateRefresh();
    }
}
