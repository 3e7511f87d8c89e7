/*
 * Turns a live event's configuration into the rewards, tips and point goals of a segmented track,
 * and carries the player's progress to and from the save data. InitGameEvent has to run before
 * ReadPersistence, because the saved states are laid by position onto the reward and tip lists
 * that it builds. Save and ReadPersistence are tied by their text keys, so a key changed in one
 * must change in the other. The story's place is held by GameTriggersManager, which gets the
 * trigger file here and later the trigger to resume.
 */
#include "liveops/gameevents/GameEventsManager2023.h"

#include <charconv>

#include "analytics/facade/AnalyticsContext.h"
#include "app/config/NestedDictionary.h"
#include "app/data/TypedReads.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/GameTriggersManager.h"

CREATABLE_BY_NAME(GameEventsManager2023, "GameEventsManager2023");

namespace {

// Highest category index counted from 0; the configuration counts from 1.
constexpr int kLastTipCategory = 4;

/// The configuration's value, or the fallback when it is absent or of another kind.
template <class T>
T ConfigValue(const Value& config, std::string_view key, T fallback) {
    return config.IsMap() ? GameDataUtils::GetValue<T>(config, key, fallback) : fallback;
}

// A bad entry becomes a default reward instead of being left out, so that the later rewards keep
// their index and with it their segment and their saved keys.
Ref<GameEventsManager2023::Reward> RewardOf(const Value& text) {
    try {
        return New<GameEventsManager2023::Reward>(text.IsString() ? text.AsString() : text.ToString());
    } catch (const std::exception& error) {
        ZQ::LiveEvents.Log(Concat("Game event 2023: an unreadable reward '", text.ToString(), "': ", error.what()));
        return New<GameEventsManager2023::Reward>();
    }
}

// The whole text has to be a number within int: "12" gives 12, while "12a", " 12", "+12" and an
// empty text give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void GameEventsManager2023::InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    GameEventManager::InitGameEvent(config, liveEvent);
    mEnabled = true;
    TotalEventPointsToCollect = ConfigValue(config, "TotalEventPointsToCollect", 0);
    EventPointsSegmentsGoal = ConfigValue(config, "EventPointsSegmentGoals", 0);
    UseSegmentedFillBar = ConfigValue(config, "UseSegmentedFillBar", false);
    mEventTipTokePrefabName = ConfigValue(config, "EventTipTokenPrefab", std::string());
    // A repeated initialisation would otherwise append its rewards behind the earlier ones.
    mRewards.clear();
    if (const Value* rewards = config.Find("Rewards"); rewards && rewards->IsList()) {
        for (const Value& text : rewards->AsList()) mRewards.push_back(RewardOf(text));
    }
    // Whole-number division: 1000 points in 4 segments give 250 each. No segments give 0 instead
    // of a division by zero.
    EventPointsPerSegment = EventPointsSegmentsGoal != 0 ? TotalEventPointsToCollect / EventPointsSegmentsGoal : 0;
    if (const Value* file = config.Find("GameTriggers"); file && file->IsString())
        GameTriggersManager::Instance()->GetGameEvents("GameTriggers/" + file->AsString());
    ReadTipTokens(config);
    mFirstGameEvent = ConfigValue(config, "FirstGameTrigger", std::string());
    if (StartedAtRun == 0) StartedAtRun = TarvoAnalytics::m_GameLoopCount;
    if (IsActive()) {
        mIsActive = true;
        ShowGameEventButton(true);
        StartCheckEventFinished();
    }
}

void GameEventsManager2023::ReadTipTokens(const Value& config) {
    const Value* tips = config.Find("Tips");
    const Value* tokens = tips && tips->IsMap() ? tips->Find("Tokens") : nullptr;
    if (!tokens || !tokens->IsList()) return;
    // Starts a fresh list, so reading the configuration again doubles nothing.
    mTipsTokens.emplace();
    for (const Value& entry : tokens->AsList()) {
        const Ref<TipToken> token = New<TipToken>();
        // From 1-based to 0-based, held within range: 3 becomes 2, a missing category gives -1 and
        // then 0, and 9 ends at 4.
        token->categoryIndex = Clamp(ConfigValue(entry, "category", 0) - 1, 0, kLastTipCategory);
        token->titleTid = ConfigValue(entry, "title", std::string());
        token->descrTid = ConfigValue(entry, "text", std::string());
        const std::vector<std::string> reward = Text::Split(ConfigValue(entry, "reward", std::string("Coins:1")), ':');
        token->rewardSku = reward.empty() ? std::string() : reward[0];
        // "Gems:5" gives an amount of 5; a lone "Gems" or "Gems:x" keeps the sku with an amount of
        // 0.
        token->rewardAmount = reward.size() > 1 ? WholeNumber(reward[1]).value_or(0) : 0;
        mTipsTokens->push_back(token);
    }
}

