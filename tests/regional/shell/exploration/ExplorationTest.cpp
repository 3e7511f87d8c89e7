/*
 * Sends sharks on explorations against a small mission list and checks the day's reset, the seats,
 * the payment, the draw of rewards and the save. The fixture boots a game and then swaps in the
 * parsed list, so the cases work on the player's real discovery object. Mission state is changed
 * through startDiscover, stopDiscover and claim, or set directly where a case needs a certain
 * draw. Time is either passed in as an argument or moved on the shared clock. The last case reads
 * the game's own mission list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

using QRV::DiscoveryMissonData;
using QRV::MissionData;
using QRV::RewardData;
using Seat = DiscoveryMissonData::SeatType;

/// Two missions: the reef shark's, whose special sharks are the mako and the tiger, and the mako's, with no special.
constexpr const char* kMissions = R"({
  "enable": true, "minConditionDragon": "mako",
  "discoveryMissons": {"refreshTime": 5, "maxDiscovery": 1, "maxAdsDiscovery": 1, "missionList": [
    {"id": 1, "dailyMax": 2, "unlockConditions": "reef", "title": "T1", "time": 60, "baseRewardConditions": "reef",
     "specialRewardConditions": ["mako", "tiger"],
     "baseReward": [{"type": "Coins", "amount": 100, "rate": 0.5}, {"type": "Coins", "amount": 300, "rate": 0.5}],
     "specialReward": [{"type": "Gems", "amount": 5, "rate": 1}]},
    {"id": 2, "dailyMax": 0, "unlockConditions": "mako", "title": "T2", "time": 600, "baseRewardConditions": "mako",
     "baseReward": [{"type": "Gems", "amount": 2, "rate": 1}]},
    {"id": 3, "title": "nothing to pay", "baseReward": []}
  ]}})";

/// The player's explorations, once the main menu is up.
QRV::ZQEMissionDiscovery& OnTheMainMenu(Game& game) {
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    game.GoToMainMenu();
    return *QRV::QRVManager::Instance()->missionDiscovery;
}

// Gives each case a game at the main menu and the two payable missions from the list above, at
// indices 0 and 1.
class Exploration : public testing::Test {
protected:
    Exploration() {
        game.AnswerPopups();
        // Replaces the data of the game's own object, so claims still pay into the real purse.
        // References to missions taken before this line would belong to the old list.
        discovery.data = QRV::ZQEMissionDiscovery::Parse(Json::Parse(kMissions));
    }

    // Uses at, so an index past the list throws and does not read beyond it.
    MissionData& Mission(int index) { return *discovery.missions().at(index); }
    static DateTime Now() { return QRV::ServerTimeManager::Now(); }

    Game game;
    // Must come after game, as its initializer drives that game to the main menu. The
    // constructor's body runs later still, when both are ready.
    QRV::ZQEMissionDiscovery& discovery = OnTheMainMenu(game);
};

}  // namespace

// The day turns at refreshTime, here 5. 04:59 on 1 March still belongs to 28 February, 05:00
// begins 1 March, and 04:59:59 on 2 March is still within it.
TEST_F(Exploration, TheMissionDayTurnsAtItsHourAndGivesEachMissionItsCountsBack) {
    ASSERT_EQ(discovery.missions().size(), 2u) << "the mission without a base reward is left out";
    DiscoveryMissonData& day = discovery.discovery();
    const DateTime morning = DateTime(2027, 3, 1, 4, 59, 0);
    EXPECT_TRUE(day.checkReset(morning));
    EXPECT_FALSE(day.checkReset(morning.AddSeconds(30)));
    Mission(0).startDiscover(morning, "mako", false);
    Mission(1).state.discoveredCount = 1;
    // A reset may choose another special shark for a mission, but not while its explorer is out,
    // since the reward already depends on the choice.
    const std::string special = Mission(0).specialCondition();
    EXPECT_TRUE(day.checkReset(morning.AddMinutes(1))) << "05:00 begins another day";
    EXPECT_EQ(Mission(0).state.discoveredCount, 0);
    EXPECT_EQ(Mission(1).state.discoveredCount, 0);
    EXPECT_EQ(Mission(0).specialCondition(), special) << "a shark out keeps the special shark";
    EXPECT_FALSE(day.checkReset(DateTime(2027, 3, 2, 4, 59, 59)));
}

// The list allows one ordinary seat and one for a video. The first mission takes the ordinary seat
// for 60 seconds, the second the video seat for 600, after which there is a tip again only when a
// shark has come back.
TEST_F(Exploration, AVideoSeatComesOnlyOnceTheOrdinarySeatIsTaken) {
    DiscoveryMissonData& day = discovery.discovery();
    const DateTime start = Now();
    EXPECT_EQ(day.hasSeatType(), Seat::common);
    EXPECT_TRUE(day.isTip(start, /*noAds=*/true)) << "a free seat";
    Mission(0).startDiscover(start, "reef", false);
    EXPECT_EQ(day.hasSeatType(), Seat::ad);
    EXPECT_FALSE(day.isTip(start, /*noAds=*/true)) << "without videos only the ordinary seat counts";
    EXPECT_TRUE(day.isTip(start, /*noAds=*/false));
    Mission(1).startDiscover(start, "mako", true);
    EXPECT_EQ(day.hasSeatType(), Seat::none);
    EXPECT_FALSE(day.isTip(start.AddSeconds(59), false));
    EXPECT_TRUE(day.isTip(start.AddSeconds(60), false)) << "the reef shark is back";

    EXPECT_FALSE(Mission(1).isMax()) << "a daily limit of 0 is none";
    Mission(0).stopDiscover();
    EXPECT_EQ(Mission(0).state.discoveredCount, 0) << "calling it back gives the exploration back";
    EXPECT_FALSE(Mission(0).hasExplorer());
    // An hour after the start there is still no duration, because without an explorer there is no
    // exploration to measure.
    EXPECT_EQ(Mission(0).duration(start.AddHours(1)), TimeSpan::Zero());
}

