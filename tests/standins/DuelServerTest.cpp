#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/store/AppConfig.h"
#include "sharks/SharkType.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Servers.h"
#include "support/Duel.h"
#include "support/Testing.h"

namespace {

namespace DuelServer = standins::DuelServer;

/// Asks the stand-in game server as the game does; signed when `signature` is given.
Value DuelAsk(const std::string& method, const std::string& path, const Value& body = Value::NewMap(),
              const std::string& signature = {}) {
    std::string server = QRVConnectionManager::Instance()->getServerURL();
    server.pop_back();
    httplib::Client client(server);
    httplib::Headers headers;
    if (!signature.empty()) headers.emplace("auth", signature);
    const auto result = method == "GET" ? client.Get("/" + path, headers)
                                        : client.Post("/" + path, headers, Json::Write(body), "application/json");
    // A lost reply, any status but 200 and an unreadable body all come back as null, which is how
    // tests recognise a lost reply.
    if (!result || result->status != 200) return Value();
    return Json::TryParse(result->body).value_or(Value());
}

/// Hands a save to the regional cloud save, as moving the device's save there does.
void UploadSave(const std::string& token, const Bytes& save) {
    // The setting holds the full upload address; the client wants only the host part, and the path
    // is given again in the call.
    httplib::Client client(Text::Replace(AppConfig::Instance().androidDataSaveServer_Prod(), "/upload", ""));
    // Written once and kept, because the MD5 header must be the digest of exactly the bytes that
    // are sent.
    const std::string body = Json::Write(
        ValueMap{{"OrderType", 1}, {"Token", token}, {"PassWord", "secret"}, {"GameData", Encoding::ToBase64(save)}});
    const auto result =
        client.Post("/upload", {{"MD5", Text::ToUpper(RESP_verify::CreateMD5(body))}}, body, "application/json");
    ASSERT_TRUE(result);
    // The outcome stands in the body's `recode`, apart from the HTTP status.
    ASSERT_EQ(Json::Parse(result->body)["recode"], 200);
}

std::string DuelSigned(const std::string& path) {
    // The salt, "/" and the path are digested, and 16 of the 32 hex digits are used, from index 8
    // on.
    return RESP_verify::CreateMD5(Setting("regional.authSalt", "reef").Text() + "/" + path).substr(8, 16);
}

/// The stand-in with a profile for "p1".
class DuelServerTest : public testing::Test {
protected:
    // The servers must be up before the profile is registered. Only "p1" gets one, which lets a
    // test queue as a stranger.
    DuelServerTest() {
        standins::StartServers();
        DuelAsk("POST", "register/p1", ValueMap{{"name", "鲨鱼一号"}, {"icon", "3"}, {"platform", "0"}});
    }

    // Gives the ticket's id, or 0 when the server refuses and the reply has no id.
    static int64_t Queue(const std::string& sharkClass = "shallows", const std::string& shark = "mako",
                         const std::string& currency = "0") {
        const Value reply = DuelAsk("POST", "queue/p1/1/" + sharkClass + "/" + currency,
                                    ValueMap{{"shark", shark},
                                             {"equipment", "Hat A,Hat B"},
                                             {"avatarLevel", 2},
                                             {"propertyIndex", 4},
                                             {"propertyLevel", 1}});
        return reply["data"]["queue_id"].IsNull() ? 0 : reply["data"]["queue_id"].ToInt64();
    }
    // 0 as long as the ticket has no match; a pairing takes place in the poll itself, not by time
    // alone.
    static int64_t Poll(int64_t queue) {
        return DuelAsk("GET", "queueinfo/" + std::to_string(queue))["data"]["match_id"].ToInt64();
    }
    /// Queued and polled once its pairing time has passed.
    static int64_t Paired() {
        const int64_t queue = Queue();
        // The waiting time is at most 5 seconds, so 5.1 is past it for any ticket.
        Clock::Advance(5.1);
        return Poll(queue);
    }
    static Value Info(int64_t match) { return DuelAsk("GET", "matchinfo/p1/" + std::to_string(match)); }
    // With `signedRight` false it sends a well-formed signature of another path, so that the
    // refusal comes from the comparison and not from a missing header.
    static Value Score(int64_t match, int score, bool signedRight = true) {
        const std::string path = "scorev2/" + std::to_string(match) + "/p1";
        return DuelAsk("POST", path, ValueMap{{"score", std::to_string(score)}},
                       signedRight ? DuelSigned(path) : DuelSigned(path + "x"));
    }
    static Value Withdraw(int64_t match) { return DuelAsk("POST", "withdraw/" + std::to_string(match) + "/p1"); }
};

}  // namespace

