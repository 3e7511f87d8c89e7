/*
 * Drives the expeditions' manager through creation, timing, renewal, saving, payment and its debug
 * buttons, and checks the shipped expedition settings on their own. The fixture builds a manager
 * by hand for a player with one shark; most tests then set the clock, put missions straight into
 * the manager's list and call one operation. Time comes from a fixed clock, so a test has to set
 * it before it creates, starts or asks about missions. The list is optional and has to be emplaced
 * before a test pushes into it.
 */
#include "liveops/rewards/AFKManager.h"

#include <gtest/gtest.h>

#include <numeric>
#include "app/content/Content_ShopItems.h"
#include "debug/panel/DebugActionsSection.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/UtilValues.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Catalogue.h"

namespace {

using Mission = AFKManager::AFKMission;
using RewardState = AFKManager::Reward::EState;

/// The device's and the regional clock, which agree here, at that local time in March 2025.
void SetClock(int day, int hour, int minute = 0) {
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    // The clock runs in UTC and the zone is eight hours ahead, so the hours are taken off here:
    // 5:30 on the 10th is stored as 21:30 on the 9th.
    Clock::SetUtcTicks(DateTime(2025, 3, day, hour, minute, 0).AddHours(-8).Ticks());
}

/// The shipped expeditions for a new player who owns the first shark.
class AFKManagerTest : public CatalogueTest {
protected:
    AFKManagerTest() {
        Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
        Rozu::_Instance->_ShopManager = New<ShopManager>();
        Rozu::_Instance->_InventoryManager->Init();
        Own(reef);
        const Handle<GameObject> holder = GameObject::Create("Expeditions");
        manager = holder->AddComponent<AFKManager>();
        manager->mContent = Resources::Load<Content_AFK>("Settings/Content_AFK");
        // Set directly, so that the tests don't depend on the number of owned sharks, which is
        // what decides it in OnSharkBought.
        manager->mIsActive = true;
        AllowError("Rozu.SaveGame");
    }

    // The reward string holds a currency, an amount and, if there is one, a main reward:
    // "Coins:700:Straw Hat" pays 700 coins or the hat. The mission isn't in the manager's list
    // until a test pushes it, and its state, start and duration keep their defaults unless set.
    Ref<Mission> MissionOf(int difficulty, const std::string& reward) {
        const Ref<Mission> mission = New<Mission>();
        mission->m_difficulty = difficulty;
        mission->ReadRewardString(reward);
        return mission;
    }

    Handle<AFKManager> manager;
};

}  // namespace

TEST_F(AFKManagerTest, TheFirstBatchNeedsOnlyTheFirstSharkAndRenewsFromFiveInTheMorning) {
    struct Case {
        int hour, minute;
        DateTime renewal;
    };
    // The cases lie on both sides of the morning change: at 5:30 the batch still belongs to 5:00
    // on the 9th, while at 6:00 and at 23:10 it belongs to 5:00 on the 10th.
    for (const auto [hour, minute, renewal] :
         {Case{5, 30, DateTime(2025, 3, 9, 5)}, Case{6, 0, DateTime(2025, 3, 10, 5)},
          Case{23, 10, DateTime(2025, 3, 10, 5)}}) {
        SCOPED_TRACE(hour);
        SetClock(10, hour, minute);
        // The minimum date and the missing list put the manager back to having no batch, so each
        // case starts with a creation that is due.
        manager->mLastMissionsCreation = DateTime::MinValue();
        manager->mAFKMissions.reset();
        ASSERT_TRUE(manager->HasToCreateMissions());
        manager->CreateMissions();
        // The stored time is the renewal hour that the batch belongs to, not the moment of
        // creation: a batch made at 23:10 is stamped 5:00. That stamp is also what makes the next
        // creation not due yet.
        EXPECT_EQ(manager->mLastMissionsCreation, renewal);
        EXPECT_FALSE(manager->HasToCreateMissions());
        ASSERT_EQ(manager->GetAFKMissions().size(), 3u);
        std::set<std::string> titles;
        int position = 0;
        for (const Ref<Mission>& mission : manager->GetAFKMissions()) {
            EXPECT_EQ(mission->mState, Mission::EState::Waiting);
            // With a single shark owned, a slot that asked for more than any shark or a basic one
            // could leave the expedition impossible to start.
            for (const auto slot : mission->m_sharkSlots)
                EXPECT_TRUE(slot == AFKManager::ESharkSlots::Any || slot == AFKManager::ESharkSlots::Basic);
            EXPECT_TRUE(mission->mReward);
            // The last part of the sku is the mission's place in the list, so the three end in 0,
            // 1 and 2.
            EXPECT_TRUE(mission->m_sku.ends_with("_-1_" + std::to_string(position++))) << mission->m_sku;  // cycle -1
            titles.insert(mission->m_title);
        }
        // A set drops duplicates, so three entries mean that no title was drawn twice.
        EXPECT_EQ(titles.size(), 3u);
    }
}

