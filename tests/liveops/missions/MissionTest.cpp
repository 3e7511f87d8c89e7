/*
 * Checks the missions and the criteria that decide which events count for them. Both are built
 * from short YAML trees; criteria are asked directly, while an active mission hears the events
 * fired on the shared MissionEventManager. A mission adds up the quantities of events that meet
 * its criteria, and a reset event or a time window can take progress away again. Windows depend on
 * time, so RunMissionFor has to advance the clock and update the mission together. The last test
 * walks through the packaged missions of every shark.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "liveops/missions/EventCriteria.h"
#include "liveops/missions/EventSumMission.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/DeathCause.h"
#include "run/state/GameLogic.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace Tarvo::MissionSystem;

namespace {

MissionEventManager& Bus() { return *MissionEventManager::Instance(); }

// The derived kinds, such as TimeLimitEventSumMission, come back through this base handle too. The
// mission is activated here, before the test fires its first event.
Handle<EventSumMission> Active(const std::string& yaml) {
    const Handle<EventSumMission> mission = Tree(yaml).Get<EventSumMission>();
    mission->SetActive();
    return mission;
}

// Wraps the criteria in a mission, so that they are read the way mission data is. The text is
// spliced into a one-line YAML map and must itself be in the braces form.
Ref<EventCriteria::Criteria> CriteriaOf(const std::string& yaml) {
    return Tree("EventSumMission: {m_eventCriteria: " + yaml + "}").Get<NewMission>()->EventCriteria();
}

void RunMissionFor(NewMission& mission, float seconds) {
    // Seconds become frames at 60 a second: 6 s are 360 frames and 3.1 s are 186. The mission is
    // updated by hand after each frame.
    for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
        RunFrames();
        mission.PrefabUpdate();
    }
}

}  // namespace

TEST(MissionCriteria, JudgeEvents) {
    KillMissionEvent kill;
    kill.Attrib = Tree("TypeAttributes: {m_ID: pelican, m_species: [bird]}").Get<TypeAttributes>();
    kill.CauseOfDeath = DeathCause::BlownUp;
    FreezeEdibleMissionEvent freeze;
    freeze.Attrib = kill.Attrib;
    const ScapeEncounterMissionEvent escape;
    const ReachSharkLevelMissionEvent level4(4), level5(5);
    // Exactly on the limit of the score rows below: a required 100 is met, 101 is not.
    GameLogic::m_playerScore = 100;

    // The event is held by reference, as a copy into the base type would cut off the data of the
    // derived event. The events must therefore be declared before the table and outlive it.
    struct Case {
        const char* criteria;
        const MissionEventBase& event;
        bool met;
    };
    // The first rows fix the empty cases: the plain graph and an And without members are met, an
    // Or without members and a Not without a child are not. Further down, the same pelican tells
    // kill criteria from edible ones: freezing it fails MustKillType but meets MustBeEdibleType.
    // With `m_mustBeAboveOrEqualTo` off the level test turns round, so level 4 passes for 5. Where
    // the event or the scene lacks what is asked for, the answer is no.
    const Case cases[] = {
        {"{type: CriteriaGraph}", kill, true},
        {"{type: And}", kill, true},
        {"{type: Or}", kill, false},
        {"{type: Not}", kill, false},
        {"{type: Not, m_not: {type: MustFreezeEdible}}", kill, true},
        {"{type: And, m_ands: [{type: CriteriaGraph}, {type: MustFreezeEdible}]}", kill, false},
        {"{type: Or, m_ors: [{type: Or}, {type: MustFreezeEdible}]}", freeze, true},
        {"{type: MustBeType, m_requiredTypeString: KillMissionEvent}", kill, true},
        {"{type: MustBeType, m_requiredTypeString: EdibleMissionEvent}", kill, false},
        {"{type: MustKillType, m_edibleTypes: [crab, pelican]}", kill, true},
        {"{type: MustKillType, m_edibleTypes: [pelican]}", freeze, false},
        {"{type: MustBeEdibleType, m_edibleTypes: [pelican]}", freeze, true},
        {"{type: MustKillSpecies, m_requiredSpecies: [fish]}", kill, false},
        {"{type: MustBeEdibleSpecies, m_requiredSpecies: [bird]}", escape, false},
        {"{type: MustKillWithCauseOfDeath, m_requiredCauses: [BlownUp]}", kill, true},
        {"{type: EatEventMustBeAboveHeight, m_requiredHeight: -99}", kill, false},  // it has no edible
        {"{type: MustBeSharkLevel, m_requiredSharkLevel: 5}", level5, true},
        {"{type: MustBeSharkLevel, m_requiredSharkLevel: 5}", level4, false},
        {"{type: MustBeSharkLevel, m_requiredSharkLevel: 5, m_mustBeAboveOrEqualTo: false}", level4, true},
        {"{type: MustHaveScore, m_requiredScore: 100}", kill, true},
        {"{type: MustHaveScore, m_requiredScore: 101}", kill, false},
        {"{type: MustHaveDepth, m_mustBeAbove: false}", kill, false},  // there is no shark
    };
    for (const Case& c : cases) EXPECT_EQ(CriteriaOf(c.criteria)->Meets(c.event), c.met) << c.criteria;
}

TEST(MissionCriteria, ChooseTheNumberThatTextsShow) {
    // All rows are asked to show 1550. A time criterion turns seconds into minutes, 1550 / 60 =
    // 25.83, shown as 25.8. An And takes this over from its member, an Or does not. Height and
    // level criteria ignore the quantity and show their own target, 17.6 rounded to 18.
    const std::pair<const char*, const char*> cases[] = {
        {"{type: MustBeType, m_requiredTypeString: ScoreMissionEvent}", "1,550"},
        {"{type: MustBeType, m_requiredTypeString: TimeMissionEvent}", "25.8"},  // minutes, as 1,550 s are
        {"{type: And, m_ands: [{type: MustBeWolf}, {type: MustBeType, m_requiredTypeString: TimeMissionEvent}]}",
         "25.8"},
        {"{type: Or, m_ors: [{type: MustBeType, m_requiredTypeString: TimeMissionEvent}]}", "1,550"},
        {"{type: MustHaveHeight, m_targetHeight: 17.6}", "18"},
        {"{type: MustBeSharkLevel, m_requiredSharkLevel: 7}", "7"},
    };
    for (auto [criteria, text] : cases) EXPECT_EQ(CriteriaOf(criteria)->FormatRequiredEventQuantity(1550), text);
    const auto time = CriteriaOf("{type: MustBeType, m_requiredTypeString: TimeMissionEvent}");
    // Whole minutes show no decimals: 120 / 60 gives 2, not 2.0, while 150 / 60 keeps its half.
    EXPECT_EQ(time->FormatRequiredEventQuantity(120), "2");
    EXPECT_EQ(time->FormatRequiredEventQuantity(150), "2.5");
}

TEST(Mission, AddsUpWhatCountsAndStartsOverOnItsResetEvent) {
    const auto mission = Active(R"(
EventSumMission:
  requiredEventQuantity: 100
  rewardAmount: 7
  m_eventCriteria: {type: MustBeType, m_requiredTypeString: ScoreMissionEvent}
  m_resetCriteria: {type: MustBeType, m_requiredTypeString: PlayerBittenMissionEvent})");
    Bus().FireScoreEvent(60);
    // The bite sets the 60 back to 0, so the next 95 leave the mission at 0.95. Without the reset,
    // 60 + 95 = 155 would have completed it, and the coins must not count either.
    Bus().FirePlayerBittenEvent();
    Bus().FireScoreEvent(95);
    Bus().FireCoinsEvent(50);
    EXPECT_FLOAT_EQ(mission->GetPercentageOfCompletionNormalized(), 0.95f);
    // 95 + 25 = 120 passes the required 100 and pays the reward; the 500 that follow find the
    // mission complete and must not pay again, so the total is 7 and not 14.
    Bus().FireScoreEvent(25);
    Bus().FireScoreEvent(500);
    EXPECT_EQ(mission->Status(), MissionStatus::eCompleted);
    EXPECT_EQ(GameLogic::sessionStandardCurrency(), 7);
}

TEST(Mission, ASlidingWindowForgetsOldEvents) {
    const auto mission = Active("TimeLimitEventSumMission: {requiredEventQuantity: 5, m_timeWindow: 10}");
    Bus().FireStunEvent(3);
    RunMissionFor(*mission, 6);
    Bus().FireStunEvent(1);
    RunMissionFor(*mission, 5);
    // This is second 11, so the 3 stuns of second 0 have left the window of 10 and only those of
    // seconds 6 and 11 remain, 1 + 1 = 2. A plain sum would be 5 and complete the mission here.
    Bus().FireStunEvent(1);
    EXPECT_EQ(mission->currentEventQuantity, 2);
    Bus().FireStunEvent(3);
    EXPECT_EQ(mission->Status(), MissionStatus::eCompleted);
    // After completion the second placeholder shows 0, not the 10 seconds of the window.
    EXPECT_EQ(mission->FormatForCriteria("{0} in {1}"), "5 in 0");
}

TEST(Mission, ALapsedMissionCompletesOnlyAfterAReset) {
    const auto mission = Active("LapseTimeLimitEventSumMission: {requiredEventQuantity: 2, m_timeWindow: 3}");
    // A tenth of a second beyond the window, so that rounding in the frame times cannot leave it
    // open. The 2 stuns that follow would be enough in time, but now add nothing until
    // ResetMission opens a new window.
    RunMissionFor(*mission, 3.1f);
    Bus().FireStunEvent(2);
    EXPECT_EQ(mission->GetPercentageOfCompletionNormalized(), 0);
    mission->ResetMission();
    Bus().FireStunEvent(2);
    EXPECT_EQ(mission->Status(), MissionStatus::eCompleted);
}

TEST(Mission, EverySharkHasNineWithTextsAndIcons) {
    // Works on an instance, as the test completes missions below and should not do so on the
    // loaded template.
    const auto manager =
        Instantiate(Resources::Load<MissionAchievementsManager>(MissionAchievementsManager::kTemplatePath));
    for (const auto& missions : manager->newMissions) {
        ASSERT_EQ(std::ssize(missions), MissionAchievementsManager::maxMissionsPerShark);
        for (const Handle<NewMission>& mission : missions) {
            SCOPED_TRACE(mission->Name);
            const std::string texts = mission->LocalisedName() + mission->LocalisedDescription() +
                                      mission->FormatForCriteria(mission->LocalisedReportComplete());
            // The three texts are joined so that one search finds a leftover `MS_` in any of them.
            EXPECT_EQ(texts.find("MS_"), std::string::npos);
            EXPECT_TRUE(mission->GetIcon());
            // The super mission must be the last of its shark's list and the only one there.
            EXPECT_EQ(mission->IsSuperMission, mission == missions.back());
        }
    }
    manager->GetMissions(SharkType::tiger)[0]->SetComplete();
    // Two calls make three complete missions: the tiger's counts for two sharks, the ghost's for
    // one.
    manager->GetMissions(SharkType::ghost)[0]->SetComplete();
    EXPECT_EQ(manager->GetTotalNumCompleteMissions(), 3);  // the evolved tiger shares its missions
}