TEST_F(DuelServerTest, TheConfigurationIsUnenvelopedAndEveryClassHasFeesRewardsAndPoints) {
    const Value configuration = DuelAsk("GET", "static/zqe_pvp_730.txt");
    ASSERT_TRUE(configuration.IsMap());
    // The game reads this file as it is, without the "data" envelope of the other replies.
    EXPECT_FALSE(configuration.Contains("data"));
    int sharks = 0;
    for (const auto& [name, sharkClass] : configuration.AsMap()) {
        SCOPED_TRACE(name);
        sharks += sharkClass["shark"].Count();
        EXPECT_EQ(sharkClass["fee"].Count(), 3);
        // Fee and reward are matched by currency: at index 0 and at index 1 the reward must be
        // more than the fee.
        EXPECT_GT(sharkClass["reward"][0].ToInt(), sharkClass["fee"][0].ToInt());
        EXPECT_GT(sharkClass["reward"][1].ToInt(), sharkClass["fee"][1].ToInt());
        EXPECT_GT(sharkClass["pvppoint"][0].ToInt(), 0);
    }
    EXPECT_EQ(sharks, 17) << "every shark of the lobby after reef";
}

TEST_F(DuelServerTest, AQueueChecksClassSharkAndCurrency) {
    // Each of the three refusals has one thing wrong: a shark not of the class, an unknown class,
    // and a currency other than 0 or 1.
    EXPECT_EQ(Queue("shallows", "megalodon"), 0);
    EXPECT_EQ(Queue("nowhere", "mako"), 0);
    EXPECT_EQ(Queue("shallows", "mako", "2"), 0);
    // The shark's name is taken in any case, and 1 is the second currency.
    EXPECT_GT(Queue("shallows", "Mako", "1"), 0);
    EXPECT_EQ(DuelAsk("POST", "queue/stranger/1/shallows/0", ValueMap{{"shark", "mako"}})["err"], "no such user");
}

TEST_F(DuelServerTest, AQueuePairsOnlyWhenPolledTwoToFiveSecondsOnAndIdsKeepRisingBeyond32Bits) {
    const int64_t first = Queue();
    const int64_t second = Queue();
    // Ids do not fit into 32 bits, so they have to be read with `ToInt64` throughout.
    EXPECT_GT(first, int64_t{1} << 32);
    EXPECT_GT(second, first) << "two tickets in the same millisecond";
    Clock::Advance(1.9);
    EXPECT_EQ(Poll(first), 0);
    // 1.9 seconds lie below the shortest wait of 2, and 1.9 + 3.2 = 5.1 above the longest of 5, so
    // the result does not depend on the ticket's own time.
    Clock::Advance(3.2);
    const int64_t match = Poll(first);
    // A match made later has a higher id than the tickets made before it.
    EXPECT_GT(match, second);
    EXPECT_EQ(Poll(first), match) << "a ticket keeps its match";
    EXPECT_EQ(DuelAsk("GET", "queueinfo/12345")["err"], "no such queue");

    DuelServer::NeverPair();
    const int64_t unpaired = Queue();
    Clock::Advance(60);
    EXPECT_EQ(Poll(unpaired), 0);
}