TEST_F(AFKManagerTest, AnExpeditionRunsItsWholeTimeAndCompletesOnlyWhenAsked) {
    SetClock(10, 12);
    const Ref<Mission> mission = MissionOf(1, "Coins:150");
    // The duration is in hours, so this one lasts 30 minutes.
    mission->mDuration = 0.5f;
    mission->mState = Mission::EState::InProgress;
    mission->mStartedTime = QRV::ServerTimeManager::Now();
    SetClock(10, 12, 20);
    EXPECT_EQ(mission->GetTimeLeft(), Util::TimeLeftToString2Units(600));
    EXPECT_EQ(mission->mState, Mission::EState::InProgress);
    // Progress is the share of time still left: at 12:20, 10 of the 30 minutes remain, which gives
    // 1/3 and not the 2/3 already run.
    EXPECT_NEAR(mission->Progress, 1.0f / 3, 0.01f);
    SetClock(10, 12, 30);
    // Nothing but this call stands between the clock change and the state checks, so asking for
    // the time left is what completes the mission and makes its reward ready. The checks have to
    // come after it.
    EXPECT_EQ(mission->GetTimeLeft(), Util::TimeLeftToString2Units(0));
    EXPECT_EQ(mission->mState, Mission::EState::Completed);
    EXPECT_EQ(mission->mReward->mState, RewardState::Ready);
}

TEST_F(AFKManagerTest, ARenewalPaysAFinishedExpeditionOnlyADayAfterItsEnd) {
    SetClock(10, 12);
    manager->mAFKMissions.emplace();
    const Ref<Mission> finished = MissionOf(1, "Coins:150");
    finished->mState = Mission::EState::Completed;
    finished->mReward->mState = RewardState::Ready;
    // No duration is set, so the mission counts as ending when it started: from 18:00 on the 9th
    // to 12:00 on the 10th is 18 hours, short of the day that a payment needs.
    finished->mStartedTime = DateTime(2025, 3, 9, 18);
    const Ref<Mission> running = MissionOf(2, "Coins:400");
    running->mState = Mission::EState::InProgress;
    running->mStartedTime = DateTime(2025, 3, 10, 11);
    running->mDuration = 24;
    running->AddSelectedShark(SharkType::reef);
    // The manager keeps its own list of sharks in missions beside each mission's selection. The
    // shark is entered in both, so that the empty list checked below is the renewal's work and not
    // how it began.
    manager->AddSharkInMission(SharkType::reef);
    manager->mAFKMissions->push_back(finished);
    manager->mAFKMissions->push_back(running);
    const int coins = sharks->Currency;

    manager->CreateMissions();
    EXPECT_EQ(std::ranges::count(manager->GetAFKMissions(), finished), 1);  // 18 hours after its end
    EXPECT_EQ(std::ranges::count(manager->GetAFKMissions(), running), 1);
    EXPECT_TRUE(manager->GetSharkInMissions().empty());
    EXPECT_EQ(sharks->Currency, coins);

    // A week later the finished mission is far past its day, so the renewal pays its 150 coins and
    // drops it. The exact sum also shows that the running mission's 400 aren't paid, though its 24
    // hours ended on the 11th.
    SetClock(17, 12);
    manager->CreateMissions();
    EXPECT_EQ(std::ranges::count(manager->GetAFKMissions(), finished), 0);
    EXPECT_EQ(sharks->Currency, coins + 150);
}

