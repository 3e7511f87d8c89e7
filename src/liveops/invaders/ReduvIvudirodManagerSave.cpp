/*
 * Handles the missions, the remote settings and the saved state of the invaders season. A mission
 * is drawn from the definition that fits the player's highest shark, advances during runs, and is
 * paid and replaced by PayChallenge. ApplyRemoteConfig overlays the current settings and rebuilds
 * the table that governs how archetypes evolve. Save and Load use a flat map with a count for each
 * list and indexed keys for its entries, so both must agree on the key names.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/rewards/SavedValues.h"

namespace {

SharkStats& ChallengeSharks() { return *Rozu::_Instance->_SharkStats; }

/// A saved entry's key, such as "Mission[0].Step", from its index and what follows it.
std::string InvaderMissionKey(size_t index, std::string_view field) { return Concat("Mission[", index, field); }
std::string SavedInvaderKey(size_t index, std::string_view field) { return Concat("Invader[", index, field); }

// Enums are saved by name, so reordering their members does not spoil a save. A name that cannot
// be parsed, or a value that is not a defined member, gives the fallback.
template <class E>
E SavedInvaderEnumOr(const Value& saved, const std::string& key, E fallback) {
    const std::optional<E> parsed = TryParseEnum<E>(SavedValueOr(saved, key, std::string()), Casing::Ignore);
    return parsed && IsDefined(*parsed) ? *parsed : fallback;
}

const char* ChallengeSource(EInvadersChallenge challenge) {
    switch (challenge) {
        case EInvadersChallenge::Sharkeater: return "invader_Sharkeater";
        case EInvadersChallenge::Friend: return "invader_Friend";
        case EInvadersChallenge::Nemesis: return "invader_Nemesis";
        case EInvadersChallenge::Massacre: return "invader_Massacre";
        case EInvadersChallenge::Season: break;
    }
    return "";
}

}  // namespace

// Challenges

int ReduvIvudirodManager::UnClaimedRewardCount() const {
    // Counts finished missions that wait to be claimed; PayChallenge takes one out of the count by
    // putting a new mission in its slot.
    return static_cast<int>(std::ranges::count_if(
        mMissions, [](const Ref<Mission>& mission) { return mission && mission->mStep >= mission->mTotalSteps; }));
}

ReduvIvudirodManager::MissionDef ReduvIvudirodManager::FindMissionDef(EChallenge challenge) const {
    const auto list = mMissionsDefs.find(challenge);
    // Without definitions for the challenge the caller gets a default MissionDef, not an error.
    if (list == mMissionsDefs.end() || list->second.empty()) return {};
    const SharkStats& sharks = ChallengeSharks();
    const SharkType highest = sharks.GetHighestOwnedShark();
    MissionDef found = list->second.front();
    for (size_t index = 1; index < list->second.size(); ++index) {
        const MissionDef& entry = list->second[index];
        // The last matching entry wins, so the list must rise by shark and then by level. Suppose
        // two entries ask for the same shark at levels 1 and 5: a player whose highest shark is
        // that one at level 4 gets the first, and one who owns a higher shark gets the second
        // whatever the level. The opening entry of the list needs no match.
        if (static_cast<int>(highest) > static_cast<int>(entry.minSharkType)) {
            found = entry;
        } else if (highest == entry.minSharkType &&
                   sharks.GetStats(highest)->m_progress.sizeLevel >= entry.minSharkLevel) {
            found = entry;
        }
    }
    return found;
}

void ReduvIvudirodManager::CreateNewMission(int slot, EChallenge challenge) {
    if (slot < 0 || slot >= static_cast<int>(mMissions.size())) return;
    const MissionDef definition = FindMissionDef(challenge);
    const Ref<Mission> mission = New<Mission>();
    mission->mChallenge = challenge;
    mission->mStep = 0;
    // The upper bound of the draw is exclusive, hence the + 1: a definition of 3 to 5 steps draws
    // from 3 up to but not including 6. The streak length below works the same way.
    mission->mTotalSteps = Random::Range(definition.minSteps, definition.maxSteps + 1);
    mission->mCoinsToRerward = definition.coinsToReward;
    if (challenge == EChallenge::Nemesis) {
        // The manager keeps a single nemesis, so each new Nemesis mission changes the target.
        // PopulateSuperSharks brings it into the cast when the next run starts.
        mNemesisSharkDef = Random::Range(0, static_cast<int>(mSuperSharksDefs.size()));
    } else if (challenge == EChallenge::Massacre) {
        mission->mKillStreaks = 0;
        mission->mTotalKillStreaks = Random::Range(definition.minKillStreak, definition.maxKillStreak + 1);
    }
    mMissions[slot] = mission;
}

void ReduvIvudirodManager::ApplyChallengeReward(int missionIndex) { PayChallenge(missionIndex, false); }

void ReduvIvudirodManager::ApplyChallengeRewardQRV(int missionIndex) { PayChallenge(missionIndex, true); }

void ReduvIvudirodManager::PayChallenge(int missionIndex, bool reportSource) {
    if (missionIndex < 0 || missionIndex >= static_cast<int>(mMissions.size())) return;
    // A reference of its own keeps the finished mission alive: CreateNewMission overwrites the
    // slot, and the reports below still need the old challenge.
    const Ref<Mission> mission = mMissions[missionIndex];
    // An unfinished mission pays nothing. This also stops a repeated claim, because the
    // replacement starts at step 0 and has its own steps to complete.
    if (!mission || mission->mStep < mission->mTotalSteps) return;
    const int coins = mission->mCoinsToRerward;
    ChallengeSharks().AddCurrency(coins, SharkStats::EAddCurrencyMode::None);
    // The new mission has the same challenge but a definition chosen afresh, so its steps and
    // coins follow the player's present highest shark. The coins paid above were fixed when the
    // old mission was made.
    CreateNewMission(missionIndex, mission->mChallenge);
    // Saved after both the payment and the replacement, so that the stored game does not hold the
    // coins together with a mission that can still be claimed.
    Rozu::SaveGame();
    TarvoAnalytics::ReportInvadersRewards(mission->mChallenge, "Coins", coins);
    // Only ApplyChallengeRewardQRV asks for this second report, which names the challenge as the
    // source of the coins.
    if (reportSource) TarvoAnalytics::ReportCoinsCollectedWithStrSource(coins, ChallengeSource(mission->mChallenge));
}

void ReduvIvudirodManager::DEV_MissionStepUp(int missionIndex) {
    if (missionIndex < 0 || missionIndex >= static_cast<int>(mMissions.size())) return;
    Mission& mission = *mMissions[missionIndex];
    // Stops at the total, as in a run, so a finished mission is not pushed past its end.
    if (mission.mStep < mission.mTotalSteps) ++mission.mStep;
}

void ReduvIvudirodManager::DEBUG_CompleteAllChallenges() {
    for (const Ref<Mission>& mission : mMissions) {
        if (mission) mission->mStep = mission->mTotalSteps;
    }
}

// Remote configuration

void ReduvIvudirodManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    // Each current value is passed as the default, so a variable missing from the configuration
    // changes nothing.
    mEnabled = provider.GetVariableBoolean("ReduvIvudirod.Enabled", mEnabled);
    mDisableNewSeasons = provider.GetVariableBoolean("ReduvIvudirod.DisableNewSeasons", mDisableNewSeasons);
    // Capped from above only; with a value below 1 PopulateSuperSharks creates no invaders.
    mTotalSpawnPoints = std::min(MAX_SPAWNS_POINTS_SUPPORTED,
                                 provider.GetVariableInt("ReduvIvudirod.TotalSpawnPoints", mTotalSpawnPoints));
    MIN_SHARK_PROGRESSION = provider.GetVariableInt("ReduvIvudirod.MinSharkProgression", MIN_SHARK_PROGRESSION);

    const std::optional<std::vector<std::string>> archetypes =
        provider.GetVariableObjectKeys("ReduvIvudirod.AIDirector");
    // Without an AIDirector section the present table stays whole. With one, the new table holds
    // just the archetypes it names: if the table has Runaway and Assassin and the section lists
    // only Runaway, kills of assassins no longer make anyone evolve.
    if (!archetypes) return;
    std::map<AI, ArchetypeUpdateData> table;
    for (const std::string& name : *archetypes) {
        const std::optional<AI> archetype = TryParseEnum<AI>(name, Casing::Ignore);
        if (!archetype || *archetype == AI::None) continue;
        const auto current = m_archetypeUpdate.find(*archetype);
        // Configuration can adjust an archetype that is already in the table but not add one,
        // because the record in place supplies the defaults.
        if (current == m_archetypeUpdate.end()) continue;
        const ArchetypeUpdateData& was = current->second;
        // The name may be listed in any letter case, but its values are read under the enum's own
        // spelling.
        const std::string prefix = Concat("ReduvIvudirod.AIDirector.", EnumName(*archetype));
        // A fresh record, so the count of kills in mArchetypeKilled is not carried over from the
        // old one.
        ArchetypeUpdateData record;
        record.m_archetypeToKill = provider.GetVariableInt(prefix + ".ArchetypeToKill", was.m_archetypeToKill);
        record.m_archetypeToReplace = provider.GetVariableInt(prefix + ".ArchetypeToReplace", was.m_archetypeToReplace);
        const std::string evolve =
            provider.GetVariableString(prefix + ".ArchetypeToEvolveInto", EnumName(was.m_archetypeToEvolveInto));
        const std::optional<AI> evolveInto = TryParseEnum<AI>(evolve, Casing::Exact);
        // The target must match in letter case too, and an unknown one throws. The table is
        // replaced only after the loop, so it is then still the old one, while the settings read
        // at the top have already taken effect.
        if (!evolveInto) {
            throw ArgumentError(Concat("\"", evolve, "\" is no archetype for ", prefix, ".ArchetypeToEvolveInto"));
        }
        record.m_archetypeToEvolveInto = *evolveInto;
        record.m_chanceModifier = provider.GetVariableInt(prefix + ".ChanceModifier", was.m_chanceModifier);
        table[*archetype] = record;
    }
    m_archetypeUpdate = std::move(table);
}

// Save

Value ReduvIvudirodManager::Save() const {
    // Leaves out what can be rebuilt: InitTarvo derives the season's end from its id, and the kill
    // streaks and last run's kills are reset when a run starts.
    Value saved = Value::NewMap();
    saved.Set("CurrentSeasonId", mCurrentSeasonId);
    saved.Set("NemesisSharkDef", mNemesisSharkDef);
    saved.Set("EnabledInSettings", mEnabledInSettings);
    // The count is stored with the entries because Load uses it to know how many indexed keys to
    // read.
    saved.Set("Missions", static_cast<int>(mMissions.size()));
    for (size_t index = 0; index < mMissions.size(); ++index) {
        const Mission& mission = *mMissions[index];
        saved.Set(InvaderMissionKey(index, "].Challenge"), EnumName(mission.mChallenge));
        saved.Set(InvaderMissionKey(index, "].Step"), mission.mStep);
        saved.Set(InvaderMissionKey(index, "].TotalSteps"), mission.mTotalSteps);
        saved.Set(InvaderMissionKey(index, "].TotalKillStreaks"), mission.mTotalKillStreaks);
        saved.Set(InvaderMissionKey(index, "].CoinsToRerward"), mission.mCoinsToRerward);
    }
    saved.Set("Invaders", static_cast<int>(mKills.size()));
    for (size_t index = 0; index < mKills.size(); ++index) {
        const Invader& invader = *mKills[index];
        saved.Set(SavedInvaderKey(index, "].SharkType"), EnumName(invader.mSharkType));
        saved.Set(SavedInvaderKey(index, "].AI"), EnumName(invader.mAI));
        saved.Set(SavedInvaderKey(index, "].UserWins"), invader.mUserWins);
        saved.Set(SavedInvaderKey(index, "].UserLose"), invader.mUserLose);
        saved.Set(SavedInvaderKey(index, "].DefIndex"), invader.mDefIndex);
    }
    return saved;
}

void ReduvIvudirodManager::Load(const Value& saved) {
    // Anything but a map leaves the present state untouched.
    if (!saved.IsMap()) return;
    // The end of the season is not set here, so InitTarvo has to run after the id is loaded to
    // work it out.
    mCurrentSeasonId = SavedValueOr(saved, "CurrentSeasonId", 0);
    TarvoAnalytics::mInvadersSessionId = mCurrentSeasonId;
    mNemesisSharkDef = SavedValueOr(saved, "NemesisSharkDef", 0);
    // A save without this entry keeps the setting as it is instead of switching it to a default.
    if (saved.Contains("EnabledInSettings"))
        mEnabledInSettings = SavedValueOr(saved, "EnabledInSettings", mEnabledInSettings);

    mMissions.clear();
    // A negative count is read as 0. If the list ends up with the wrong length,
    // CreateNewSeasonTarvo builds a new one at the next season.
    const int missions = std::max(SavedValueOr(saved, "Missions", 0), 0);
    for (int index = 0; index < missions; ++index) {
        const Ref<Mission> mission = New<Mission>();
        mission->mChallenge =
            SavedInvaderEnumOr(saved, InvaderMissionKey(index, "].Challenge"), EChallenge::Sharkeater);
        mission->mStep = SavedValueOr(saved, InvaderMissionKey(index, "].Step"), 0);
        mission->mTotalSteps = SavedValueOr(saved, InvaderMissionKey(index, "].TotalSteps"), 0);
        mission->mTotalKillStreaks = SavedValueOr(saved, InvaderMissionKey(index, "].TotalKillStreaks"), 0);
        mission->mCoinsToRerward = SavedValueOr(saved, InvaderMissionKey(index, "].CoinsToRerward"), 0);
        mMissions.push_back(mission);
    }

    mKills.clear();
    const int invaders = std::max(SavedValueOr(saved, "Invaders", 0), 0);
    for (int index = 0; index < invaders; ++index) {
        // Only the index of the definition is kept, and mDef() looks it up when asked.
        // PopulateSuperSharks finds a loaded invader by this index and goes on with its counters.
        const Ref<Invader> invader = New<Invader>(SavedValueOr(saved, SavedInvaderKey(index, "].DefIndex"), 0));
        invader->mSharkType = SavedInvaderEnumOr(saved, SavedInvaderKey(index, "].SharkType"), SharkType::reef);
        // The archetype and the shark type last until the invader is next cast, when
        // PopulateSuperSharks assigns both again.
        invader->mAI = SavedInvaderEnumOr(saved, SavedInvaderKey(index, "].AI"), AI::Runaway);
        invader->mUserWins = SavedValueOr(saved, SavedInvaderKey(index, "].UserWins"), 0);
        invader->mUserLose = SavedValueOr(saved, SavedInvaderKey(index, "].UserLose"), 0);
        mKills.push_back(invader);
    }
}
