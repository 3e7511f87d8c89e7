/*
 * Tests the invaders' seasons: when one is made or over, how a run fills its slots, what kills and
 * losses count for, and how rewards, saves and remote settings are applied. The fixture works on
 * the manager's single instance, and sets the clock and a well grown reef shark before TryEnableIt
 * makes the season. Tests that need invaders call StartRun, which fills mSuperSharks, and then
 * pass the manager the same OnGamePlay calls that a run would.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/content/Content_SuperSharks.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"
#include "ui/framework/Atlas.h"

namespace {

using InvaderAI = ReduvIvudirodManager::AI;
using InvaderChallenge = ReduvIvudirodManager::EChallenge;

/// The device's and the regional clock, which agree here, at that UTC time.
void SetInvadersClock(DateTime utc) {
    // A fixed zone keeps the results independent of the machine's own.
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    Clock::SetUtcTicks(utc.Ticks());
}

/// The shipped invader definitions, on a reef shark grown to progression 11, with a season made.
class InvadersTest : public CatalogueTest {
protected:
    InvadersTest() : invaders(*ReduvIvudirodManager::Instance()) {
        // 10:00 UTC is 18:00 in the fixed zone, still the same day, so both clocks agree on the
        // week. The season made here ends on the next Monday, 4 January 2027.
        SetInvadersClock(DateTime(2026, 12, 30, 10, 0, 0));  // a Wednesday
        Rozu::_Instance->m_settingsSuperSharks = Resources::Load<Content_SuperSharks>("Settings/Content_SuperSharks");
        Own(reef);
        // Progression is one less than the size level, so 12 gives 11.
        ProgressOf(reef).sizeLevel = 12;
        sharks->currentShark = reef;
        invaders.mEnabled = true;
        invaders.InitTarvo();
        // Has to be set before TryEnableIt, which makes no season while it is false.
        invaders.mEnabledInSettings = true;
        invaders.TryEnableIt();
    }

    /// Runs the run's start-up with no spawner, so that every invader is chosen but none is placed.
    void StartRun() {
        invaders.OnGamePlay_GameRunInit();
        invaders.OnGamePlay_GameRunStarted();
    }

    // Goes by the invaders' present archetypes, so a promoted one moves from one count to another.
    int CountOf(InvaderAI archetype) const {
        return static_cast<int>(invaders.GetInvadersByArchetype(archetype).size());
    }

    ReduvIvudirodManager& invaders;
};

}  // namespace

TEST_F(InvadersTest, ASeasonRunsFromMondayToMondayAndIsOverASecondPastItsEnd) {
    ASSERT_GT(invaders.mCurrentSeasonId, 0);
    EXPECT_EQ(invaders.GetSeasonEndDateTime(), DateTime(2027, 1, 4, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(invaders.GetMissions().size(), 3u);
    struct Case {
        int secondsPast;
        int left;
        bool over;
    };
    // The season still holds at its exact end, with 0 seconds left, and is over once the number
    // turns negative.
    for (const auto [secondsPast, left, over] : {Case{-5, 5, false}, {0, 0, false}, {1, -1, true}}) {
        SCOPED_TRACE(secondsPast);
        SetInvadersClock(DateTime(2027, 1, 4).AddSeconds(secondsPast));
        EXPECT_EQ(invaders.GetSeasonSecondsLeft(), left);
        EXPECT_EQ(invaders.IsSeasonOver(), over);
    }
    const int id = invaders.mCurrentSeasonId;
    invaders.TryEnableIt();  // a season that is over stays until it is closed
    EXPECT_EQ(invaders.mCurrentSeasonId, id);
    // An id of -1 means that there is no season. The next one still continues the numbering, and
    // as the clock stands one second into Monday 4 January, it runs to the 11th.
    invaders.SetCurrentSeasonId(-1);
    invaders.TryEnableIt();
    EXPECT_EQ(invaders.mCurrentSeasonId, id + 1);
    EXPECT_EQ(invaders.GetSeasonEndDateTime(), DateTime(2027, 1, 11, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(InvadersTest, NoSeasonIsMadeBelowTheProgressionOrWhileTheRunIsNotArmed) {
    invaders.SetCurrentSeasonId(-1);
    ProgressOf(reef).sizeLevel = 11;  // progression 10
    invaders.TryEnableIt();
    EXPECT_FALSE(invaders.IsAvailable());
    // Each condition is put right again before the next one is broken, so a refusal has a single
    // cause.
    ProgressOf(reef).sizeLevel = 12;
    invaders.mEnabledInSettings = false;
    invaders.TryEnableIt();
    EXPECT_EQ(invaders.mCurrentSeasonId, -1);
    invaders.mEnabledInSettings = true;
    invaders.mDisableNewSeasons = true;
    invaders.TryEnableIt();
    EXPECT_FALSE(invaders.IsAvailable());
    EXPECT_EQ(invaders.mCurrentSeasonId, -1);
}

TEST_F(InvadersTest, ARunSplitsItsSlotsByArchetypeWithADefinitionEach) {
    struct Case {
        int slots, runaways, assassins, destroyers;
    };
    // Thirty and ten slots split 40, 50 and 10 percent: 12, 15 and 3, or 4, 5 and 1. A single slot
    // goes to a destroyer.
    for (const auto [slots, runaways, assassins, destroyers] : {Case{30, 12, 15, 3}, {10, 4, 5, 1}, {1, 0, 0, 1}}) {
        SCOPED_TRACE(slots);
        invaders.mTotalSpawnPoints = slots;
        // The runs follow one another on the same manager, so a new run must replace the old
        // invaders: 10 after 30, not 40.
        StartRun();
        ASSERT_EQ(invaders.mSuperSharks.size(), static_cast<size_t>(slots));
        EXPECT_EQ(CountOf(InvaderAI::Runaway), runaways);
        EXPECT_EQ(CountOf(InvaderAI::Assassin), assassins);
        EXPECT_EQ(CountOf(InvaderAI::Destroyer), destroyers);
        std::set<int> definitions;
        for (const Ref<Invader>& invader : invaders.mSuperSharks) definitions.insert(invader->mDefIndex);
        // A set drops duplicates, so equal sizes prove that no definition was used twice.
        EXPECT_EQ(definitions.size(), static_cast<size_t>(slots));
        // The nemesis is required from three slots up; in the case with a single slot it may be
        // missing.
        if (slots >= 3) EXPECT_TRUE(definitions.contains(invaders.mNemesisSharkDef));
    }
}

TEST_F(InvadersTest, FewerDefinitionsThanSpawnPointsGiveFewerInvaders) {
    // Four definitions against 30 spawn points: since definitions are not repeated in a run, the
    // smaller number sets the limit.
    invaders.mSuperSharksDefs.resize(4);
    StartRun();
    EXPECT_EQ(invaders.mSuperSharks.size(), 4u);
}

TEST_F(InvadersTest, ArchetypesPickSmallerOwnOrBiggerSharks) {
    const std::vector<SharkType>& ladder = SharkStats::basicTypes();
    // More than one shark can be a right answer for the bigger and smaller picks, so they are
    // checked by bounds and over many rounds.
    for (int round = 0; round < 20; ++round) {
        sharks->currentShark = reef;
        // The reef shark is at the bottom of the ladder, so a runaway, which would be smaller,
        // falls back to the player's own type.
        EXPECT_EQ(invaders.GetSharkBasicType(InvaderAI::Runaway), reef);
        EXPECT_EQ(invaders.GetSharkBasicType(InvaderAI::Assassin), reef);
        EXPECT_GT(SharkStats::GetBasicIndex(invaders.GetSharkBasicType(InvaderAI::Destroyer)), 0);
        sharks->currentShark = tiger;  // index 3
        EXPECT_LT(SharkStats::GetBasicIndex(invaders.GetSharkBasicType(InvaderAI::Runaway)), 3);
        sharks->currentShark = ladder.back();
        // The same at the top: with nothing bigger left, the destroyer gets the player's own type.
        EXPECT_EQ(invaders.GetSharkBasicType(InvaderAI::Destroyer), ladder.back());
    }
}

TEST_F(InvadersTest, EatingAnInvaderCountsForTheRunTheSeasonAndTheChallenges) {
    StartRun();
    const auto found = std::ranges::find_if(invaders.mSuperSharks, [&](const Ref<Invader>& invader) {
        return invader->mDefIndex == invaders.mNemesisSharkDef;
    });
    ASSERT_NE(found, invaders.mSuperSharks.end());
    const Ref<Invader> nemesis = *found;
    // Slots are chosen around the nemesis: the loser comes from slot 0 or 1 and the other from 3
    // or 4, so the three are always different invaders.
    const Ref<Invader> loser = invaders.mSuperSharks[nemesis->mPosIndex == 0 ? 1 : 0];
    const Ref<Invader> other = invaders.mSuperSharks[nemesis->mPosIndex == 3 ? 4 : 3];
    const ReduvIvudirodManager::Mission& sharkeater = *invaders.GetMissions()[0];
    const ReduvIvudirodManager::Mission& nemesisChallenge = *invaders.GetMissions()[1];
    invaders.OnGamePlay_SuperSharkLose(nemesis);
    invaders.OnGamePlay_SuperSharkLose(nemesis);
    EXPECT_EQ(nemesis->mLastRunKills, 2);
    EXPECT_EQ(nemesis->mUserWins, 2);
    EXPECT_EQ(invaders.GetKillsInCurrentRUN(), 2);
    // The list holds invaders, not kills: one eaten twice appears once.
    EXPECT_EQ(invaders.GetKills().size(), 1u);
    // Steps stop at the challenge's total, so with a total of 1 two kills would still give 1.
    EXPECT_EQ(sharkeater.mStep, std::min(2, sharkeater.mTotalSteps));
    EXPECT_EQ(nemesisChallenge.mStep, std::min(2, nemesisChallenge.mTotalSteps));
    // An eaten invader may appear again 120 seconds later; the tolerance of 1 allows for time
    // passing in the test.
    EXPECT_NEAR((nemesis->mSpawnableAt - DateTime::Now()).TotalSeconds(), 120, 1);

    for (int loss = 0; loss < 5; ++loss) invaders.OnGamePlay_SuperSharkWins(loser);
    invaders.OnGamePlay_SuperSharkLose(other);
    // Three kills, two of the nemesis and one other, less five losses make -2: the total may go
    // below zero.
    EXPECT_EQ(invaders.GetTotalKillsAmount(), 3 - 5);
    const std::vector<Ref<Invader>> top = invaders.GetTop3();
    ASSERT_EQ(top.size(), 2u);  // the loser was never eaten
    // The nemesis leads with two kills to the other's one.
    EXPECT_EQ(top[0], nemesis);
    EXPECT_EQ(top[1], other);
}

TEST_F(InvadersTest, APauseMovesEveryPendingAppearance) {
    StartRun();
    std::vector<DateTime> before;
    for (const Ref<Invader>& invader : invaders.mSuperSharks) before.push_back(invader->mSpawnableAt);
    // Appearances are set by the clock, which runs on during a pause. Without the shift, 45 paused
    // seconds would be taken off every wait.
    invaders.OnGamePlay_GamePlayResumed(45);
    for (size_t slot = 0; slot < before.size(); ++slot) {
        EXPECT_EQ(invaders.mSuperSharks[slot]->mSpawnableAt, before[slot].AddSeconds(45));
    }
}

TEST_F(InvadersTest, AMassacreStepNeedsItsKillsInOneRun) {
    ReduvIvudirodManager::Mission& massacre = *invaders.mMissions[2];
    ASSERT_EQ(massacre.mChallenge, InvaderChallenge::Massacre);
    massacre.mTotalKillStreaks = 5;
    massacre.mTotalSteps = 3;
    // Two runs of four kills make eight in all, but neither reaches the five that a step needs,
    // and the streak does not carry over.
    for (int run = 0; run < 2; ++run) {
        StartRun();
        for (int kill = 0; kill < 4; ++kill) invaders.OnGamePlay_SuperSharkLose(invaders.mSuperSharks[kill]);
    }
    EXPECT_EQ(massacre.mStep, 0);
    StartRun();
    // Seven kills reach five once and fall short of a second five, so one step is made.
    for (int kill = 0; kill < 7; ++kill) invaders.OnGamePlay_SuperSharkLose(invaders.mSuperSharks[kill]);
    EXPECT_EQ(massacre.mStep, 1);
}

TEST_F(InvadersTest, AClaimPaysACompletedChallengeOnceAndReplacesIt) {
    // This reference keeps the first challenge alive after its slot is refilled, so its reward can
    // still be read below.
    const Ref<ReduvIvudirodManager::Mission> first = invaders.mMissions[0];
    sharks->Currency = 0;
    invaders.ApplyChallengeRewardQRV(0);  // not complete
    EXPECT_EQ(sharks->Currency, 0);
    EXPECT_EQ(invaders.mMissions[0], first);
    invaders.DEV_MissionStepUp(0);
    // Completes the challenge whatever its total is.
    first->mStep = first->mTotalSteps;
    EXPECT_EQ(invaders.UnClaimedRewardCount(), 1);
    invaders.ApplyChallengeRewardQRV(0);
    EXPECT_EQ(sharks->Currency, first->mCoinsToRerward);
    EXPECT_NE(invaders.mMissions[0], first);
    EXPECT_EQ(invaders.mMissions[0]->mChallenge, InvaderChallenge::Sharkeater);
    EXPECT_EQ(invaders.mMissions[0]->mStep, 0);
    // The slot now holds the new, unfinished challenge, so a repeated claim pays nothing and the
    // balance stays at one reward.
    invaders.ApplyChallengeRewardQRV(0);
    EXPECT_EQ(sharks->Currency, first->mCoinsToRerward);
}

TEST_F(InvadersTest, TheDirectorPromotesEverySecondRunawayEaten) {
    StartRun();
    ASSERT_EQ(CountOf(InvaderAI::Runaway), 12);
    // A runaway's promotion takes two kills. The first changes nothing, while the second turns one
    // runaway into an assassin, 12 to 11 and 15 to 16, so the number of invaders stays the same.
    invaders.SpawnerAIUpdateWhenSuperSharkDies(InvaderAI::Runaway);
    EXPECT_EQ(CountOf(InvaderAI::Runaway), 12);
    invaders.SpawnerAIUpdateWhenSuperSharkDies(InvaderAI::Runaway);
    EXPECT_EQ(CountOf(InvaderAI::Runaway), 11);
    EXPECT_EQ(CountOf(InvaderAI::Assassin), 16);
}

TEST_F(InvadersTest, TheSeasonsStateSurvivesASaveWithItsNamesReadLeniently) {
    StartRun();
    // One invader is eaten and another eats the player, which gives two records and so an
    // Invader[1] in the save.
    invaders.OnGamePlay_SuperSharkLose(invaders.mSuperSharks[4]);
    invaders.OnGamePlay_SuperSharkWins(invaders.mSuperSharks[5]);
    // Written to text and parsed again, so that the values are tested in the form a stored save
    // has.
    const Value saved = Json::Parse(Json::Write(invaders.Save()));
    // The save is flat: "Missions" and "Invaders" hold the counts, and the entries follow under
    // indexed keys. These spellings, "CoinsToRerward" among them, are part of the format, and a
    // changed one would no longer match existing saves.
    for (const char* key :
         {"CurrentSeasonId", "NemesisSharkDef", "EnabledInSettings", "Missions", "Mission[2].Challenge",
          "Mission[2].TotalKillStreaks", "Mission[0].CoinsToRerward", "Invaders", "Invader[1].SharkType",
          "Invader[1].AI", "Invader[1].UserWins", "Invader[1].UserLose", "Invader[1].DefIndex"}) {
        EXPECT_TRUE(saved.Contains(key)) << key;
    }
    EXPECT_EQ(saved["Mission[2].Challenge"].AsString(), "Massacre");
    const int season = invaders.mCurrentSeasonId;
    const int killsAmount = invaders.GetTotalKillsAmount();
    // Emptied so that the missions and kills checked below can only come from the save.
    invaders.mMissions.clear();
    invaders.mKills.clear();
    invaders.Load(saved);
    EXPECT_EQ(invaders.mCurrentSeasonId, season);
    EXPECT_EQ(invaders.GetMissions().size(), 3u);
    EXPECT_EQ(invaders.GetMissions()[2]->mChallenge, InvaderChallenge::Massacre);
    EXPECT_EQ(invaders.GetTotalKillsAmount(), killsAmount);

    // One mission and one invader with values that cannot be read. Loading must not fail but fall
    // back for each: Sharkeater, the reef shark and Runaway, with 0 for the missing counts.
    const Value damaged = Json::Parse(R"({"CurrentSeasonId": 7, "Missions": 1, "Mission[0].Challenge": "Bogus",
        "Invaders": 1, "Invader[0].SharkType": "nosuchshark", "Invader[0].AI": 12})");
    invaders.mEnabledInSettings = true;
    invaders.Load(damaged);
    EXPECT_TRUE(invaders.mEnabledInSettings);  // absent: kept as it was
    ASSERT_EQ(invaders.GetMissions().size(), 1u);
    EXPECT_EQ(invaders.GetMissions()[0]->mChallenge, InvaderChallenge::Sharkeater);
    EXPECT_EQ(invaders.GetMissions()[0]->mStep, 0);
    ASSERT_EQ(invaders.GetKills().size(), 1u);
    EXPECT_EQ(invaders.GetKills()[0]->mSharkType, reef);
    EXPECT_EQ(invaders.GetKills()[0]->mAI, InvaderAI::Runaway);
    EXPECT_EQ(invaders.GetKills()[0]->mUserWins, 0);
}

TEST_F(InvadersTest, TheSeasonEndPaysAtOnceAndClosesTheSeason) {
    sharks->Currency = 0;
    invaders.ApplySeasonEnd(700, Vector3(0));
    EXPECT_EQ(sharks->Currency, 700);  // before any flight lands
    EXPECT_EQ(invaders.mCurrentSeasonId, -1);
    // With the season closed, the two answers must still fit together: if it is not over, the time
    // left may not be negative.
    EXPECT_TRUE(invaders.IsSeasonOver() || invaders.GetSeasonSecondsLeft() >= 0);
    // A zero reward with no season open is accepted and changes nothing.
    invaders.ApplySeasonEnd(0, Vector3(0));
    EXPECT_EQ(sharks->Currency, 700);
}

TEST_F(InvadersTest, TheDirectorTableRefusesAnUnknownArchetypeToEvolveInto) {
    // Lower case "assassin" does not match the archetype's name, while the 50 spawn points beside
    // it are valid.
    RemoteConfigManager& config = RemoteValues(R"({"ReduvIvudirod": {"TotalSpawnPoints": 50,
        "AIDirector": {"Runaway": {"ArchetypeToKill": 5, "ArchetypeToEvolveInto": "assassin"}}}})");
    EXPECT_THROW(invaders.ApplyRemoteConfig(config), std::exception);
    // The refusal covers the whole configuration: the valid spawn points are not taken over
    // either, and the runaways' entry keeps its 2 kills.
    EXPECT_EQ(invaders.mTotalSpawnPoints, 30);
    EXPECT_EQ(invaders.m_archetypeUpdate.size(), 2u);
    EXPECT_EQ(invaders.m_archetypeUpdate.at(InvaderAI::Runaway).m_archetypeToKill, 2);
}

TEST_F(InvadersTest, EveryShippedInvaderHasANameTextAndAPortraitOfItsOwn) {
    ASSERT_EQ(invaders.mSuperSharksDefs.size(), 30u);
    std::set<int> avatars;
    std::set<const Sprite*> portraits;
    for (const Ref<SuperSharkDef>& invader : invaders.mSuperSharksDefs) {
        SCOPED_TRACE(invader->name);
        const std::string key = "QRV_PVP_NAMECONV_" + invader->name;
        // Getting the key back as the name would mean that no text exists for it.
        EXPECT_NE(invader->GetName(), key) << "no name text";
        EXPECT_FALSE(invader->GetName().empty());
        EXPECT_TRUE(avatars.insert(invader->avatar).second) << "shares avatar " << invader->avatar;
        const Ref<Sprite> portrait = Atlas::GetSuperSharkAvatar(invader->avatar);
        ASSERT_TRUE(portrait);
        // Compares the sprites themselves, so two different avatar numbers that lead to one
        // picture are caught as well.
        EXPECT_TRUE(portraits.insert(portrait.Get()).second) << "shares the picture of another";
    }
}