TEST_F(AFKManagerTest, ASaveComesBackWholeAndADamagedOneGivesDefaults) {
    SetClock(10, 12);
    manager->mAFKMissions.emplace();
    const Ref<Mission> mission = MissionOf(3, "Coins:700:Straw Hat");
    mission->mState = Mission::EState::InProgress;
    mission->mDuration = 0.5f;
    mission->mStartedTime = DateTime(2025, 3, 10, 11, 50, 0);
    mission->m_title = "FE_POPUP_EXPEDITION_GENERIC_TITLE_007";
    mission->m_specificSharkType = SharkType::robo;
    mission->AddSelectedShark(SharkType::reef);
    mission->m_sku = "3/10/2025_-1_0";
    manager->mAFKMissions->push_back(mission);
    manager->mLastMissionsCreation = DateTime(2025, 3, 10, 5);
    // Goes through JSON text and back, as a value handed over in memory would hide a field that
    // the text can't carry.
    const Value saved = Json::Parse(Json::Write(manager->Save()));
    EXPECT_EQ(saved["MissionIndex0Rewards"].AsString(), "Coins:700:Straw Hat");
    EXPECT_EQ(saved["MissionIndex0RewardState"].AsString(), "Locked");
    EXPECT_EQ(saved["MissionIndex0SpecificSharkType"].AsString(), "robo");

    manager->Load(saved);
    manager->Load(saved);  // a second load replaces the first
    ASSERT_EQ(manager->GetAFKMissions().size(), 1u);
    // Refers into the manager's list, so it is good only until the next Load replaces that list.
    const Mission& back = *manager->GetAFKMissions().front();
    EXPECT_EQ(back.mDuration, 0.5f);
    EXPECT_EQ(back.mStartedTime, mission->mStartedTime);
    EXPECT_EQ(back.mState, Mission::EState::InProgress);
    EXPECT_EQ(back.mReward->mMainRewardSku, "Straw Hat");
    // This test never calls AddSharkInMission, so the list is rebuilt from the loaded missions'
    // sharks, and loading twice still leaves the shark in it once.
    EXPECT_EQ(manager->GetSharkInMissions(), std::vector{SharkType::reef});
    EXPECT_EQ(manager->mLastMissionsCreation, DateTime(2025, 3, 10, 5));

    AllowError("rewardStr has wrong format with distribution 2");
    // Each field is broken in its own way: the reward has no amount, the shark's name is unknown
    // and the time isn't a number. One bad field must not cost the mission or stop the load.
    manager->Load(Json::Parse(R"({"MissionsCount":5,"MissionIndex0State":1,"MissionIndex0Difficulty":2,
        "MissionIndex0Rewards":"Coins","MissionIndex0RewardState":"Soon","MissionIndex0SpecificSharkType":"whale",
        "MissionIndex0TimeToComplete":"long"})"));
    // The count promises five missions but only index 0 has data, so one is loaded and no empty
    // ones are added.
    ASSERT_EQ(manager->GetAFKMissions().size(), 1u);
    const Mission& damaged = *manager->GetAFKMissions().front();
    EXPECT_TRUE(damaged.mReward);
    // The reward object is still there, though its string couldn't be read, so code that reaches
    // through the mission to its reward finds one with no sku.
    EXPECT_TRUE(damaged.mReward->mRewardSku.empty());
    EXPECT_EQ(damaged.m_specificSharkType, SharkType::none);
    EXPECT_EQ(damaged.mDuration, 0);
}

