/*
 * Runs the invaders through one game run and books its results. OnGamePlay_GameRunInit decides
 * whether the season counts for the run, the spawners then register themselves by position, and
 * OnGamePlay_GameRunStarted casts the invaders and gives each a spawner where one is free; the
 * three steps must come in this order. During the run, wins and losses against an invader update
 * its counters, the missions and the mix of archetypes. mSuperSharks holds the cast of the run and
 * mKills the invaders fought this season, and both can point to the same objects.
 */
#include <algorithm>
#include <cmath>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Random.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "run/player/Player.h"
#include "run/spawning/ReduvIvudiroDpawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

// Highest index into SharkStats::basicTypes() that a destroyer can be drawn from.
constexpr int kLastInvaderBasicIndex = 17;
// Streak texts are looked up by kill count, from TID_PVP_STREAK_1 to TID_PVP_STREAK_9; later kills
// in the run show none.
constexpr int kMaxInvaderStreakMessage = 9;

SharkStats& InvaderRunSharks() { return *Rozu::_Instance->_SharkStats; }

}  // namespace

// The first spawner with a preference speaks for its whole group, and empty handles are skipped.
// None means that the group has no preference, which AssociateSharkToSpawner uses as its second
// choice.
ReduvIvudirodManager::AI ReduvIvudirodManager::InvaderSpawnerData::GetPrioritizedArchetype() const {
    for (const Handle<ReduvIvudiroDpawner>& spawner : mSpawners) {
        if (spawner && spawner->m_archetypeToPrioritize != AI::None) return spawner->m_archetypeToPrioritize;
    }
    return AI::None;
}

void ReduvIvudirodManager::OnGamePlay_GameRunInit() {
    // Decided once for the whole run: the later callbacks read this flag and not the clock, so a
    // season that ends in the middle of a run still counts its battles.
    mSeasonActiveInCurrentRun =
        IsAvailable() && GetSeasonSecondsLeft() >= 0 && InvaderRunSharks().IsCurrentBasicShark();
    mSpawnersDataFound.clear();
    TarvoAnalytics::ReportInvadersCleanAllBattleResults();
}

void ReduvIvudirodManager::OnGamePlay_GameRunInit_AddSpawner(int positionIndex,
                                                             const Handle<ReduvIvudiroDpawner>& spawner) {
    if (!mSeasonActiveInCurrentRun) return;
    // Spawners with the same position index form one group, and a group later serves a single
    // invader. A new group gets its first spawner at once, so no group is ever empty when
    // AssociateShark draws from it.
    const auto found = std::ranges::find_if(mSpawnersDataFound, [&](const Ref<InvaderSpawnerData>& group) {
        return group->mPositionIndex == positionIndex;
    });
    Ref<InvaderSpawnerData> group;
    if (found == mSpawnersDataFound.end()) {
        group = New<InvaderSpawnerData>();
        group->mPositionIndex = positionIndex;
        mSpawnersDataFound.push_back(group);
    } else {
        group = *found;
    }
    group->mSpawners.push_back(spawner);
}

void ReduvIvudirodManager::OnGamePlay_GameRunStarted() {
    if (!mSeasonActiveInCurrentRun) return;
    PopulateSuperSharks();
    // Must follow PopulateSuperSharks, since it goes through the new cast; an invader taken over
    // from mKills still carries the kills of an earlier run.
    ResetKills();
    mInvadersKilledInCurrentRun = 0;
    for (const Ref<Mission>& mission : mMissions) {
        // A massacre streak has to be reached within a single run, so its count starts again while
        // the mission's steps stay.
        if (mission && mission->mChallenge == EChallenge::Massacre) mission->mKillStreaks = 0;
    }
}

void ReduvIvudirodManager::ResetKills() {
    for (const Ref<Invader>& invader : mSuperSharks) invader->mLastRunKills = 0;
}