Value GameEventsManager2023::Save() {
    if (!Enabled()) return {};
    const Value entry = ValueMap{{"GameEventRunsDone", GameRunsDone},
                                 {"GameEventStartedAtRun", StartedAtRun},
                                 {"TotalEventPointsCollected", TotalEventPointsCollected},
                                 {"SegmentIndex", mSegmentIndex},
                                 {"HasToShowInfo", HasToShowInfoPopup}};
    // The index is part of the key, as in RewardState0, so reordering the configured rewards would
    // hand a saved state to another reward.
    for (size_t index = 0; index < mRewards.size(); ++index) {
        entry.Set(Concat("MainSkuUsed", index), mRewards[index]->mMainRewardSkuUsed);
        entry.Set(Concat("RewardState", index), static_cast<int>(mRewards[index]->mState));
    }
    const std::optional<std::string> story = GameTriggersManager::Instance()->GetCurrentGameTriggerSku();
    if (story && !story->empty()) entry.Set("CurrentGameEvent", *story);
    if (mTipsTokens && !mTipsTokens->empty()) {
        std::vector<std::string> states;
        // States are stored as numbers, so renumbering the enum would change the meaning of
        // existing saves.
        for (const Ref<TipToken>& token : *mTipsTokens) states.push_back(ToText(static_cast<int>(token->state)));
        entry.Set("EventTipTokens", Text::Join(",", states));
    }
    return ValueMap{{mEventId, entry}};
}

void GameEventsManager2023::ReadPersistence() {
    // Null means that there is no saved data, so the fresh state stays and no trigger is activated
    // here.
    if (mPersistenceData.IsNull()) return;
    GameEventManager::ReadPersistence();
    const Value* found = mPersistenceData.IsMap() ? mPersistenceData.Find(mEventId) : nullptr;
    // Data without this event's entry is read as an empty map: the fields below take their
    // defaults, and the story begins at the first trigger.
    const Value entry = found && found->IsMap() ? *found : Value::NewMap();
    TotalEventPointsCollected = GameDataUtils::GetValue(entry, "TotalEventPointsCollected", 0);
    mSegmentIndex = GameDataUtils::GetValue(entry, "SegmentIndex", 0);
    HasToShowInfoPopup = GameDataUtils::GetValue(entry, "HasToShowInfo", true);
    for (size_t index = 0; index < mRewards.size(); ++index) {
        mRewards[index]->mMainRewardSkuUsed = GameDataUtils::GetValue(entry, Concat("MainSkuUsed", index), false);
        const int state = GameDataUtils::GetValue(entry, Concat("RewardState", index), 0);
        mRewards[index]->mState =
            IsDefined(static_cast<Reward::EState>(state)) ? static_cast<Reward::EState>(state) : Reward::EState::Locked;
    }
    if (mTipsTokens && entry.Contains("EventTipTokens"))
        ReadTipTokenStates(GameDataUtils::GetValue(entry, "EventTipTokens", std::string()));
    const std::string story = GameDataUtils::GetValue(entry, "CurrentGameEvent", mFirstGameEvent);
    if (!story.empty()) GameTriggersManager::Instance()->ActivateGameEvent(story);
}

void GameEventsManager2023::ReadTipTokenStates(const std::string& saved) {
    // A later configuration may have fewer tips than were saved; the parts beyond them are dropped.
    const std::vector<std::string> parts = Text::Split(saved, ',');
    // A part that is no valid state leaves its token as it was, without shifting the parts after
    // it.
    for (size_t index = 0; index < parts.size() && index < mTipsTokens->size(); ++index) {
        const std::optional<int> state = WholeNumber(Text::Trim(parts[index]));
        if (state && IsDefined(static_cast<TipToken::EState>(*state)))
            (*mTipsTokens)[index]->state = static_cast<TipToken::EState>(*state);
    }
}