TEST_F(AFKManagerTest, AnItemRewardWithNoItemLeftIsSavedWithTwoFields) {
    // The list of items to choose from exists but is empty, so nothing can take the place of the
    // <item_sku> marker.
    manager->m_availableShopItems.emplace();
    const Ref<Mission> mission = MissionOf(3, "Coins:700:<item_sku>");
    EXPECT_TRUE(mission->mReward->mMainRewardSku.empty());
    // The empty main reward is left out together with its colon, so the saved string has the same
    // form as that of a mission with a base reward alone.
    EXPECT_EQ(mission->GetRewardsForSave(), "Coins:700");
}

TEST_F(AFKManagerTest, AMainRewardThePlayerCannotCarryIsPaidAsTheBaseReward) {
    // The player already has the hat, so the main reward can't be given and the 700 coins are paid
    // in its place. The flag on the reward tells which of the two was used.
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Straw Hat", 1, false);
    const Ref<Mission> mission = MissionOf(3, "Coins:700:Straw Hat");
    const int coins = sharks->Currency;
    manager->GiveReward(mission->mReward);
    EXPECT_EQ(sharks->Currency, coins + 700);
    EXPECT_FALSE(mission->mReward->mMainRewardSkuUsed);

    const Ref<Mission> shark = MissionOf(6, "Gems:10:mako");
    manager->GiveReward(shark->mReward);
    EXPECT_TRUE(sharks->IsSharkOwned(SharkType::mako));
    EXPECT_TRUE(shark->mReward->mMainRewardSkuUsed);
}

TEST_F(AFKManagerTest, NoTwoExpeditionsAskForOneSpecificShark) {
    manager->mAFKMissions.emplace();
    for (int round = 0; round < 12; ++round) {
        const Ref<Mission> mission = New<Mission>();
        mission->m_specificSharkType = manager->GetSpecificSharkType(4);
        ASSERT_NE(mission->m_specificSharkType, SharkType::none);
        for (const Ref<Mission>& other : manager->GetAFKMissions())
            EXPECT_NE(other->m_specificSharkType, mission->m_specificSharkType);
        // Pushed after the comparison, since the mission would otherwise be compared with itself,
        // and before the next round, whose choice has to see it. Twelve rounds therefore need
        // twelve different sharks.
        manager->mAFKMissions->push_back(mission);
    }
}

TEST_F(AFKManagerTest, StaysInactiveAndSavesNothingBelowTheSharksItNeeds) {
    manager->mIsActive = false;
    // The fixture's player owns one shark, so the first purchase notice changes nothing; with the
    // mako there are two, and the next notice turns the manager on.
    manager->mMinNumSharks = 2;
    EXPECT_TRUE(manager->Save().IsNull());
    manager->OnSharkBought();
    EXPECT_FALSE(manager->IsActive());
    Own(mako);
    manager->OnSharkBought();
    EXPECT_TRUE(manager->IsActive());
}