void ReduvIvudirodManager::PopulateSuperSharks() {
    const int slots = mTotalSpawnPoints;
    mSuperSharks.clear();
    // The slots are split in order into runaways, assassins and destroyers, with fractions
    // dropped. If the shares were 0.25 and 0.5, 8 slots would give runaways in 0 and 1, assassins
    // in 2 to 5 and destroyers in 6 and 7. With only 5 definitions the cast stops after slot 4, so
    // the destroyers are the first to go missing.
    const int runaways = static_cast<int>(static_cast<float>(slots) * RUNAWAY_PERCENTAGE);
    const int assassinsEnd = static_cast<int>(static_cast<float>(slots) * ASSASSIN_PERCENTAGE) + runaways;
    const int definitions = static_cast<int>(mSuperSharksDefs.size());
    // Each invader of a run has a definition of its own, so a run has no more invaders than there are definitions.
    const int invaders = std::min(slots, definitions);
    if (invaders < 1) return;
    std::vector<bool> used(definitions, false);
    for (int slot = 0; slot < invaders; ++slot) {
        int index = Random::Range(0, definitions);
        // Slot 2 is kept for the nemesis, so a run with three or more invaders includes it: if its
        // definition is taken already, slot 0 or 1 has it. The clamp is for a saved index beyond
        // the present table. The loop below steps on to the next free definition and wraps round,
        // and it ends because there are never more invaders than definitions.
        if (slot == 2) index = std::clamp(mNemesisSharkDef, 0, definitions - 1);
        while (used[index]) index = (index + 1) % definitions;
        used[index] = true;

        // An invader met earlier in the season is used again as the same object, so its wins and
        // losses add up and mKills does not get a second entry for the definition.
        const auto met =
            std::ranges::find_if(mKills, [&](const Ref<Invader>& kill) { return kill->mDefIndex == index; });
        const Ref<Invader> invader = met != mKills.end() ? *met : New<Invader>(index);
        invader->mPosIndex = slot;
        invader->mAI = slot < runaways ? AI::Runaway : slot < assassinsEnd ? AI::Assassin : AI::Destroyer;
        // The archetype's enum value is the index into m_firstSpawnTime, so that list must follow
        // the order of the enum. An archetype without an entry can spawn at once.
        const size_t wait = static_cast<size_t>(invader->mAI);
        invader->mSpawnableAt = DateTime::Now().AddSeconds(wait < m_firstSpawnTime.size() ? m_firstSpawnTime[wait] : 0);
        invader->mSharkType = GetSharkBasicType(invader->mAI);
        // Cleared first because a reused invader may still hold the spawner of its last run, and
        // AssociateSharkToSpawner sets nothing when no group is free.
        invader->mSpawner = nullptr;
        mSuperSharks.push_back(invader);
        AssociateSharkToSpawner(invader);
    }
}

SharkType ReduvIvudirodManager::GetSharkBasicType(AI archetype) const {
    const SharkStats& sharks = InvaderRunSharks();
    // A negative index counts as 0, the first basic type.
    const int basic = std::max(SharkStats::GetBasicIndex(SharkStats::GetBasicSharkFromEvolved(sharks.currentShark)), 0);
    int index = basic;
    // A destroyer is drawn above the player's basic shark, a runaway below it, and an assassin
    // matches it. The upper bound of the draw is exclusive: basic 5 with range 3 gives min(5 + 3 +
    // 1, 18) = 9, so 6 to 8, while range 0 allows everything up to 17. At either end of the list,
    // where nothing is higher or lower, the player's own index is kept.
    if (archetype == AI::Destroyer && basic < kLastInvaderBasicIndex) {
        const int range = sharks.CurrentStats()->m_destroyerSharkRange();
        const int bound =
            range != 0 ? std::min(basic + range + 1, kLastInvaderBasicIndex + 1) : kLastInvaderBasicIndex + 1;
        index = Random::Range(basic + 1, bound);
    } else if (archetype == AI::Runaway && basic >= 1) {
        index = Random::Range(0, basic);
    }
    return SharkStats::basicTypes()[index];
}