TEST_F(Exploration, AClaimPaysOnceWhenTheSharkIsBackAndTheSpecialSharkEarnsMore) {
    MissionData& mission = Mission(0);
    // Set by hand, as the index is otherwise drawn: of mako and tiger, index 1 is the tiger.
    // Sending the mako then shows that any shark on the list earns the special reward.
    mission.state.specialConditionIndex = 1;  // the tiger today
    mission.startDiscover(Now(), "mako", false);
    EXPECT_TRUE(mission.matchSpecialCondition()) << "any special shark, not only today's";
    EXPECT_FALSE(mission.isSpecialExplorer("mako"));
    const int coins = QRV::Currency::coins();
    const int gems = QRV::Currency::gems();
    discovery.claim(discovery.missions()[0]);
    EXPECT_EQ(QRV::Currency::coins(), coins) << "too early";
    EXPECT_TRUE(mission.hasExplorer());

    // The mission takes 60 seconds, so one second more brings the shark back.
    Clock::Advance(61);
    RunFrames(1);
    // Read before the claim because the draw gives either 100 or 300. The payment must match this
    // amount, so asking for the reward has to fix the draw.
    const int base = mission.rewardBase().amount;
    discovery.claim(discovery.missions()[0]);
    // The first claim has removed the explorer, so the second finds nothing to pay.
    discovery.claim(discovery.missions()[0]);  // a second click
    RunSeconds(3);                             // the counters' animation
    EXPECT_EQ(QRV::Currency::coins(), coins + base);
    EXPECT_EQ(QRV::Currency::gems(), gems + 5);
    EXPECT_FALSE(mission.hasExplorer());
    const int drawn = mission.state.baseRewardIndex;
    mission.startDiscover(Now(), "reef", false);
    EXPECT_EQ(mission.state.baseRewardIndex, drawn) << "each mission keeps what it drew";
    EXPECT_EQ(mission.baseRewardFormatRange(), "100~300");
    EXPECT_FALSE(Mission(1).specialRewardFormatRange());
    EXPECT_EQ(mission.conditionShow(), "reef");
}

// The rates add up to 0.5, so half of the range belongs to no entry and falls to the first. The
// second entry has 30 chances in 100, or 600 of 2000 draws; the limits lie about five standard
// deviations away, which makes a chance failure very unlikely.
TEST_F(Exploration, TheDrawFollowsTheRatesAndLeavesTheTopOfTheRangeToTheFirstEntry) {
    const std::vector<RewardData> rewards{{"Coins", 1, "", 0.2f}, {"Coins", 2, "", 0.3f}};
    int second = 0;
    for (int draw = 0; draw < 2000; ++draw) second += QRV::randomIndex(rewards);
    EXPECT_GT(second, 500);  // about 600: only r from 21 to 50 picks it
    EXPECT_LT(second, 700);
    EXPECT_EQ(RewardData({"Coins", 500, "", 1}).trackingTier(), "Coins_500");
}