TEST(ContentAFK, KeepsToTheLimitsThatTheExpeditionsRelyOn) {
    const Ref<Content_AFK> content = Resources::Load<Content_AFK>("Settings/Content_AFK");
    ASSERT_TRUE(content);
    // Chances are percentages that have to add up to 100. The small tolerance is for float sums,
    // such as three parts of 33.33 and 33.34, that may miss it slightly.
    const auto covers = [](const std::vector<float>& chances) {
        return std::abs(std::accumulate(chances.begin(), chances.end(), 0.0f) - 100) < 0.01f;
    };
    int expeditions = 0;
    for (const auto& condition : content->m_conditions) {
        SCOPED_TRACE(EnumName(condition->m_sharkType));
        EXPECT_GE(SharkStats::GetBasicIndex(condition->m_sharkType), 0);
        ASSERT_GE(static_cast<int>(condition->m_distribution.size()), condition->m_numExpeditions);
        ASSERT_GE(static_cast<int>(condition->m_probability.size()), condition->m_numExpeditions);
        EXPECT_TRUE(covers(condition->m_probability));
        // An option is a comma-separated list of difficulty ids, one for each expedition: with
        // three expeditions "1,2" would be too short. Extra ids are allowed.
        for (const std::string& option : condition->m_distribution) {
            const std::vector<std::string> ids = Text::Split(option, ',');
            ASSERT_GE(static_cast<int>(ids.size()), condition->m_numExpeditions) << option;
            for (const std::string& id : ids) {
                const auto difficulty = content->GetDifficultyById(std::stoi(id));
                // Asserted and not just expected, because the lines below read through the result.
                ASSERT_TRUE(difficulty) << id;
                EXPECT_TRUE(content->GetRewardsById(difficulty->m_difficultyId)) << id;
                if (std::ranges::count(difficulty->m_slots, Content_AFK::ESharkSlots::Specific) > 0) {
                    EXPECT_LE(difficulty->m_difficultyId, 8);
                }
                // The first condition is the one for a player with a single shark, so each of its
                // expeditions must have one slot and must not ask for a specific shark.
                if (condition == content->m_conditions.front()) {
                    EXPECT_EQ(difficulty->m_slots.size(), 1u) << "the first shark alone takes it";
                    EXPECT_NE(difficulty->m_slots.front(), Content_AFK::ESharkSlots::Specific);
                }
            }
        }
        expeditions = std::max(expeditions, condition->m_numExpeditions);
    }
    EXPECT_LE(expeditions, 50);
    EXPECT_EQ(content->m_conditions.back()->m_sharkType, SharkStats::basicTypes().back());
    for (const auto& rewards : content->m_rewards)
        EXPECT_TRUE(covers(rewards->m_probability)) << rewards->m_difficultyId;
}

TEST_F(AFKManagerTest, TheDebugSectionShowsTheStateAndRunsTheTools) {
    const Ref<MorvaneDebugPanel::DebugActionsSection> section =
        New<MorvaneDebugPanel::DebugActionsSection>("AFK", true, false, 0);
    manager->BuildDebugSection(*section);
    std::vector<std::string> names;
    for (const auto& action : section->DebugActions()) names.push_back(action->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Active: True", "Remote Config Enabled: True", "Create Missions",
                                               "Reset Missions", "Complete Missions", "Accelerate Refresh"}));
    manager->mIsActive = false;
    // The section isn't built again after the change, so the label is worked out each time it is
    // read.
    EXPECT_EQ(section->DebugActions()[0]->Name(), "Active: False");

    SetClock(10, 12);
    manager->mAFKMissions.emplace();
    const Ref<Mission> mission = MissionOf(1, "Coins:150");
    mission->mState = Mission::EState::InProgress;
    manager->mAFKMissions->push_back(mission);
    manager->mLastMissionsCreation = DateTime(2025, 3, 10, 5);
    // Finds a button by its current label. A label that matches none does nothing, so it is the
    // checks after each press that show the button was there.
    const auto press = [&](std::string_view name) {
        for (const auto& action : section->DebugActions()) {
            if (action->Name() == name) action.As<MorvaneDebugPanel::ButtonDebugAction>()->GetAction()();
        }
    };
    press("Complete Missions");
    EXPECT_EQ(mission->mState, Mission::EState::Completed);
    EXPECT_EQ(mission->mReward->mState, RewardState::Ready);
    press("Accelerate Refresh");
    // One press moves the last creation back by an hour, from 5:00 to 4:00, which brings the next
    // renewal nearer.
    EXPECT_EQ(manager->mLastMissionsCreation, DateTime(2025, 3, 10, 4));
    press("Reset Missions");
    // The mission was completed by the first press, so this shows that a reset also takes back a
    // finished one.
    EXPECT_EQ(mission->mState, Mission::EState::Waiting);
}