void ReduvIvudirodManager::AssociateSharkToSpawner(const Ref<Invader>& invader) {
    const auto firstFree = [&](auto&& matches) {
        return std::ranges::find_if(mSpawnersDataFound, [&](const Ref<InvaderSpawnerData>& group) {
            return !group->mHasBeenAssigned && matches(*group);
        });
    };
    // Tries free groups that prefer this archetype, then those without a preference, then whatever
    // is left. Invaders come here in slot order, so the early slots choose first; one that finds
    // no free group stays in the cast without a spawner.
    auto group =
        firstFree([&](const InvaderSpawnerData& data) { return data.GetPrioritizedArchetype() == invader->mAI; });
    if (group == mSpawnersDataFound.end())
        group = firstFree([](const InvaderSpawnerData& data) { return data.GetPrioritizedArchetype() == AI::None; });
    if (group == mSpawnersDataFound.end()) group = firstFree([](const InvaderSpawnerData&) { return true; });
    if (group != mSpawnersDataFound.end()) AssociateShark(*group, invader);
}

void ReduvIvudirodManager::AssociateShark(const Ref<InvaderSpawnerData>& group, const Ref<Invader>& invader) {
    // One spawner of the group is drawn for the invader. The others are taken out of the
    // SpawnerManager and switched off, so that a position brings out one invader and not several.
    const int chosen = Random::Range(0, static_cast<int>(group->mSpawners.size()));
    for (int index = 0; index < static_cast<int>(group->mSpawners.size()); ++index) {
        const Handle<ReduvIvudiroDpawner>& spawner = group->mSpawners[index];
        if (index == chosen) {
            invader->mSpawner = spawner;
        } else if (spawner) {
            if (const Handle<SpawnerManager>& manager = SpawnerManager::Instance()) manager->RemoveSpawner(spawner);
            spawner->GetGameObject()->SetActive(false);
        }
    }
    group->mHasBeenAssigned = true;
}

void ReduvIvudirodManager::OnGamePlay_GamePlayResumed(int secondsPaused) {
    if (!mSeasonActiveInCurrentRun) return;
    // The waiting times are points on the wall clock, so they move on by the length of the pause;
    // without this a 30 second wait would run out during a 60 second pause.
    for (const Ref<Invader>& invader : mSuperSharks)
        invader->mSpawnableAt = invader->mSpawnableAt.AddSeconds(secondsPaused);
}

void ReduvIvudirodManager::OnGamePlay_SuperSharkFound(const Ref<Invader>& invader) {
    if (!invader || !mSeasonActiveInCurrentRun) return;
    invader->mSpawnableAt = DateTime::Now().AddSeconds(kRespawnSeconds);
}

void ReduvIvudirodManager::OnGamePlay_SuperSharkLose(const Ref<Invader>& invader) {
    if (!invader || !mSeasonActiveInCurrentRun) return;
    ++invader->mUserWins;
    ++invader->mLastRunKills;
    // Counted before the calls below, because the streak message, the chance to evolve and the HUD
    // all read the new total.
    ++mInvadersKilledInCurrentRun;
    MissionsUpdateWhenSuperSharkDies(invader, false);
    SpawnerAIUpdateWhenSuperSharkDies(invader->mAI);
    if (const Handle<UIHudManager> hud = UIHudManager::Instance())
        hud->SetSuperSharksKilled(mInvadersKilledInCurrentRun);
    // Entered once however often it is beaten; a second entry would make GetTotalKillsAmount count
    // its wins and losses twice.
    if (std::ranges::find(mKills, invader) == mKills.end()) mKills.push_back(invader);
    invader->mSpawnableAt = DateTime::Now().AddSeconds(kRespawnSeconds);
    ReportBattle(*invader, true);
}

void ReduvIvudirodManager::OnGamePlay_SuperSharkWins(const Ref<Invader>& invader) {
    if (!invader || !mSeasonActiveInCurrentRun) return;
    ++invader->mUserLose;
    // A defeat enters the list too, even without any kill, because losses are taken off the
    // season's total.
    if (std::ranges::find(mKills, invader) == mKills.end()) mKills.push_back(invader);
    ReportBattle(*invader, false);
}

