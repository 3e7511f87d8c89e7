#include <algorithm>
#include <regex>

#include "analytics/upload/TarvoAnalyticsQuick.h"
#include "engine/core/Text.h"
#include "engine/platform/Setting.h"
#include "regional/identity/BrisakLogin.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"
#include "support/LogLines.h"

namespace {

using standins::Failure;
namespace Servers = standins::Servers;

constexpr const char* kProductCode = "73019428561047382915604738291560";
constexpr const char* kUploadError = "上传数据 出错！ 服务器异常";

class Upload : public CatalogueTest {
protected:
    Upload() { standins::StartServers(); }

    void Post(const ValueMap& params, const std::string& productCode = kProductCode) {
        TarvoAnalyticsQuick::Instance().setTestString(productCode, "Economies.Currencies.Sink", params);
    }

    int ErrorLines() {
        int count = 0;
        for (const std::string& line : log.Take()) count += line.find(kUploadError) != std::string::npos;
        return count;
    }

    LogLines log;
};

std::vector<std::string> KeysOf(const Value& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.AsMap()) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(UploadSignature, SortsTheMembersAndWritesEachValueAsText) {
    const ValueMap params{{"custom_virtualgood", "Bite"}, {"custom_amount", 120},
                          {"header_profileid", nullptr},  {"custom_flag", true},
                          {"custom_off", false},          {"custom_balance", -1.0},
                          {"custom_half", 12.5},          {"custom_big", int64_t{1} << 40}};
    EXPECT_EQ(TarvoAnalyticsQuick::SignedText(params, "salt"),
              "custom_amount=120&custom_balance=-1&custom_big=1099511627776&custom_flag=True&custom_half=12.5&"
              "custom_off=False&custom_virtualgood=Bite&header_profileid=&salt");
    EXPECT_EQ(TarvoAnalyticsQuick::CreateMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(TarvoAnalyticsQuick::CreateMD5("鲨鱼"), "dcf6dfa4f6bbcc441f294af6b6f4b829");
}

TEST_F(Upload, PostsOneSignedDocumentInTheServicesOrder) {
    Own(SharkType::mako);
    Post({{"Sink", "Attribute"},
          {"VirtualGood", "reefBiteLevel1"},
          {"Amount", 120},
          {"PostPurchaseFlag", "False"},
          {"Sessions", "mine"}});
    RunFrames(2);

    const std::vector<Servers::KeptEvent> kept = Servers::UserEvents();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].accepted);
    const Value& document = kept[0].document;
    EXPECT_EQ(KeysOf(document),
              (std::vector<std::string>{"productCode", "event_code", "event_params", "event_time", "sign"}));
    EXPECT_EQ(document["productCode"], kProductCode);
    EXPECT_EQ(document["event_code"], "economies_currencies_sink");
    EXPECT_TRUE(std::regex_match(document["sign"].AsString(), std::regex("[0-9a-f]{32}")));

    const Value& params = document["event_params"];
    EXPECT_EQ(KeysOf(params),
              (std::vector<std::string>{"header_appid", "header_profileid", "custom_channel", "header_serverdate",
                                        "custom_sink", "custom_virtualgood", "custom_amount", "custom_postpurchaseflag",
                                        "custom_sessions", "custom_appversion", "custom_gameday", "custom_gameloop",
                                        "custom_gametime", "custom_shark", "custom_sharklevel", "custom_sharkcount"}));
    EXPECT_EQ(params["header_appid"], "com.tarvo.Gulpy");
    EXPECT_TRUE(params["header_profileid"].IsNull());
    EXPECT_EQ(params["custom_channel"], " other");
    EXPECT_EQ(params["custom_amount"].GetKind(), Value::Kind::Int64);
    EXPECT_EQ(params["custom_amount"], 120);
    // The player's own members win over the caller's, and keep the caller's place.
    EXPECT_EQ(params["custom_sessions"], "1");
    EXPECT_EQ(params["custom_gameday"], 1);
    EXPECT_TRUE(params["custom_gameloop"].IsInteger());
    EXPECT_EQ(params["custom_shark"], "reef");
    EXPECT_EQ(params["custom_sharklevel"], "1");
    EXPECT_EQ(params["custom_sharkcount"], "2");

    const std::string date = params["header_serverdate"].AsString();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(date, parts, std::regex(R"((\d{4}-\d{1,2}-\d{1,2})T(\d{1,2}:\d{2}:\d{2})Z)"))) << date;
    EXPECT_EQ(document["event_time"], parts[1].str() + "CST" + parts[2].str());
}

TEST_F(Upload, NamesTheSignedInPlayerAndTheirChannel) {
    BrisakLogin::openidStr = "oid-7";
    Setting::Override("operator.channelId", "3111630031116300");
    Post({});
    RunFrames(2);
    const Value params = Servers::UserEvents().at(0).document["event_params"];
    EXPECT_EQ(params["header_profileid"], "oid-7");
    EXPECT_EQ(params["custom_channel"], " oppo");
}

TEST_F(Upload, AFailedPostIsLoggedOnceAndNeverSentAgain) {
    AllowError(kUploadError);
    for (const Failure failure : {Failure::Refuse, Failure::ServerError, Failure::CutOff, Failure::Stall}) {
        SCOPED_TRACE(EnumName(failure));
        Servers::Recover();
        Servers::Fail("v4/user_event", failure, 1);
        const int before = Servers::CountOf("v4/user_event");
        Post({{"Amount", 1}});
        ASSERT_TRUE(RunUntil([this] { return ErrorLines() == 1; }, 70));
        RunFrames(10);
        EXPECT_EQ(Servers::CountOf("v4/user_event"), before + 1);
        EXPECT_EQ(ErrorLines(), 0);
    }
    EXPECT_TRUE(Servers::UserEvents().empty());

    Post({{"Amount", 2}});
    RunFrames(2);
    EXPECT_EQ(Servers::UserEvents().size(), 1u);
}

TEST_F(Upload, AStalledServiceHoldsNoFrameAndTimesOutAfterAMinute) {
    AllowError(kUploadError);
    Servers::Fail("v4/user_event", Failure::Stall, 1);
    Post({{"Amount", 1}});
    const float start = Time::UnscaledNow();
    ASSERT_TRUE(RunUntil([this] { return ErrorLines() == 1; }, 70));
    EXPECT_NEAR(Time::UnscaledNow() - start, 60, 1);
}

TEST_F(Upload, ANonsenseAnswerIsNotReadAndABadSignatureIsKeptAsRefused) {
    AllowError(kUploadError);
    Servers::Answer("v4/user_event", "<html>\xFF{[", 1);
    Post({{"Amount", 1}});
    RunFrames(3);
    EXPECT_EQ(ErrorLines(), 0);

    Post({{"Amount", 1}}, "00000000000000000000000000000000");
    Setting::Override("regionalEvents.salt", "not the service's salt");
    Post({{"Amount", 1}});
    RunFrames(3);
    EXPECT_EQ(ErrorLines(), 2);
    const std::vector<Servers::KeptEvent> kept = Servers::UserEvents();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[0].accepted);
    EXPECT_FALSE(kept[1].accepted);
    // The two posts travel side by side, so either may arrive first.
    EXPECT_TRUE(std::ranges::any_of(
        kept, [](const Servers::KeptEvent& event) { return event.document["productCode"] == kProductCode; }));
}