TEST_F(DuelServerTest, TheBotPlaysASharkOfTheClassWearingNothingAndWaitsTillItsRunEnds) {
    const int64_t match = Paired();
    ASSERT_GT(match, 0);
    const Value record = Info(match)["data"];
    // The record numbers its two sides, and `user_index` tells which one asks. Field names end in
    // that number, so with "1" for the player the bot's score is in "score2".
    const std::string me = record["user_index"].ToString();
    const std::string bot = me == "1" ? "2" : "1";
    EXPECT_EQ(record["match_id"].ToInt64(), match);
    EXPECT_EQ(record["name" + me], "鲨鱼一号");
    EXPECT_EQ(record["equipment" + me], "Hat A,Hat B");
    EXPECT_EQ(record["extra_props" + me]["propertyIndex"], 4);
    // These are the sharks of the class "shallows", in which the match was queued.
    EXPECT_THAT((std::vector<std::string>{"mako", "hammerhead", "tiger"}), testing::Contains(record["shark" + bot]));
    EXPECT_EQ(record["equipment" + bot], "");
    EXPECT_GE(record["icon" + bot].ToInt(), 1);
    EXPECT_LE(record["icon" + bot].ToInt(), 14);
    EXPECT_EQ(record["extra_props" + bot]["propertyLevel"], -1);
    EXPECT_EQ(record["status"], "waiting");

    EXPECT_EQ(Score(match, 5000)["data"]["score" + me], 5000);
    EXPECT_EQ(Info(match)["data"]["status"], "waiting") << "the bot plays for a minute at least";
    // While its run lasts the bot's score reads 0, though the player's is already in.
    EXPECT_EQ(Info(match)["data"]["score" + bot], 0);
    // A duel lasts 180 seconds, so after 181 the bot's run is over whatever its length.
    Clock::Advance(181);
    const Value ended = Info(match)["data"];
    EXPECT_EQ(ended["status"], "end");
    EXPECT_GT(ended["score" + bot].ToInt(), 0);
    EXPECT_EQ(Score(match, 99999)["data"]["score" + me], 5000) << "the first score stands";
}

TEST_F(DuelServerTest, AScoreNeedsTheGamesSignatureOfItsPath) {
    const int64_t match = Paired();
    EXPECT_EQ(Score(match, 10, false)["err"], "bad auth");
    // The same match takes the score after the refusal, and a reply without "err" reads as null.
    EXPECT_EQ(Score(match, 10)["err"], Value());
}

TEST_F(DuelServerTest, WithdrawCreditsADecidedMatchsPointsOnceAndRepeatsWithItsText) {
    // The match's row keeps the bot's end and score, so the run is ordered before the match is
    // paired. Against 100 points the player's 400 win.
    DuelServer::SetBotRun(DuelServer::BotRun::AtSetScore, 100);
    const int64_t match = Paired();
    EXPECT_EQ(Withdraw(match)["err"], "the match has not ended");
    Score(match, 400);
    const Value first = Withdraw(match);
    // The reply gives the balance, which is the 10 points won here because "p1" began with none.
    EXPECT_EQ(first, Json::Parse(R"({"data": {"pvppoint": 10}})"));
    // A repeat is answered with the same balance beside the error text, so a caller whose first
    // reply was lost still learns it.
    EXPECT_EQ(Withdraw(match), Json::Parse(R"({"data": {"pvppoint": 10}, "err": "reward already withdrawn:p1"})"));
    // "withdraw" names the side that has taken its points.
    EXPECT_EQ(Info(match)["data"]["withdraw"], Info(match)["data"]["user_index"]);
    EXPECT_EQ(DuelServer::Points("p1"), 10);

    DuelServer::SetBotRun(DuelServer::BotRun::AtPlayersScore);
    const int64_t draw = Paired();
    Score(draw, 300);
    // -1 stands for no winner. The withdrawal is still accepted, and its 10 is the balance left
    // from the first match.
    EXPECT_EQ(Info(draw)["data"]["winner"], -1);
    EXPECT_EQ(Withdraw(draw)["data"]["pvppoint"], 10) << "a draw earns no points";
}