void ReduvIvudirodManager::ReportBattle(const Invader& invader, bool playerWins) const {
    std::string spawnerName;
    std::string coordinates;
    // An invader without a spawner is reported with an empty name and place. Coordinates lose
    // their fractions: 12.7 and -3.4 become "12,-3".
    if (invader.mSpawner) {
        spawnerName = invader.mSpawner->GetGameObject()->Name();
        const Vector3 at = invader.mSpawner->GetTransform()->Position();
        coordinates = Concat(static_cast<int>(at.x), ",", static_cast<int>(at.y));
    }
    TarvoAnalytics::ReportInvadersBattleResult(invader.mAI, invader.mSharkType,
                                               playerWins ? TarvoAnalytics::EInvadersBattleResult::PlayerWins
                                                          : TarvoAnalytics::EInvadersBattleResult::PlayerLose,
                                               spawnerName, coordinates);
}

void ReduvIvudirodManager::MissionsUpdateWhenSuperSharkDies(const Ref<Invader>& invader, bool linkedToFriend) {
    for (const Ref<Mission>& mission : mMissions) {
        // A finished mission stays at its last step until PayChallenge replaces it.
        if (!mission || mission->mStep >= mission->mTotalSteps) continue;
        switch (mission->mChallenge) {
            case EChallenge::Sharkeater: ++mission->mStep; break;
            case EChallenge::Friend:
                if (linkedToFriend) ++mission->mStep;
                break;
            case EChallenge::Nemesis:
                if (invader->mDefIndex == mNemesisSharkDef) ++mission->mStep;
                break;
            case EChallenge::Massacre:
                // The test is for equality, so a run gives at most one step: with a streak of 4,
                // the fourth kill counts and the fifth does not. The count goes back to 0 when the
                // next run starts.
                if (++mission->mKillStreaks == mission->mTotalKillStreaks) ++mission->mStep;
                ShowStreakMessage();
                break;
            case EChallenge::Season: break;
        }
    }
}

void ReduvIvudirodManager::ShowStreakMessage() const {
    const bool inGame = Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame;
    if (!inGame || mInvadersKilledInCurrentRun < 1 || mInvadersKilledInCurrentRun > kMaxInvaderStreakMessage) return;
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    const Handle<Tarvo::Player> player = GameLogic::player();
    if (!messages || !player) return;
    Localization& texts = *Localization::instance();
    const std::string streak = texts.Get(Concat("TID_PVP_STREAK_", mInvadersKilledInCurrentRun));
    messages->ShowMessage(ScreenMessage::EPresetStyle::Floating, texts.Get("TID_PVP_STREAK", streak),
                          messages->m_defaultColor, messages->m_defaultMaterial, Vector3(0),
                          player->GetTransform()->Position());
}

void ReduvIvudirodManager::SpawnerAIUpdateWhenSuperSharkDies(AI archetype) {
    const auto entry = m_archetypeUpdate.find(archetype);
    if (entry == m_archetypeUpdate.end()) return;
    ArchetypeUpdateData& update = entry->second;
    ++update.mArchetypeKilled;
    // Acts on each m_archetypeToKill-th kill of the archetype, so 3 means kills 3, 6, 9 and so on.
    // 0 switches this off and must be tested first, as the remainder by 0 is undefined.
    if (update.m_archetypeToKill == 0 || update.mArchetypeKilled % update.m_archetypeToKill != 0) return;
    const int roll = Random::Range(0, 100);
    // The chance grows with the kills of the run. With a modifier of 10 and 2 kills the limit is
    // 20, so rolls 0 to 20 pass, 21 in 100; a modifier of -1 skips the roll.
    if (update.m_chanceModifier != -1 && roll > update.m_chanceModifier * mInvadersKilledInCurrentRun) return;
    std::vector<Ref<Invader>> candidates = GetInvadersByArchetype(archetype);
    const int size = static_cast<int>(candidates.size());
    for (int k = 0; k < update.m_archetypeToReplace && size - k > 0; ++k) {
        // Each pick is moved to the end, outside the range of the next draw, so nobody is picked
        // twice: of 4 candidates the first draw covers 4 and the second 3. The candidates are a
        // separate list, so changing mAI does not disturb it.
        const int pick = Random::Range(0, size - k);
        const Ref<Invader> invader = candidates[pick];
        invader->mAI = update.m_archetypeToEvolveInto;
        invader->mSharkType = GetSharkBasicType(update.m_archetypeToEvolveInto);
        candidates.erase(candidates.begin() + pick);
        candidates.push_back(invader);
    }
}

