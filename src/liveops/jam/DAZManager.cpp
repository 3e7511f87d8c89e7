/*
 * Holds a jam event's progress: garbage collected, tokens, planted spots, and which reward tiers
 * have been reached. There are two set-ups: InitGameEvent reads goals that give tokens or
 * EventRewards by segment, while InitGGJCN reads zones, regional tiers and their percentages.
 * OnGameRunStart clears the run's counters, OnGarbageCollected advances the shared mSegmentIndex,
 * and OnGoodActionDone spends a token and records the spot. The tier functions at the end compare
 * the collected total with the percentages. Both set-ups read stored progress after the
 * configuration.
 */
#include "liveops/jam/DAZManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/data/TypedReads.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Shader.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/jam/HUD_DAZ_FillBar.h"
#include "liveops/jam/Popup_GGJamRewards.h"
#include "liveops/liveevents/LiveEvent.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

CREATABLE_BY_NAME(DAZManager, "DAZManager");

namespace {

/// The configuration's value, or the fallback when it is absent or of another kind.
template <class T>
T JamConfigValue(const Value& config, std::string_view key, T fallback) {
    // A configuration that is no map yields the fallback too, so callers may pass a null or
    // malformed entry.
    return config.IsMap() ? GameDataUtils::GetValue<T>(config, key, fallback) : fallback;
}

/// A whole number, or nothing when the text is none.
std::optional<int> JamWholeNumber(std::string_view text) {
    const std::string trimmed = Text::Trim(text);  // the text trimmed, kept while it is read
    int number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // The text must be used up to its end: " 12 " gives 12, while "12a", an empty text and a
    // number too large for int give nothing.
    return error == std::errc() && end == trimmed.data() + trimmed.size() ? std::optional(number) : std::nullopt;
}

// Follows the same rule as JamWholeNumber, with fractions allowed.
std::optional<float> JamNumber(std::string_view text) {
    const std::string trimmed = Text::Trim(text);  // the text trimmed, kept while it is read
    float number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    return error == std::errc() && end == trimmed.data() + trimmed.size() ? std::optional(number) : std::nullopt;
}

Ref<DAZManager::EventReward> JamRewardOf(const Value& text) {
    try {
        return New<DAZManager::EventReward>(text.IsString() ? text.AsString() : text.ToString());
    } catch (const std::exception& error) {
        ZQ::LiveEvents.Log(Concat("Jam: an unreadable reward '", text.ToString(), "': ", error.what()));
        // A default reward takes the unreadable one's place, so the later rewards keep their
        // index, which mSegmentIndex relies on.
        return New<DAZManager::EventReward>();
    }
}

/// A regional tier from a dictionary of "Sku", "Amount", "AltSku" and "AltAmount".
DAZManager::Reward JamTierOf(const Value& entry) {
    DAZManager::Reward reward;
    reward.mSku = JamConfigValue(entry, "Sku", std::string());
    reward.mAmount = JamConfigValue(entry, "Amount", 0);
    reward.mAltSku = JamConfigValue(entry, "AltSku", std::string());
    reward.mAltAmount = JamConfigValue(entry, "AltAmount", 0);
    return reward;
}

// The list follows the order in which the map yields its entries, and that position becomes the
// tier index matched against the percentages; the entry names are dropped. A missing or non-map
// value gives an empty list.
std::vector<DAZManager::Reward> JamTiersOf(const Value* tiers) {
    std::vector<DAZManager::Reward> list;
    if (tiers && tiers->IsMap())
        for (const auto& [name, entry] : tiers->AsMap()) list.push_back(JamTierOf(entry));
    return list;
}

// A zero whole gives 0, so progress bars stay empty when no target is configured.
float JamRatio(float part, float whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

int DAZGoodActionData::State() const {
    const int perStage = mManager ? mManager->mGameLoopsToUpdateStates : 0;
    // Counts completed groups of runs: with 3 runs per stage, 7 runs give state 2. Without a
    // manager or with 0 runs per stage the state stays 0.
    return perStage != 0 ? mGameLoopsCount / perStage : 0;
}

void DAZManager::InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    GameEventManager::InitGameEvent(config, liveEvent);
    mEnabled = true;
    TotalGarbageToCollect = JamConfigValue(config, "TotalGarbageToCollect", 0);
    GarbageSegmentsGoal = JamConfigValue(config, "GarbageSegmentGoals", 0);
    // Whole division drops the remainder: 100 over 3 goals gives segments of 33, with goals at 33,
    // 66 and 99.
    GarbageAmountSegment = GarbageSegmentsGoal != 0 ? TotalGarbageToCollect / GarbageSegmentsGoal : 0;
    GoodActionCountDown = JamConfigValue(config, "GoodActionCountDown", 5.0f);
    TotalTokensToGet = 0;
    if (const Value* tokens = config.Find("TokensAmountPerGoal"); tokens && !tokens->IsNull()) {
        // Starts a fresh list, so reading the configuration again does not append to the old one.
        // If the entry is absent, the list is left untouched.
        mTokensAmountPerGoal.emplace();
        const std::string text = tokens->IsString() ? tokens->AsString() : tokens->ToString();
        for (const std::string& part : Text::Split(text, ',')) {
            // An unreadable part counts as 0 but keeps its place, so the later amounts still
            // belong to their goals: "1,2,x" gives 1, 2, 0 and a total of 3.
            const int amount = JamWholeNumber(part).value_or(0);
            mTokensAmountPerGoal->push_back(amount);
            TotalTokensToGet += amount;
        }
    }
    // The member's present value is the fallback, so an absent key leaves it unchanged.
    GoodActionsToDo = JamConfigValue(config, "GoodActionsToDo", GoodActionsToDo);
    mGameLoopsToUpdateStates = JamConfigValue(config, "GameLoopsToUpdateStates", 0);
    if (const Value* rewards = config.Find("Rewards"); rewards && rewards->IsList()) {
        mRewards.emplace();
        for (const Value& text : rewards->AsList()) mRewards->push_back(JamRewardOf(text));
    }
    mWorldwideRandomMin = JamConfigValue(config, "WorldwideRandomMin", mWorldwideRandomMin);
    mWorldwideRandomMax = JamConfigValue(config, "WorldwideRandomMax", mWorldwideRandomMax);
    mWorldwideTotal = JamConfigValue(config, "WorldwideTotal", mWorldwideTotal);
    mIs4Roviz = JamConfigValue(config, "4Roviz", false);
    CanUseEquipment = mIs4Roviz;
    ReadPersistence();
    // 0 means that no starting run is set. The test follows ReadPersistence so that a value
    // restored there is not overwritten.
    if (StartedAtRun == 0) StartedAtRun = TarvoAnalytics::m_GameLoopCount;
}

void DAZManager::InitDAZ(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    // An event that is already enabled is not set up a second time.
    if (Enabled()) return;
    InitGGJCN(config, liveEvent);
}

void DAZManager::InitGGJCN(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    mEnabled = true;
    if (liveEvent) {
        mStartDate = liveEvent->StartDate();
        mEndDate = liveEvent->EndDate();
        mEventId = liveEvent->EventId();
    }
    // Must come before the zones are summed: it ends by setting TotalGarbageToCollect to 0, and
    // the loop below adds to that. Zones of 40 and 60 give 100.
    ReadInvaderTiers(config);
    mRewards_CN = JamTiersOf(config.IsMap() ? config.Find("Rewards") : nullptr);
    if (const Value* zones = config.IsMap() ? config.Find("Zones") : nullptr; zones && zones->IsMap())
        for (const auto& [name, zone] : zones->AsMap())
            TotalGarbageToCollect += JamConfigValue(zone, "AmountToCollect", 0);
    const std::string percentages = JamConfigValue(config, "RewardsCollectPercentage", std::string());
    if (!percentages.empty()) {
        // Percentages become shares: "25,50,100" is kept as 0.25, 0.5 and 1. An unreadable part
        // becomes 0 and keeps its place in the list.
        m_rewardsGarbageToCollect.emplace();
        for (const std::string& part : Text::Split(percentages, ','))
            m_rewardsGarbageToCollect->push_back(JamNumber(part).value_or(0) / 100);
    }
    mRemoteConfigLoaded = true;
    ReadPersistenceCN();
    if (StartedAtRun == 0) StartedAtRun = TarvoAnalytics::m_GameLoopCount;
}

// Reads the honour shares, then for each level key its thresholds, normal rewards and paid
// rewards, and lastly the paid regional tiers.
void DAZManager::ReadInvaderTiers(const Value& config) {
    const std::string honours = JamConfigValue(config, "InvaderCollectPercentage", std::string());
    if (!honours.empty()) {
        m_rewardsHonorToCollect.emplace();
        for (const std::string& part : Text::Split(honours, ','))
            m_rewardsHonorToCollect->push_back(JamNumber(part).value_or(0) / 100);
    }
    // Emptied first because the shark types are appended below, so a second reading would
    // otherwise double them.
    InvaderSharkTypes.clear();
    InvaderHonors.clear();
    mInvaderRewards.clear();
    mInvaderIapRewards.clear();
    if (const Value* levels = config.IsMap() ? config.Find("InvaderRewards") : nullptr; levels && levels->IsMap()) {
        for (const auto& [levelKey, level] : levels->AsMap()) {
            std::array<int, 5> thresholds{};
            std::vector<Reward>& normal = mInvaderRewards[levelKey];
            std::vector<Reward>& paid = mInvaderIapRewards[levelKey];
            normal.clear();
            paid.clear();
            if (!level.IsMap()) {
                // A malformed level still gets zero thresholds and empty reward lists, so the
                // three maps hold the same keys.
                InvaderHonors[levelKey] = thresholds;
                continue;
            }
            for (const auto& [name, entry] : level.AsMap()) {
                // This entry sits among the level's rewards but is none itself, so it is handled
                // first and skipped below. A type name that does not parse adds nothing to the
                // list.
                if (name == "minSharkType") {
                    const std::string shark = entry.IsString() ? entry.AsString() : std::string();
                    if (const std::optional<SharkType> type = TryParseEnum<SharkType>(shark))
                        InvaderSharkTypes.push_back(*type);
                    continue;
                }
                // Names numbered from 1 fill slots from 0: "InvaderReward3" sets thresholds[2]. An
                // entry with another name sets no threshold, yet its rewards are still added.
                for (int tier = 1; tier <= 5; ++tier)
                    if (name == Concat("InvaderReward", tier)) thresholds[tier - 1] = JamConfigValue(entry, "Honor", 0);
                // The entry's own fields describe the paid tier, and the nested "Normal" map
                // describes the normal one. Both lists grow together, so the same index refers to
                // the same entry.
                paid.push_back(JamTierOf(entry));
                Reward reward;
                const Value normalEntry = entry.IsMap() ? entry["Normal"] : Value();
                // The alternative is set to the main reward, so a normal tier gives the same
                // whichever of the two is used.
                reward.mSku = reward.mAltSku = JamConfigValue(normalEntry, "Sku", std::string());
                reward.mAmount = reward.mAltAmount = JamConfigValue(normalEntry, "Amount", 0);
                normal.push_back(reward);
            }
            InvaderHonors[levelKey] = thresholds;
        }
    }
    mIapRewards = JamTiersOf(config.IsMap() ? config.Find("RewardIaps") : nullptr);
    TotalGarbageToCollect = 0;
}

void DAZManager::OnGameRunStart() {
    // Runs outside the event neither reset the run's counters nor age the planted spots.
    if (!GameEventsManagersController::Instance()->IsPlayingGameEvent) return;
    ResetCurrentRunData();
    ++GameRunsDone;
    // Ages the spots planted so far; State turns this count into the stage a spot shows.
    for (const Ref<DAZGoodActionData>& spot : GoodActions) ++spot->mGameLoopsCount;
}

void DAZManager::ResetCurrentRunData() {
    GarbageCollectedCurrentRun = 0;
    GoodActionsDoneCurrentRun = 0;
    TokensGotCurrentRun = 0;
}

void DAZManager::OnGarbageCollected(int amount) {
    if (TotalGarbageCollected >= TotalGarbageToCollect) return;
    // Cuts the last pickup to what is missing: at 95 of 100, a pickup of 10 adds 5. The total
    // therefore does not pass the target here, and once it is reached further pickups change
    // nothing.
    amount = std::min(amount, TotalGarbageToCollect - TotalGarbageCollected);
    TotalGarbageCollected += amount;
    GarbageCollectedCurrentRun += amount;
    if (mIs4Roviz) {
        const int rewards = mRewards ? static_cast<int>(mRewards->size()) : 0;
        if (rewards > 0 && mSegmentIndex < rewards) {
            const int segment = TotalGarbageToCollect / rewards;
            // With a target of 100 and 4 rewards a segment is 25, so index 0 is reached at 25 and
            // index 1 at 50.
            if (TotalGarbageCollected >= segment * (mSegmentIndex + 1)) {
                EventReward& reward = *(*mRewards)[mSegmentIndex];
                // Just a locked reward becomes ready, so one in a later state is not set back.
                if (reward.mState == EventReward::EState::Locked) reward.mState = EventReward::EState::Ready;
                ++mSegmentIndex;
            }
        }
    } else if (mTokensAmountPerGoal && mSegmentIndex < static_cast<int>(mTokensAmountPerGoal->size()) &&
               TotalGarbageCollected >= GarbageAmountSegment * (mSegmentIndex + 1)) {
        const int tokens = (*mTokensAmountPerGoal)[mSegmentIndex];
        // Three tallies with different lives: this one is cleared when a run starts,
        // CurrentTokensAmount is the balance that planting spends, and FinalTokensGot is lowered
        // by neither.
        TokensGotCurrentRun += tokens;
        CurrentTokensAmount += tokens;
        FinalTokensGot += tokens;
        if (const Handle<HUD_DAZ_FillBar> bar = HUD_DAZ_FillBar::Instance) {
            // The bar needs the index of the goal just reached, so mSegmentIndex is raised after
            // these calls.
            bar->SetSeedGiven(mSegmentIndex);
            bar->PlaySeedParticle(tokens, mSegmentIndex);
        }
        ++mSegmentIndex;
    }
    if (const Handle<HUD_DAZ_FillBar> bar = HUD_DAZ_FillBar::Instance) bar->UpdateGarbage();
}

void DAZManager::OnGoodActionDone(const std::string& spotName) {
    // Once the goal is met, further actions are neither counted nor recorded, and no token is
    // spent.
    if (GoodActionsDone >= GoodActionsToDo) return;
    ++GoodActionsDone;
    ++GoodActionsDoneCurrentRun;
    // The balance is not checked here; DAZGoodActionSpawner tests for a token before its countdown
    // begins.
    --CurrentTokensAmount;
    // An unnamed spot still counts, but without a name there is no key to find it by later, so no
    // record is made.
    if (spotName.empty()) return;
    const Ref<DAZGoodActionData> spot = New<DAZGoodActionData>();
    spot->mSpawnerId = spotName;
    // State reads the runs per stage through this link and would stay at 0 without it.
    spot->mManager = this;
    GoodActions.push_back(spot);
}

Ref<DAZGoodActionData> DAZManager::GetDAZGoodActionData(const std::string& name) const {
    for (const Ref<DAZGoodActionData>& spot : GoodActions)
        if (spot->mSpawnerId == name) return spot;
    // Null means not planted yet, which is what the spawner relies on to enable its trigger.
    return nullptr;
}

// This is a global shader value, not a material's own, so it stays until something sets it again.
void DAZManager::SetIngameBackgroundSaturation() { Shader::Globals().SetFloat("_Saturation", 0); }

float DAZManager::GetBarProgress() const {
    return JamRatio(static_cast<float>(TotalGarbageCollected), static_cast<float>(TotalGarbageToCollect));
}

float DAZManager::GetPartialProgressBar() const {
    const int rewards = mRewards ? static_cast<int>(mRewards->size()) : 0;
    const int segment = rewards > 0 ? TotalGarbageToCollect / rewards : 0;
    // Progress within the current segment: with segments of 25, a total of 60 and index 2, (60 -
    // 50) / 25 gives 0.4. Without rewards the segment is 0 and so is the result.
    return JamRatio(static_cast<float>(TotalGarbageCollected - mSegmentIndex * segment), static_cast<float>(segment));
}

Ref<DAZManager::EventReward> DAZManager::GetNextReward() const {
    // Null also once the last reward has been passed, so callers must be ready for it.
    if (!mRewards || mSegmentIndex < 0 || mSegmentIndex >= static_cast<int>(mRewards->size())) return nullptr;
    return (*mRewards)[mSegmentIndex];
}

float DAZManager::GetWorldWideProgress() const {
    return JamRatio(static_cast<float>(WorldwideCount), static_cast<float>(mWorldwideTotal));
}

bool DAZManager::UseVaccum() const { return mIs4Roviz && GameEventsManagersController::Instance()->IsPlayingGameEvent; }

void DAZManager::ShowGameEventButton(bool visible) {
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    // The cast gives null when another menu is open, and the request is then dropped.
    if (menu) menu->EnableDAZ(visible, mIs4Roviz);
}

void DAZManager::SendAnalyticsButtonPressed(int32_t mode) {
    TarvoAnalytics::ReportUIButtonClick(mode == ANALYTICS_MODE_PLAY ? "mangrove_Play" : "mangrove_Button", "main_menu");
}

void DAZManager::OpenPopupGreenGameJam() {
    const Handle<Popup_GGJamRewards> popup =
        PopupManager::Instance()->GetPopup<Popup_GGJamRewards>(EPopupType::GGJamRewards);
    if (!popup) return;
    if (mIs4Roviz)
        popup->Setup4Roviz();
    else
        popup->SetupDAZ();
    // Cleared before the popup opens, so the close callback reacts just to a shark noted by
    // SendGiveRerwardMetrics since then.
    mRewardedShark = SharkType::none;
    popup->ShowPopup({this, [this](ECloseAction) {
                          if (mRewardedShark == SharkType::none) return;
                          const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
                          if (menu) menu->OnTryScrollToShark(SharkStats::GetBasicSharkFromEvolved(mRewardedShark));
                      }});
}

void DAZManager::SendGiveRerwardMetrics(const std::string& sku, int32_t amount, bool mainRewardUsed) {
    // A sku that starts with a digit is not tried as a shark name, so a numeric sku is not read as
    // a SharkType.
    if (!sku.empty() && !std::isdigit(static_cast<unsigned char>(sku.front()))) {
        if (const std::optional<SharkType> shark = TryParseEnum<SharkType>(sku, Casing::Ignore);
            shark && *shark != SharkType::none)
            mRewardedShark = *shark;
    }
    const Ref<Inventory::Item> item =
        Rozu::_Instance ? Rozu::_Instance->_InventoryManager->TheInventory()->FindItemByName(sku) : nullptr;
    // Both tests are needed: the report reads the type and quantity from the inventory item, which
    // is null when there is no Rozu instance.
    if (GameProgress::IsRewardSkuAnItem(sku) && item)
        TarvoAnalytics::ReportVirtualGoodEarned(amount, sku, GameMode, EnumName(item->m_ItemType), item->m_quantity,
                                                "GGJam");
    // The fourth argument is the number of runs since the event began that were not event runs: 20
    // done, started at 12 and 5 in the event gives 3.
    TarvoAnalytics::ReportDAZRewardsCollected(TotalGarbageCollected, sku, amount,
                                              TarvoAnalytics::m_GameLoopDone - StartedAtRun - GameRunsDone,
                                              GameRunsDone, !mainRewardUsed);
}

int DAZManager::GetAmountGarbageToCollectToGiveRewardQRV(int tierIndex) const {
    // An index without a percentage gets the largest int as its threshold, which in practice keeps
    // that tier unreached.
    if (!m_rewardsGarbageToCollect || tierIndex < 0 || tierIndex >= static_cast<int>(m_rewardsGarbageToCollect->size()))
        return std::numeric_limits<int>::max();
    // A share of 0.25 of 1000 gives 250, which REDUCE_TARGET_PROGRESS then scales; the cast drops
    // the fraction.
    return static_cast<int>((*m_rewardsGarbageToCollect)[tierIndex] * static_cast<float>(TotalGarbageToCollect) *
                            REDUCE_TARGET_PROGRESS);
}

// Returns how many tiers are reached as long as one of them is still to be given, otherwise 0.
// With three reached and the second not given, the result is 3, not 2; with the three given it is
// 0.
int DAZManager::TierIndexOver(const std::optional<std::vector<Reward>>& tiers) const {
    if (!tiers) return 0;
    int reached = 0;
    for (int tier = 0; tier < static_cast<int>(tiers->size()); ++tier)
        if (TotalGarbageCollected >= GetAmountGarbageToCollectToGiveRewardQRV(tier)) ++reached;
    if (reached == 0) return 0;
    // Looks at the first `reached` tiers, which are the reached ones provided that the percentages
    // rise with the index.
    for (int tier = 0; tier < reached && tier < static_cast<int>(tiers->size()); ++tier)
        if (!(*tiers)[tier].mGiven) return reached;
    return 0;
}

int DAZManager::GetRewardIndex() const { return TierIndexOver(mRewards_CN); }

// Paid tiers share the thresholds of the normal ones but carry their own mGiven, so the two
// results can differ.
int DAZManager::GetIAPRewardIndex() const { return TierIndexOver(mIapRewards); }

// Counts reached tiers whether given or not, and against the full share without
// REDUCE_TARGET_PROGRESS, so it can be lower than what TierIndexOver counts when that factor is
// below 1. With shares 0.25, 0.5 and 1 of 1000, a total of 600 gives 2.
int DAZManager::GetMaxRewardIndex() const {
    if (!mRewards_CN || !m_rewardsGarbageToCollect) return 0;
    int reached = 0;
    for (size_t tier = 0; tier < mRewards_CN->size() && tier < m_rewardsGarbageToCollect->size(); ++tier)
        if (static_cast<float>(TotalGarbageCollected) >=
            (*m_rewardsGarbageToCollect)[tier] * static_cast<float>(TotalGarbageToCollect))
            ++reached;
    return reached;
}