TEST_F(DuelServerTest, ALostReplyIsCarriedOutAndTheRepeatIsAnsweredAsDone) {
    DuelServer::SetBotRun(DuelServer::BotRun::AtOnce);
    const int64_t match = Paired();
    Score(match, 1);
    // Only the reply is lost, and only once: the first call yields null, and the second reaches
    // the test and says that the points were already withdrawn.
    DuelServer::LoseReplies("withdraw");
    EXPECT_EQ(Withdraw(match), Value());
    EXPECT_EQ(Withdraw(match)["err"], "reward already withdrawn:p1");
}

TEST_F(DuelServerTest, TheBotsRunEndsAsTestsOrder) {
    struct Case {
        DuelServer::BotRun run;
        int score;
        // Seconds that pass between the player's score and the look at the match: `Never` is still
        // waiting after 600, the other two end with no time passed.
        double after;
        const char* status;
    };
    for (const Case& order : {Case{DuelServer::BotRun::AtOnce, 0, 0, "end"},
                              {DuelServer::BotRun::Never, 0, 600, "waiting"},
                              {DuelServer::BotRun::AtSetScore, 777, 0, "end"}}) {
        SCOPED_TRACE(static_cast<int>(order.run));
        DuelServer::SetBotRun(order.run, order.score);
        const int64_t match = Paired();
        Score(match, 10);
        Clock::Advance(order.after);
        const Value record = Info(match)["data"];
        EXPECT_EQ(record["status"], order.status);
        // Checked only where a score was ordered; the bot's field is the one of the side that the
        // player is not on.
        if (order.score) EXPECT_EQ(record[record["user_index"] == 1 ? "score2" : "score1"], order.score);
    }
    DuelServer::SetBotRun(DuelServer::BotRun::Never);
    const int64_t unscored = Paired();
    // One second past the hour. Neither side has a score, so both count as 0, which is a draw.
    Clock::Advance(3601);
    EXPECT_EQ(Info(unscored)["data"]["status"], "end") << "sides with no score an hour on score 0";
    EXPECT_EQ(Info(unscored)["data"]["winner"], -1);
}

TEST_F(DuelServerTest, TheListHoldsTheLatestThirtyNewestFirst) {
    DuelServer::SetBotRun(DuelServer::BotRun::AtOnce);
    std::vector<int64_t> matches;
    // 32 matches, two more than the list holds: indexes 31 down to 2 remain, so the last entry is
    // `matches[2]`.
    for (int i = 0; i < 32; ++i) matches.push_back(Paired());
    const Value list = DuelAsk("GET", "matchlist/p1")["data"];
    ASSERT_EQ(list.Count(), 30);
    EXPECT_EQ(list[0]["match_id"].ToInt64(), matches.back());
    EXPECT_EQ(list[29]["match_id"].ToInt64(), matches[2]);
    EXPECT_EQ(DuelAsk("GET", "matchlist/p2")["data"].Count(), 0);
    EXPECT_EQ(DuelAsk("GET", "matchlist/p1%27%20OR%20%271%27%3D%271")["data"].Count(), 0)
        << "ids are bound, never spliced";
}

TEST_F(DuelServerTest, PointsAreKeptPerUser) {
    DuelServer::SetPoints("p1", 250);
    EXPECT_EQ(DuelAsk("GET", "pvppoint/p1"), Json::Parse(R"({"data": {"pvppoint": 250}})"));
    // A user without a profile has 0 points and gets no error.
    EXPECT_EQ(DuelAsk("GET", "pvppoint/p2")["data"]["pvppoint"], 0);
}

