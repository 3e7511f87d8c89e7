#include <httplib.h>

#include "analytics/consent/AgeGateManager.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Paths.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/store/AppConfig.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

// The MD5 header is made from signedText rather than from body, so a test can send an order whose
// signature does not match.
httplib::Result PostOrder(const std::string& body, const std::string& signedText) {
    httplib::Client client(Text::Replace(AppConfig::Instance().androidDataSaveServer_Prod(), "/upload", ""));
    return client.Post("/upload", {{"MD5", Text::ToUpper(RESP_verify::CreateMD5(signedText))}}, body,
                       "application/json");
}

Value Order(int type, const char* password, const char* device, int64_t loginTime = 0) {
    const std::string body = Json::Write(ValueMap{{"OrderType", type},
                                                  {"Token", "id"},
                                                  {"PassWord", password},
                                                  {"MacSting", device},
                                                  {"lastLoginTime", loginTime},
                                                  {"GameData", "c2F2ZQ=="}});
    return Json::Parse(PostOrder(body, body)->body);
}

}  // namespace

TEST(CloudSaveServer, KeepsASaveForItsPasswordAndItsLatestDevice) {
    standins::StartServers();
    EXPECT_EQ(Order(1, "secret", "a")["recode"], 200);
    // Order 9 with another password is answered 200 but does not replace the first: "guess" then
    // gets 279 and no save, while "secret" still works below.
    EXPECT_EQ(Order(9, "guess", "a")["recode"], 200);
    EXPECT_EQ(Order(2, "guess", "a"), Value(ValueMap{{"recode", 279}}));

    // Order 2 returns the login number that order 3 passes back as lastLoginTime. Once device b
    // has used order 2, the same number from a gets 272 instead of 270, and so does order 4 from
    // a.
    const int64_t firstLogin = Order(2, "secret", "a")["request"].ToInt64();
    EXPECT_EQ(Order(3, "secret", "a", firstLogin)["recode"], 270);
    EXPECT_EQ(Order(2, "secret", "b")["stream"], "c2F2ZQ==");
    EXPECT_EQ(Order(3, "secret", "a", firstLogin)["recode"], 272);
    EXPECT_EQ(Order(4, "secret", "a")["recode"], 272);

    using std::filesystem::perms;
    // This compares the whole mode, so any permission for group or others fails the test too.
    EXPECT_EQ(std::filesystem::status(Paths::Data() / "standins/servers.db").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(CloudSaveServer, RefusesDamagedAndOversizedOrders) {
    standins::StartServers();
    EXPECT_EQ(PostOrder(R"({"OrderType":0,"Token":"id"})", "other")->body, R"({"recode":400})");
    // The signature matches here, but the order has no Token or other fields, which gives HTTP
    // status 400.
    EXPECT_EQ(PostOrder(R"({"OrderType":2})", R"({"OrderType":2})")->status, 400);
    // 9 << 20 is 9437184 bytes. The answer is 413 although the signature does not match either.
    EXPECT_EQ(PostOrder(std::string(9 << 20, ' '), "")->status, 413);
}

TEST(LegalSite, ServesThePackagedTextsAndAnIndexOfThem) {
    standins::StartServers();
    const std::string site = AgeGateManager::URL_LEGAL_DOCS();
    ASSERT_TRUE(site.starts_with("http://127.0.0.1:"));
    httplib::Client client(site);
    const auto index = client.Get("/");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->status, 200);
    for (const char* page : {"/eula", "/termsofuse", "/privacypolicy", "/cookies"}) {
        SCOPED_TRACE(page);
        EXPECT_NE(index->body.find(std::string("href=\"") + page + "\""), std::string::npos);
        const auto answer = client.Get(page);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_NE(answer->body.find("<h1>"), std::string::npos);
    }
    // Cutting off the site's length leaves the path, which is what the client takes.
    EXPECT_NE(client.Get(AgeGateManager::URL_EULA().substr(site.size()))->body.find("<h1>最终用户许可协议</h1>"),
              std::string::npos);
    EXPECT_EQ(client.Get("/nothing")->status, 404);
}

// Each route that reads ids from its path answers a path that lacks one, or holds an empty one, as it answers other
// bad input: never with the text of a library's failure.
TEST(GameServer, APathThatLacksItsSegmentsIsAnsweredAsBadInput) {
    standins::StartServers();
    std::string server = QRVConnectionManager::Instance()->getServerURL();
    server.pop_back();  // its "/"
    httplib::Client client(server);
    const std::string injected = "%27%20OR%201%3D1%20--";  // ' OR 1=1 --
    for (const std::string& path : std::vector<std::string>{
             "/queue", "/queue/p1/1/shallows", "/queue/p1//shallows/0", "/queue/" + injected, "/matchlist",
             "/matchlist/", "/withdraw", "/withdraw/1", "/withdraw/" + injected, "/withdraw/1/", "/pvppoint",
             "/register", "/seticon/", "/purchase/p1", "/querycardinfo/u1", "/purchasecard/u1/order",
             "/withdrawcardreward", "/restrictcheck/game/user"}) {
        SCOPED_TRACE(path);
        const auto result = client.Post(path, "{}", "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        // A body that is not JSON becomes an empty Value, whose err is no string, so the check
        // fails and prints the body.
        EXPECT_TRUE(Json::TryParse(result->body).value_or(Value())["err"].IsString()) << result->body;
    }
}