TEST_F(Exploration, ASaveComesBackAndDamagedRecordsTakeTheirDefaultsOrAreDrawnAnew) {
    discovery.discovery().checkReset(Now());
    Mission(0).startDiscover(Now(), "reef", true);
    // Forces the draw before saving, so that the index checked after loading is a real one and not
    // the -1 that means not drawn.
    Mission(0).rewardBase();
    const Value saved = discovery.save();
    EXPECT_TRUE(saved["a"].IsString());
    // A freshly parsed list has no state, so whatever is found after load must have come from the
    // save.
    discovery.data = QRV::ZQEMissionDiscovery::Parse(Json::Parse(kMissions));
    discovery.load(saved);
    EXPECT_EQ(Mission(0).explorer(), "reef");
    EXPECT_TRUE(Mission(0).isAd());
    EXPECT_EQ(Mission(0).state.discoveredCount, 1);
    EXPECT_NE(Mission(0).state.baseRewardIndex, -1);
    // The reset time is saved as its ticks in a string.
    EXPECT_EQ(discovery.discovery().lastResetDateTime.Ticks(), std::stoll(saved["a"].AsString()));

    const Value damaged = Json::Parse(R"({"a": 17, "b": {
        "1": {"a": "soon", "b": "two", "c": 5, "d": 9, "e": [1], "f": "yes", "g": 7},
        "99": {"c": "megalodon"}}})");
    // Damage is handled value by value: a wrong type gives that value its default and the others
    // are still read. An index beyond the special sharks is drawn again, while one beyond the base
    // rewards falls back to the first entry, 100 coins.
    discovery.load(damaged);
    const MissionData& first = Mission(0);
    EXPECT_EQ(first.state.startDate, DateTime::MinValue());
    EXPECT_EQ(first.state.discoveredCount, 0);
    EXPECT_FALSE(first.hasExplorer());
    EXPECT_EQ(first.state.specialRewardIndex, -1);
    EXPECT_FALSE(first.isAd());
    EXPECT_LT(first.state.specialConditionIndex, 2) << "drawn anew";
    EXPECT_EQ(Mission(0).rewardBase().amount, 100) << "an index past the list reads the first entry";
    EXPECT_FALSE(discovery.isExploring("megalodon")) << "unknown missions are skipped";
    EXPECT_EQ(discovery.discovery().lastResetDateTime, DateTime::MinValue());
}

TEST(ExplorationContent, SendsTheFirstTwoSharksFirstForMinutesAndUnlocksWithTheSecond) {
    Game game;
    game.GoToMainMenu();
    const QRV::ZQEMissionDiscovery& discovery = *QRV::QRVManager::Instance()->missionDiscovery;
    EXPECT_FALSE(discovery.isDisable());
    EXPECT_EQ(discovery.minSharkType(), SharkStats::basicTypes().at(1));
    EXPECT_EQ(discovery.data.discoveryMissons.refreshTime, 5);
    EXPECT_EQ(discovery.data.discoveryMissons.maxDiscovery, 1);
    EXPECT_EQ(discovery.data.discoveryMissons.maxAdsDiscovery, 1);
    // Stops the case here if the list is too short, as the next line reads its first entry.
    ASSERT_GE(discovery.missions().size(), 2u);
    EXPECT_LT(discovery.missions()[0]->time, 3600) << "minutes";
    std::set<std::string> sent;
    for (const Ref<MissionData>& mission : discovery.missions()) {
        SCOPED_TRACE(mission->id);
        sent.insert(mission->baseRewardConditions);
        EXPECT_FALSE(mission->baseReward.empty());
        // The lock face shows each list as a range of amounts, which would read oddly as "3~3".
        for (const std::vector<RewardData>* rewards : {&mission->baseReward, &mission->specialReward}) {
            if (rewards->empty()) continue;
            const auto [least, most] = std::ranges::minmax(*rewards | std::views::transform(&RewardData::amount));
            // Strictly less, so a list with a single entry or with equal amounts fails as well.
            EXPECT_LT(least, most);
        }
        std::vector<std::string> sharks = mission->specialRewardConditions;
        sharks.push_back(mission->baseRewardConditions);
        sharks.push_back(mission->unlockConditions);
        // The names are plain text in the content. One that does not parse as a SharkType would
        // name a shark that cannot be matched.
        for (const std::string& shark : sharks) EXPECT_TRUE(TryParseEnum<SharkType>(shark)) << shark;
    }
    EXPECT_EQ(sent, (std::set<std::string>{"reef", "mako"}));
    EXPECT_FALSE(discovery.isUnlocked()) << "a new player has only the reef shark";
}