TEST_F(DuelServerTest, TheShopPricesTheEightCurrentOffersOrWhatTestsOrder) {
    const Value items = DuelAsk("GET", "shop/p1")["data"]["items"];
    ASSERT_EQ(items.Count(), 8);
    std::vector<std::string> names;
    for (const auto& [key, offer] : items.AsMap()) {
        EXPECT_GT(offer["price"].ToInt(), 0);
        names.push_back(offer["name"].AsString());
    }
    EXPECT_EQ(names.front(), "Skin DarkHammer Hero");
    EXPECT_EQ(names.back(), "vodorivovu");

    // The second argument sets how many offers the shop shows.
    DuelServer::SetShopOffers(/*olderCatalogue=*/true, 7);
    const Value older = DuelAsk("GET", "shop/p1")["data"]["items"];
    ASSERT_EQ(older.Count(), 7);
    EXPECT_EQ(older.AsMap().begin()->second["name"], "TarvoD Chain");
}

TEST_F(DuelServerTest, APurchaseTakesItsPriceOncePerUserAndOffer) {
    // The binding copies the pair. A reference into the map would dangle, as the reply it belongs
    // to is gone at the end of the statement.
    const auto [key, offer] = *DuelAsk("GET", "shop/p1")["data"]["items"].AsMap().begin();
    const int price = offer["price"].ToInt();
    // One point short is refused; with 5 to spare the purchase leaves a balance of exactly 5.
    DuelServer::SetPoints("p1", price - 1);
    EXPECT_EQ(DuelAsk("POST", "purchase/p1/" + key)["err"], "not enough pvp point");
    DuelServer::SetPoints("p1", price + 5);
    EXPECT_EQ(DuelAsk("POST", "purchase/p1/" + key), Json::Parse(R"({"data": {"balance": 5}})"));
    // The key joins user and offer, and its text reaches the client as the error. The check of the
    // points below shows that the repeat took nothing.
    EXPECT_EQ(DuelAsk("POST", "purchase/p1/" + key)["err"],
              "Error 1062: Duplicate entry 'p1-" + key + "' for key 'PRIMARY'");
    EXPECT_EQ(DuelServer::Points("p1"), 5);
    EXPECT_EQ(DuelAsk("POST", "purchase/p1/nothing")["err"], "no such offer");

    // Another user can still buy the same offer. The points fall from the price to 0 although the
    // reply is lost, and the repeat then meets the duplicate key.
    DuelServer::SetPoints("p2", price);
    DuelServer::LoseReplies("purchase");
    EXPECT_EQ(DuelAsk("POST", "purchase/p2/" + key), Value()) << "carried out, the reply lost";
    EXPECT_EQ(DuelServer::Points("p2"), 0);
    EXPECT_EQ(DuelAsk("POST", "purchase/p2/" + key)["err"],
              "Error 1062: Duplicate entry 'p2-" + key + "' for key 'PRIMARY'");
}

TEST_F(DuelServerTest, TheDailyDuelTaskPaysItsPointsOnceADayWhenSigned) {
    const auto claim = [](const std::string& day, bool signedRight = true) {
        // The day is part of the path, so it enters the signature too, and a claim signed for one
        // day does not serve another.
        const std::string path = "dailyevent/p1/9/" + day;
        return DuelAsk("POST", path, Value::NewMap(), signedRight ? DuelSigned(path) : DuelSigned(path + "x"));
    };
    // The task pays 20: 30 become 50, and the next day 70. The claim refused for its signature has
    // added nothing, or the first balance would be higher.
    DuelServer::SetPoints("p1", 30);
    EXPECT_EQ(claim("20261230", false)["err"], "bad auth");
    EXPECT_EQ(claim("20261230"), Json::Parse(R"({"data": {"pvppoint": 50}})"));
    // Here "err" is a map with a code, not a text as on the other routes.
    EXPECT_EQ(claim("20261230")["err"]["errcode"], 80);
    EXPECT_EQ(claim("20261231")["data"]["pvppoint"], 70) << "a new day's key";
    EXPECT_EQ(DuelServer::Points("p1"), 70);
}

