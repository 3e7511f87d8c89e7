#include <mutex>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/identity/QRVHttpUtils.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/identity/QRVProtocolBase.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/identity/SeverOrder.h"
#include "regional/store/SettingConfigManager.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace {

/// A server that gives one reply to everything, and keeps the last request.
class ServerClient : public testing::Test {
protected:
    ServerClient() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            m_last = request;
            response.status = m_status;
            response.set_content(m_reply, "text/plain");
        };
        m_server.Get(".*", serve).Post(".*", serve);
        m_server.Start();
        for (const char* key : {"regional.gameUrl", "regional.logUrl", "cloudSave.url"}) Setting::Override(key, Url());
        TimeZone::SetFixed({});
        Clock::SetUtcTicks(DateTime(2024, 1, 5, 9, 3, 7).Ticks());  // 1704445387
    }

    std::string Url() const { return m_server.Url("/"); }
    void Reply(int status, std::string body) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
        m_reply = std::move(body);
    }
    /// Lets what was sent be answered.
    httplib::Request Last() {
        RunFrames(2);
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_last, {});
    }
    QRVConnectionManager::ResponseCallBack Collect() {
        return {kNoOwner, [this](const Value&, const Value& response) { replies.push_back(response); }};
    }

    QRVConnectionManager& client = *QRVConnectionManager::Instance();
    ValueList replies;

private:
    std::mutex m_mutex;
    httplib::Request m_last;
    int m_status = 200;
    std::string m_reply = "7";
    LoopbackServer m_server;
};

}  // namespace

TEST_F(ServerClient, SendsEscapedIdsMembersAndSignatures) {
    client.SendParamsHttpRequest("queue", {"a/b?c#", ".."}, ValueMap{{"shark", "reef"}, {"level", 3.0}}, Collect(),
                                 QRVHttpMethod::POST, false);
    httplib::Request sent = Last();
    EXPECT_EQ(sent.method + " " + sent.target, "POST /queue/a%2Fb%3Fc%23/%2E%2E");
    EXPECT_EQ(sent.body, R"({"shark":"reef","level":3})");
    EXPECT_EQ(sent.get_header_value("clientVersion"), "09131000");
    EXPECT_FALSE(sent.has_header("auth") || sent.has_header("auth-ts"));
    EXPECT_EQ(replies, ValueList{7});

    Setting::Override("regional.authSalt", "salt");
    client.SendParamsHttpRequest("scorev2", {"m"}, {}, {}, nullptr, QRVHttpMethod::POST, true);
    sent = Last();
    EXPECT_EQ(sent.get_header_value("auth"), "37d25ec15a3ec4aa");
    EXPECT_EQ(sent.body, "{}");

    client.sendHttpRequest(Url(), "crosspromotion/zqe", nullptr);
    sent = Last();
    EXPECT_EQ(sent.get_header_value("auth-ts"), "1704445387");
    EXPECT_EQ(sent.get_header_value("auth-sig"), "e3ca167178dd8334");

    Setting::Override("regional.paymentUrl", Url() + "pay/");
    QRVConnectionManager::getDoranvelUrl = true;
    client.SendHttpRequest("createorder", nullptr, QRVHttpMethod::GET);
    sent = Last();
    EXPECT_EQ(sent.target, "/pay/createorder");
    EXPECT_EQ(sent.get_header_value("auth-sig"), "06e440fec00c3a1d");
    EXPECT_EQ(client.getServerURL(), Url());
}

TEST_F(ServerClient, GivesNoReplyForAnythingButJsonWithStatus200) {
    for (const auto& [status, body] : {std::pair{201, "7"}, {500, "7"}, {200, "{"}}) {
        Reply(status, body);
        client.SendHttpRequest("servertime", Collect(), QRVHttpMethod::GET);
        Last();
    }
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    client.SendHttpRequest("servertime", Collect(), QRVHttpMethod::GET);
    EXPECT_EQ(replies, ValueList(4));
}

