/*
 * Calls small helpers directly with literal input and compares what comes back: durations, dates,
 * URL parameters, checksums, merged data and ciphers. Failures come in two kinds, exceptions and
 * reported errors, and a reported error is announced with ExpectError before the call that causes
 * it. The connection and key tests also change shared settings, so the order of their steps
 * matters.
 */
#include "app/utilities/MyUtils.h"

#include "app/config/NestedDictionary.h"
#include "app/data/GameDataUtils.h"
#include "app/utilities/CRC32.h"
#include "engine/core/Json.h"
#include "engine/platform/Setting.h"
#include "support/Testing.h"

namespace {

TEST(MyUtils, ReadsDurationsAndDates) {
    // Units are read in either case. 9999 weeks would be 6,047,395,200 seconds, more than 32 bits
    // hold, so the result stops at the nearest limit instead of wrapping round.
    for (const auto& [text, seconds] : {std::pair{"90S", 90},
                                        {"15m", 900},
                                        {"2H", 7200},
                                        {"1w", 604800},
                                        {"9999w", INT32_MAX},
                                        {"-9999w", INT32_MIN}}) {
        EXPECT_EQ(MyUtils::TimeToSeconds(text), seconds) << text;
    }
    ExpectError("TimeToSeconds(10) must end with");
    EXPECT_EQ(MyUtils::TimeToSeconds("10"), 0);
    EXPECT_THROW(MyUtils::TimeToSeconds("xs"), FormatError);

    EXPECT_EQ(MyUtils::ParseDateTime("2024-05-01 13:05"), DateTime(2024, 5, 1, 13, 5));
    EXPECT_EQ(MyUtils::ParseDateTime("2024-05-01 12:00"), DateTime(2024, 5, 1, 12));
    EXPECT_EQ(MyUtils::ParseDateTime("2024-05-01"), DateTime(2024, 5, 1));
    EXPECT_THROW(MyUtils::ParseDateTime("2024-05-01 24:00"), FormatError);
}

TEST(MyUtils, WritesDurations) {
    // Parts that are zero are left out, so 120 gives no "0 seg", but a duration of zero still has
    // to print something.
    for (const auto& [seconds, text] :
         {std::pair{3725, "(1 hour, 2 min, 5 seg)"}, {120, "(2 min)"}, {0, "(0 seg)"}, {-30, "(- 30 seg)"}}) {
        EXPECT_EQ(MyUtils::secondsToReadable(seconds), text);
    }
    // 90061 is 86400 + 3600 + 60 + 1, and the short form drops the last second.
    EXPECT_EQ(MyUtils::secondsToReadableMini(90061, true), "(1 d, 1 h, 1 m)");
}

TEST(MyUtils, ReadsUrlParameters) {
    // Values are trimmed, a name without "=" is dropped, a dot opens a nested dictionary, and %20
    // stays undecoded.
    EXPECT_EQ(MyUtils::ParseURLParams("page?a=1&b= 2 &c&d.e=%20").Data(),
              Json::Parse(R"({"a": "1", "b": "2", "d": {"e": "%20"}})"));
}

TEST(MyUtils, CallsBackInOrderWhenTheInternetReturns) {
    // Static, so that lambdas without captures can append to it.
    static std::string calls;
    NetworkReachability& reachability = SystemInfo::Current().internetReachability;
    reachability = NetworkReachability::NotReachable;
    MyUtils::WaitUntilInternetAvailable([] { calls += "a"; });
    RunSeconds(1);
    reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    MyUtils::WaitUntilInternetAvailable([] { calls += "b"; });
    // The connection is already back when "b" is asked for, yet it queues behind "a". Once both
    // have run, "c" is called at once.
    EXPECT_EQ(calls, "");
    RunSeconds(11);
    MyUtils::WaitUntilInternetAvailable([] { calls += "c"; });
    EXPECT_EQ(calls, "abc");
}

TEST(CRC32, IsTheComplementOfTheStandardValue) {
    const std::vector<uint8_t> digits = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(CRC32(digits).CRC, 0x340BC6D9u);
    // Text is lowered, its backslashes become slashes, and each character counts as two bytes, low
    // byte first.
    EXPECT_EQ(CRC32("A\\").CRC, CRC32(std::vector<uint8_t>{'a', 0, '/', 0}).CRC);
}

TEST(GameDataUtils, MergesUpdates) {
    struct Case {
        const char *base, *update, *merged;
    };
    // The update sets an array's length. A null in it keeps the base element at that place, or
    // vanishes where the base has none; in an object a null removes the key.
    for (const auto& [base, update, merged] :
         {Case{"[1, 2, 3]", "[9]", "[9]"},
          {"[1]", "[null, 5]", "[1, 5]"},
          {"[1]", "[5, null, 7]", "[5, 7]"},
          {R"({"a": 1, "b": 2})", R"({"a": null, "c": null})", R"({"b": 2})"},
          {R"([{"a": 1}, 2])", R"([{"b": 2}, [3]])", R"([{"a": 1, "b": 2}, [3]])"}}) {
        const Value data = ValueMap{{"k", Json::Parse(base)}};
        // The result is ignored because the merge writes into the data passed in.
        GameDataUtils::GetMergedData(data, std::string(R"({"k": )") + update + "}");
        EXPECT_EQ(data["k"], Json::Parse(merged));
    }
    ExpectError("Failed to deserialize cached gameDB json!");
    EXPECT_TRUE(GameDataUtils::GetMergedData(Value::NewMap(), "[]").IsNull());
}

TEST(GameDataUtils, EnciphersWithTheKeyOfTheSettings) {
    using namespace GameDataUtils;
    const Bytes secret = EncryptGameData("鲨鱼", TextEncoding::Utf8).value();
    EXPECT_EQ(secret.size(), 16u);
    EXPECT_EQ(DecryptGameData(secret, TextEncoding::Utf8), "鲨鱼");
    Setting::Override("gameData.key", "AAAA");
    ExpectError("Error Dencrypting Bytes");
    ExpectError("Error Decrypting Game DB");
    EXPECT_FALSE(DecryptGameData(secret, TextEncoding::Utf8));
}

}  // namespace