TEST(DuelBot, ScoresHalfToOneAndAHalfTimesThePlayersTypicalScoreSeededByTheMatch) {
    const standins::DuelClass& duelClass = *standins::DuelClassOf("mako");
    // A small and a large score, so that the band holds for both. For 3000 it runs from 1500 to
    // 4500, and some bot must fall below 1800 and some above 4200.
    for (const int typical : {3000, 6000000}) {
        SCOPED_TRACE(typical);
        int lowest = kIntMax, highest = 0;
        // The ids follow one another, as those of real matches may, and must still spread over the
        // whole band.
        for (int64_t matchId = 5000000000000; matchId < 5000000000400; ++matchId) {
            const standins::DuelBot bot = standins::MakeDuelBot(duelClass, matchId, 0, typical);
            lowest = std::min(lowest, bot.score);
            highest = std::max(highest, bot.score);
            EXPECT_EQ(standins::MakeDuelBot(duelClass, matchId, 0, typical).score, bot.score)
                << "the same match, the same score";
        }
        EXPECT_GE(lowest, typical / 2);
        EXPECT_LE(highest, typical * 3 / 2);
        EXPECT_LT(lowest, typical * 6 / 10) << "the band is used";
        EXPECT_GT(highest, typical * 14 / 10);
    }
}

TEST(DuelBot, KnowsWhatANewPlayerScoresWithEveryShark) {
    for (const SharkType shark : EnumValues<SharkType>()) {
        // `none` stands for no shark and has no score.
        if (shark == SharkType::none) continue;
        SCOPED_TRACE(EnumName(shark));
        const std::optional<int> score = standins::NewcomersDuelScore(EnumName(shark));
        ASSERT_TRUE(score);
        EXPECT_GT(*score, 0);
    }
    // Names are compared without regard to case; an unknown one gives no value, not 0.
    EXPECT_EQ(standins::NewcomersDuelScore("GREATWHITE"), standins::NewcomersDuelScore("greatWhite"));
    EXPECT_EQ(standins::NewcomersDuelScore("nessie"), std::nullopt);
}

/// A server's matches, as the duel routes keep them.
class DuelForm : public testing::Test {
protected:
    // Writes a finished pairing straight into the table. All rows have `paired_at` 0, so of their
    // columns only the rising `match_id` tells which duel is later.
    void Sent(const char* user, const char* shark, std::optional<int> score) {
        const standins::DuelClass& duelClass = *standins::DuelClassOf(shark);
        database.Run(
            "INSERT INTO duel_matches (match_id, user_id, user_side, class, currency, paired_at, player_name, "
            "player_icon, player_shark, player_equipment, player_avatar_level, player_property_index, "
            "player_property_level, player_score, bot_name, bot_icon, bot_avatar_level, bot_shark, bot_ends_at, "
            "bot_score, bot_scores_as_player) VALUES (?, ?, 1, ?, 0, 0, 'name', 1, ?, '', 0, 0, 0, ?, 'bot', 1, 0, "
            "?, 0, 0, 0)",
            {++lastMatch, user, std::string(duelClass.name), shark, score.value_or(0), shark});
        // Makes the score NULL, since a duel without a score sent is something else than one with
        // 0 points.
        if (!score) database.Run("UPDATE duel_matches SET player_score = NULL WHERE match_id = ?", {lastMatch});
    }
    int Typical(const char* shark, const char* user = "p1") {
        return standins::TypicalDuelScore(database, user, shark);
    }
    // Dereferenced unchecked, so `shark` must be a name that `NewcomersDuelScore` knows.
    static int Newcomers(const char* shark) { return *standins::NewcomersDuelScore(shark); }

    standins::Database database{TestFolder() / "servers.db"};
    int64_t lastMatch = 1000;
};