TEST_F(ServerClient, APathHasOneCallbackWhichMayAskAgainOrThrow) {
    client.SendHttpRequest("servertime", Collect(), QRVHttpMethod::GET);
    client.SendHttpRequest("servertime", Collect(), QRVHttpMethod::GET);
    Last();
    EXPECT_EQ(replies.size(), 1u);

    ExpectError("after asking");
    const auto askAgain = [this](const Value&, const Value&) {
        client.SendHttpRequest("servertime", Collect(), QRVHttpMethod::GET);
        throw StateError("after asking");
    };
    client.SendHttpRequest("servertime", {kNoOwner, askAgain}, QRVHttpMethod::GET);
    RunFrames(4);
    EXPECT_EQ(replies.size(), 2u);
}

TEST_F(ServerClient, OneReplyAnswersAllWhoStillWaitOnAProtocol) {
    struct Protocol : QRV::QRVProtocolBase {
        using QRVProtocolBase::QRVProtocolBase;
        using QRVProtocolBase::Send;
    };
    const Ref<Protocol> protocol = New<Protocol>(QRVProtocol::QUEUEINFO);
    const auto cancelled = Collect();
    protocol->Send(Collect(), QRVHttpMethod::GET, {"1"});
    protocol->Send(Collect(), QRVHttpMethod::GET, {"2"});
    protocol->Send(cancelled, QRVHttpMethod::GET, {"3"});
    protocol->cancelRequest(cancelled);
    Last();
    EXPECT_EQ(replies, (ValueList{7, 7}));
}

TEST_F(ServerClient, AGzipReplyIsUnpackedOrReported) {
    std::vector<std::string> outcomes;
    const auto post = [&] {
        QRVHttpUtils::Post(Url(), "{}", {kNoOwner, [&](const std::string& text) { outcomes.push_back(text); }},
                           {kNoOwner, [&](const std::string&) { outcomes.push_back("error"); }}, 5, "DIGEST", true);
        return Last();
    };
    Reply(200, QRVHttpUtils::CompressData("鲨鱼"));
    EXPECT_EQ(post().get_header_value("MD5"), "DIGEST");
    ExpectError("[External]");
    Reply(200, "not gzip");
    post();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"鲨鱼", "error"}));
}

TEST_F(ServerClient, PostsLogLinesInTheirTwoForms) {
    BrisakLogin::openidStr = "id";
    QRVZqeToviSend::Instance()->SendToviLog("a.b");
    EXPECT_EQ(Last().body, R"(["zqe_id","[Android_9_13_10] ― 2024-1-5 9-3-7  a_b"])");

    SettingConfigManager& settings = *SettingConfigManager::Instance();
    Reply(200, R"({"zqea":{"logstate":"1"}})");
    settings.requestSettingConfig();
    Last();
    for (const auto& [confirmation, line] : {std::pair{"Success", ""}, {"success", R"(["x_{Android9_13_10}","id"])"}}) {
        Reply(200, confirmation);
        settings.requestLogServer();
        EXPECT_EQ(Last().body, "RequestLog");
        tovi_test::SendLog(tovi_test::MsgLevel::Info, "", "", "x");
        EXPECT_EQ(Last().body, line);
    }
}

TEST(ServerReply, NeedsASignatureUnlessItIsAnError) {
    Setting::Override("regional.replySalt", "salt");
    const std::pair<const char*, bool> cases[] = {
        {R"({"data":{"a": 1},"errcode":-1,"sig":"57f08db917050bd4"})", true},
        {R"({"data":{"a": 2},"errcode":-1,"sig":"57f08db917050bd4"})", false},
        {R"({"errcode":-1,"data":{"a": 1},"sig":"57f08db917050bd4"})", false},
        {R"({"data":1,"errcode":-1,"sig":""})", false},
        {R"({"errcode":3})", true},
        {"{", false},
    };
    for (const auto& [reply, isGood] : cases) EXPECT_EQ(RESP_verify::resp_verify(reply), isGood) << reply;
}

TEST(CloudSaveOrder, IsAsciiWithEveryMemberInOrder) {
    const PostTool::SeverOrder order{
        .OrderType = PostTool::SeverOrder::Type::Upload, .Token = "a鲨b", .coin = 5, .GameData = "save"};
    EXPECT_EQ(order.ToJson(), R"({"OrderType":4,"Token":"ab","PassWord":null,"MacSting":null,"coin":5,"gem":0,)"
                              R"("GameData":"c2F2ZQ==","lastLoginTime":0,"userName":"","verNum":2})");
}