std::vector<Ref<Invader>> ReduvIvudirodManager::GetInvadersByArchetype(AI archetype) const {
    std::vector<Ref<Invader>> found;
    for (const Ref<Invader>& invader : mSuperSharks) {
        if (invader->mAI == archetype) found.push_back(invader);
    }
    return found;
}

std::vector<Ref<Invader>> ReduvIvudirodManager::GetTop3() const {
    std::vector<Ref<Invader>> top;
    if (!mSeasonActiveInCurrentRun) return top;
    // Each round takes the best invader not yet chosen. On a tie the earlier slot wins, and
    // invaders without a kill in this run are left out, so the result can have fewer than three
    // entries.
    for (int round = 0; round < 3; ++round) {
        Ref<Invader> best;
        for (const Ref<Invader>& invader : mSuperSharks) {
            if (invader->mLastRunKills <= 0 || std::ranges::find(top, invader) != top.end()) continue;
            if (!best || invader->mLastRunKills > best->mLastRunKills) best = invader;
        }
        if (best) top.push_back(best);
    }
    return top;
}

int ReduvIvudirodManager::GetTotalKillsAmount() const {
    int total = 0;
    // Net result of the season: invaders with 5 wins to 2 losses and 1 win to 3 losses make 3 - 2
    // = 1. It goes below zero when losses prevail.
    for (const Ref<Invader>& invader : mKills) total += invader->mUserWins - invader->mUserLose;
    return total;
}

Ref<Invader> ReduvIvudirodManager::GetSuperShark(const Handle<ReduvIvudiroDpawner>& spawner) const {
    // An empty handle must stop here, since it could otherwise match an invader that got no
    // spawner.
    if (!spawner || !mSeasonActiveInCurrentRun) return nullptr;
    for (const Ref<Invader>& invader : mSuperSharks) {
        if (invader->mSpawner == spawner) return invader;
    }
    return nullptr;
}

Ref<Invader> ReduvIvudirodManager::GetSuperShark(int positionIndex) const {
    if (!mSeasonActiveInCurrentRun || positionIndex < 0 || positionIndex >= static_cast<int>(mSuperSharks.size()))
        return nullptr;
    // PopulateSuperSharks adds the invaders in slot order, so the place in this list equals
    // mPosIndex.
    return mSuperSharks[positionIndex];
}

void ReduvIvudirodManager::OnGamePlay_GameRunOver() {
    if (!mSeasonActiveInCurrentRun) return;
    OnGamePlay_GameRunOverTarvo();
    if (mInvadersKilledInCurrentRun != 0)
        TarvoAnalytics::ReportOtherCollectedWithStrSource(mInvadersKilledInCurrentRun, "Results", "others");
}

void ReduvIvudirodManager::OnGamePlay_GameRunOverTarvo() {
    // Only the groups go; the cast and the active flag stay, so GetTop3 still answers after the
    // run.
    mSpawnersDataFound.clear();
    TarvoAnalytics::ReportInvadersFlushAllBattleResults(mInvadersKilledInCurrentRun);
}

void ReduvIvudirodManager::InitLeaderboardName(const std::vector<Ref<Tarvo::Leaderboard::Entry>>& entries) {
    // Names are matched to definitions by position. Definitions beyond the entries, or facing an
    // empty entry, keep the name they have.
    const size_t count = std::min(entries.size(), mSuperSharksDefs.size());
    for (size_t index = 0; index < count; ++index) {
        if (entries[index]) mSuperSharksDefs[index]->LeaderBoardName(entries[index]->Name());
    }
}