TEST_F(DuelForm, APlayerWithNoDuelsYetIsTypicalOfNewPlayers) {
    // Neither another player's score nor a pairing without a score may count as this player's
    // form.
    Sent("p2", "mako", 100);
    Sent("p1", "mako", std::nullopt);  // paired, but no score sent
    EXPECT_EQ(Typical("mako"), Newcomers("mako"));
    EXPECT_EQ(Typical("luminite"), Newcomers("luminite"));
}

TEST_F(DuelForm, ThePlayersLatestFiveScoresWithTheSharkGiveTheMedian) {
    // With the 400 below, the latest five are 300, 100, 500, 200 and 400. The three of 90000 are
    // too old to count and would lift the median if they did.
    for (const int score : {90000, 90000, 90000, 300, 100, 500, 200}) Sent("p1", "mako", score);
    Sent("p1", "mako", 400);
    // A duel with another shark, though the latest, is passed over while there are scores with the
    // one asked for.
    Sent("p1", "tiger", 70000);
    Sent("p2", "mako", 1);
    EXPECT_EQ(Typical("mako"), 300) << "of 100, 500, 200, 400 and 300";
    EXPECT_EQ(Typical("MAKO"), 300) << "the game's names, case ignored";
    EXPECT_EQ(Typical("mako", "p2"), 1);
}

TEST_F(DuelForm, WithoutScoresOfTheSharkThoseWithAnyCountAsFarAsTheSharksDiffer) {
    for (const int score : {200, 100, 400}) Sent("p1", "mako", score);
    Sent("p2", "tiger", 600);
    // The median of 200, 100 and 400 is 200; it is scaled by what a newcomer makes with the tiger
    // against the mako. The tolerance of 1 allows for rounding to an int.
    EXPECT_NEAR(Typical("tiger"), 200.0 * Newcomers("tiger") / Newcomers("mako"), 1);
    EXPECT_NEAR(Typical("hammerhead", "p2"), 600.0 * Newcomers("hammerhead") / Newcomers("tiger"), 1);
    EXPECT_NEAR(Typical("mosasaur"), 200.0 * Newcomers("mosasaur") / Newcomers("mako"), 1) << "another class";
}

TEST_F(DuelForm, WithoutDuelScoresTheSavedRunsWithTheSharkTellWhatItMakesInADuelsTime) {
    struct Case {
        const char* user;
        // The save counts runs over all sharks together, while `swum` holds seconds and points for
        // each shark.
        int runs;
        std::vector<SwumWith> swum;
        int expected;
    };
    // The last two rows are the edges. Without runs with the mosasaur its newcomer's figure is
    // used, whatever the mako made. With a run count of 0 all 140 seconds pass for one run: 50
    // points a second times 140 is 7000.
    const Case cases[] = {
        // 740 seconds in 10 runs: 74 seconds a run, at 50 points a second with the mosasaur.
        {"short", 10, {{SharkType::mako, 600, 30000}, {SharkType::mosasaur, 140, 7000}}, 3700},
        // 500 seconds a run, of which a duel lasts 180.
        {"long", 2, {{SharkType::mosasaur, 1000, 100000}}, 18000},
        {"never swum", 10, {{SharkType::mako, 600, 30000}}, Newcomers("mosasaur")},
        {"no runs counted", 0, {{SharkType::mosasaur, 140, 7000}}, 7000},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.user);
        standins::NoteSavedRuns(database, SaveOfRuns(tried.user, tried.runs, tried.swum));
        EXPECT_EQ(Typical("mosasaur", tried.user), tried.expected);
        EXPECT_EQ(Typical("MOSASAUR", tried.user), tried.expected);
    }
}

