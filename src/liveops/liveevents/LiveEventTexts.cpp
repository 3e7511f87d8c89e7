/*
 * Builds the texts a live event shows to players, plus a plain dump and a debug panel for
 * developers. Player texts such as the description, results and HUD score share one scheme: a key
 * is joined from a fixed prefix and GetEventLocKey, and its translation is filled with arguments
 * by position. The order of those arguments is thus a contract with the translations, and changing
 * it here would put the wrong words into them.
 */
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/logging/ZQ.h"
#include "foundation/text/TimeString.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/PrizeTier.h"

namespace Tarvo {
namespace {

constexpr const char* kTextError = "[FF0000]ERROR";
constexpr double kLiveEventSecondsPerMinute = 60;
constexpr int64_t kDeveloperScoreStep = 100;

std::string LiveEventText(std::string_view key) { return Localization::instance()->Get(key); }

std::string LiveEventPattern(std::string_view key, const std::vector<std::string>& arguments) {
    return FormatList(LiveEventText(key), arguments);
}

}  // namespace

// Generic events use their own key, because their enum name does not say what is counted. For
// other kinds the name serves, so a SCORE_MAX event's HUD pattern is FE_EVENT_HUD_SCORE_MAX.
std::string LiveEvent::GetEventLocKey() const {
    return engine::Text::ToUpper(IsGenericEvent() ? m_genericEventKey : EnumName(m_eventType));
}

// Key suffixes and arguments grow together, the arguments in the order enemy, area, shark,
// accessory. An ENEMY_SUM event with an area and a required shark asks for
// FE_EVENT_DESCRIPTION_ENEMY_SUM_MAP_EQUIP with three arguments. Without the area the key loses
// _MAP and the shark moves from third place to second.
std::string LiveEvent::GetLocalisedDescription() const {
    std::string key = "FE_EVENT_DESCRIPTION_" + GetEventLocKey();
    std::vector<std::string> arguments;
    if (IsEnemyTypeEvent()) arguments.push_back(GetLocalisedEatTarget());
    if (m_requiredArea != Area::None) {
        key += "_MAP";
        arguments.push_back(
            LiveEventText("FE_EVENT_DESCRIPTION_MAP_" + engine::Text::ToUpper(EnumName(m_requiredArea))));
    }
    // The suffix is the same for a shark and for an accessory, so the key does not tell the
    // translation which of them follows.
    if (HasRequirements()) key += "_EQUIP";
    if (HasSharkRequirement()) arguments.push_back(GetLocalisedRequiredShark());
    if (HasAccessoryRequirement()) arguments.push_back(GetLocalisedRequiredAccessory());
    return LiveEventPattern(key, arguments);
}

std::string LiveEvent::GetLocalisedEatTarget() const {
    // Keeps the precedence of LiveEventSession::EatEnemy, where a named type hides the species, so
    // the text names what is really counted.
    if (m_targetEnemyType != "unassigned")
        return LiveEventText("FE_EVENT_ENEMY_" + engine::Text::ToUpper(m_targetEnemyType));
    if (m_targetEnemySpecies != TypeAttributes::Species::undefined)
        return LiveEventText("FE_EVENT_SPECIES_" + engine::Text::ToUpper(EnumName(m_targetEnemySpecies)));
    // Reached when neither a type nor a species is set, whatever the event's kind. The error text
    // is returned instead of throwing, so the screen still gets a string.
    ZQ::LiveEvents.Error("GetLocalisedEatTarget - ScoringMethod is not ENEMY_MAX || ENEMY_SUM");
    return kTextError;
}

std::string LiveEvent::GetLocalisedRequiredShark() const {
    if (!HasSharkRequirement()) {
        ZQ::LiveEvents.Error("GetLocalisedRequiredShark - RequiredSharkType is none");
        return kTextError;
    }
    return LiveEventText("FE_EVENT_DESCRIPTION_SHARK_" + engine::Text::ToUpper(EnumName(m_requiredShark)));
}

std::string LiveEvent::GetLocalisedRequiredAccessory() const {
    if (!HasAccessoryRequirement()) {
        ZQ::LiveEvents.Error("GetLocalisedRequiredAccessory - RequiredAccessory is null or empty");
        return kTextError;
    }
    // Spaces become underscores to fit the key style: an accessory "Top Hat" looks up
    // FE_EVENT_DESCRIPTION_ITEM_TOP_HAT.
    return LiveEventText("FE_EVENT_DESCRIPTION_ITEM_" +
                         engine::Text::ToUpper(engine::Text::Replace(m_requiredAccessory, " ", "_")));
}

std::string LiveEvent::GetLocalisedLeaderboardTitle() const {
    const std::string key = "FE_EVENT_LEADERBOARD_TITLE_" + GetEventLocKey();
    return IsEnemyTypeEvent() ? LiveEventPattern(key, {GetLocalisedEatTarget()}) : LiveEventText(key);
}

// Takes the score already formatted, so the caller picks its style. It is the first argument, with
// the enemy after it where there is one.
std::string LiveEvent::GetLocalisedResults(std::string_view scoreText) const {
    std::vector<std::string> arguments{std::string(scoreText)};
    if (IsEnemyTypeEvent()) arguments.push_back(GetLocalisedEatTarget());
    return LiveEventPattern("FE_EVENT_RESULTS_" + GetEventLocKey(), arguments);
}

std::string LiveEvent::GetLocalisedScore(int64_t score) const {
    // Time scores are whole seconds and the formatter is handed minutes: 150 is passed as 2.5.
    if (IsTimeEvent())
        return TimeString::GetFormatedTimeString(static_cast<double>(score) / kLiveEventSecondsPerMinute);
    return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", score);
}

std::string LiveEvent::GetLocalisedHUDScore(int64_t score) const {
    std::vector<std::string> arguments{GetLocalisedScore(score)};
    if (IsEnemyTypeEvent()) arguments.push_back(engine::Text::ToUpper(GetLocalisedEatTarget()));
    return LiveEventPattern("FE_EVENT_HUD_" + GetEventLocKey(), arguments);
}

std::string LiveEvent::GetInfoPretty() const {
    // The description stays blank until FullyParsed is set, so the dump can also be taken of an
    // event before that point.
    std::string info = Concat("- Id: ", m_eventId, "\n- Name: ", m_nameKey,
                              "\n- Description: ", FullyParsed ? GetLocalisedDescription() : std::string(), "\n");
    info += Format("- Type: {0}\n", EnumName(m_eventType));
    info += Format("- End Date: {0}\n", m_endDate);
    info += Format("- Time Left: {0}\n", TimeLeft());
    info += Format("- Required Shark: {0}\n", EnumName(m_requiredShark));
    info += Format("- Claimed Reward: {0}\n", m_claimedReward);
    info += Format("- Required Area: {0}\n", EnumName(m_requiredArea));
    info += Format("- Meets Participation Requirements: {0}\n", MeetsParticipationRequirements());
    info += Format("- Meets Display Requirements: {0}\n", MeetsDisplayRequirements());
    info += Format("- Target Enemy Species: {0}\n", EnumName(m_targetEnemySpecies));
    info += Concat("- Target Enemy Type: ", m_targetEnemyType, "\n");
    // A tier prints only the rewards it has: percentile 10 with 500 coins and neither gems nor an
    // item gives "> 10% [Coins: 500]".
    if (!m_prizeTiers.empty()) {
        info += "- Prize Tiers:\n";
        for (const Ref<PrizeTier>& tier : m_prizeTiers) {
            info += Format("    > {0}%", tier->Percentile());
            if (tier->CoinsRewardAmount() > 0) info += Format(" [Coins: {0}]", tier->CoinsRewardAmount());
            if (tier->GemsRewardAmount() > 0) info += Format(" [Gems: {0}]", tier->GemsRewardAmount());
            if (!tier->ItemRewardId().empty()) info += Concat(" [Item: ", tier->ItemRewardId(), "]");
            info += "\n";
        }
    }
    info += Format("- Dirty Score: {0}\n", DirtyScore());
    info += Format("- Score To Post: {0}\n", m_scoreToPost);
    info += Format("- Active: {0}\n", Active());
    info += Format("- Expired: {0}\n", Expired());
    info += Format("- Ended: {0}", Ended());
    return info;
}

// Immediate-mode panel: it is drawn anew on each call, and a button reports its press as the
// return value, so each edit sits in the condition of its own button and writes straight to the
// event's fields.
void LiveEvent::OnGUI() {
    namespace Gui = engine::ImmediateGui;
    Gui::Label(Concat(m_eventId, Active() ? " (active)" : " (inactive)"));
    Gui::Label(Concat(m_startDate.ToString(), " - ", m_endDate.ToString()));
    if (!m_isDBUpdate) {
        // The panel has no text field: the score is stepped instead.
        Gui::Label(Concat("Score: ", m_scoreToPost));
        Gui::SameLine();
        // The step has no lower bound, so the score can go below 0. It leaves m_dirtyScore as it
        // is; that flag has its own button below.
        if (Gui::Button("-100")) m_scoreToPost -= kDeveloperScoreStep;
        Gui::SameLine();
        if (Gui::Button("+100")) m_scoreToPost += kDeveloperScoreStep;
        Gui::Label(GetLocalisedEventName());
        Gui::Label(FullyParsed ? GetLocalisedDescription() : std::string());
    } else {
        Gui::Label("Hidden Event!");
    }
    Gui::Label(m_remoteConfig ? Json::Write(m_remoteConfig->Data()) : std::string("null"));
    // A hidden event ends here, showing its id, dates and configuration but no controls.
    if (m_isDBUpdate) return;
    if (Gui::Button(Concat("Dirty: ", m_dirtyScore))) m_dirtyScore = !m_dirtyScore;
    Gui::SameLine();
    if (Gui::Button(Concat("Viewed: ", m_viewedPrizes))) m_viewedPrizes = !m_viewedPrizes;
    Gui::SameLine();
    if (Gui::Button(Concat("Claimed: ", m_claimedReward))) m_claimedReward = !m_claimedReward;
    if (Gui::Button(Concat("Leaderboard dirty: ", LeaderboardIsDirty()))) {
        const DateTime now = DateTime::Now();
        // This state is held as a time and not as a flag, so the button moves the time: one still
        // ahead is pulled back to now, and one already past is put CleanLeaderboardMinutes after
        // now.
        m_dirtyLeaderboardTime = m_dirtyLeaderboardTime > now ? now : now.AddMinutes(CleanLeaderboardMinutes);
    }
    if (Gui::Button("End Locally (No Rewards)")) EndLocally();
}

}  // namespace Tarvo