TEST_F(DuelForm, DuelScoresWithAnySharkComeBeforeTheSaveAndALaterSaveReplacesAnEarlier) {
    standins::NoteSavedRuns(database, SaveOfRuns("p1", 1, {{SharkType::mosasaur, 100, 5000}}));
    EXPECT_EQ(Typical("mosasaur"), 5000);
    // 100 seconds in 2 runs are 50 a run, at 80 points a second: 4000. The earlier save's 5000 no
    // longer count.
    standins::NoteSavedRuns(database, SaveOfRuns("p1", 2, {{SharkType::mosasaur, 100, 8000}}));
    EXPECT_EQ(Typical("mosasaur"), 4000);
    // A save replaces the former one as a whole, so sharks that it lacks are forgotten, not kept.
    standins::NoteSavedRuns(database, SaveOfRuns("p1", 2, {{SharkType::mako, 100, 8000}}));
    EXPECT_EQ(Typical("mosasaur"), Newcomers("mosasaur")) << "the newer save has no runs with it";

    standins::NoteSavedRuns(database, SaveOfRuns("p1", 2, {{SharkType::mosasaur, 100, 8000}}));
    // One duel with any shark outweighs the save, which alone would give 4000; one with the shark
    // itself outweighs both.
    Sent("p1", "mako", 300);
    EXPECT_NEAR(Typical("mosasaur"), 300.0 * Newcomers("mosasaur") / Newcomers("mako"), 1);
    Sent("p1", "mosasaur", 2500);
    EXPECT_EQ(Typical("mosasaur"), 2500);
}

TEST_F(DuelForm, ASaveThatCannotBeReadChangesNothing) {
    const Bytes sound = SaveOfRuns("p1", 1, {{SharkType::mosasaur, 100, 5000}});
    standins::NoteSavedRuns(database, sound);
    Bytes damaged = sound;
    // A single flipped bit near the end is enough to have the save refused.
    damaged[damaged.size() - 3] ^= 0x40;
    // None of these may count for "p1". The saves with 100 points are whole but not the player's
    // own, and accepting one would move the figure away from 5000.
    const Bytes unreadable[] = {damaged,
                                sound.substr(0, sound.size() - 1),
                                SaveOfRuns("p1", 1, {{SharkType::mosasaur, 100, 100}}, "someone else"),
                                SaveOfRuns("", 1, {{SharkType::mosasaur, 100, 100}}),
                                "save",
                                ""};
    // The index is printed with a failure to tell which of the saves was accepted.
    for (int index = 0; const Bytes& save : unreadable) {
        standins::NoteSavedRuns(database, save);
        EXPECT_EQ(Typical("mosasaur"), 5000) << index++;
    }
}

TEST_F(DuelServerTest, TheSaveThatTheGameUploadsTellsTheBotWhatThePlayersRunsWithTheSharkMake) {
    // Far below what a new player scores with the mosasaur: only the save can tell it.
    UploadSave("openid-1", SaveOfRuns("p1", 4, {{SharkType::mosasaur, 280, 12000}}));
    // Queued by hand, because `Paired` always takes the mako, and the mosasaur belongs to another
    // class.
    const int64_t queue = Queue("openwater", "mosasaur");
    Clock::Advance(5.1);
    const int64_t match = Poll(queue);
    Clock::Advance(181);
    const Value record = Info(match)["data"];
    // The bot has the side that is not the player's. The player sends no score here; the bot's
    // shows because its own run is over.
    const int bot = record["score" + std::string(record["user_index"] == 1 ? "2" : "1")].ToInt();
    EXPECT_GE(bot, 12000 / 4 / 2);
    EXPECT_LE(bot, 12000 / 4 * 3 / 2);
}

TEST_F(DuelServerTest, TheBotScoresAboutWhatThePlayerHasScoredWithTheShark) {
    // Far below what a new player scores with the mako, so that only the player's own scores can give it.
    for (const int score : {100, 300, 200}) {
        const int64_t match = Paired();
        Score(match, score);
    }
    // The bot's score belongs to its match, so the match to be judged is paired only after the
    // three scores are in.
    const int64_t match = Paired();
    Clock::Advance(181);
    const Value record = Info(match)["data"];
    const int bot = record["score" + std::string(record["user_index"] == 1 ? "2" : "1")].ToInt();
    EXPECT_GE(bot, 100);
    EXPECT_LE(bot, 300);
}
