#include "regional/identity/SocialPlatformTarvo.h"

#include "app/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SystemInfo.h"
#include "engine/resources/Resources.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/identity/QRVTextCheck.h"
#include "regional/identity/SensitiveTextChecker.h"
#include "regional/store/QRVVantorPlayerReceiver.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoServer.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

using QRV::SocialPlatformTarvo;

namespace {

struct Logins {
    Action<bool> Collect() {
        return {kNoOwner, [this](bool success) { answers.push_back(success); }};
    }
    std::vector<bool> answers;
};

}  // namespace

TEST(SocialPlatformTarvo, TwoLoginsShareOneRequestAndKeepTheAccount) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    const auto platform = New<SocialPlatformTarvo>();
    std::optional<SocialPlatform::SocialPlatformCredentials> before;
    platform->GetCredentials({kNoOwner,
                              [&](bool success, auto credentials) {
                                  EXPECT_TRUE(success);
                                  before = credentials;
                              }},
                             true);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->socialID, "");

    Logins logins;
    platform->Login(logins.Collect(), true);
    platform->Login(logins.Collect(), true);
    EXPECT_TRUE(platform->isAuthenticating());
    ASSERT_TRUE(RunUntil([&] { return logins.answers.size() == 2; }));
    EXPECT_EQ(logins.answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(standins::Servers::CountOf("Auth"), 1);
    EXPECT_FALSE(platform->isAuthenticating());
    EXPECT_EQ(Preferences::GetString("SocialID"), platform->mSocialUserID);
    EXPECT_FALSE(Preferences::HasKey("SocialToken"));
    ProtectedStorage::Reload();
    EXPECT_EQ(ProtectedStorage::GetString("SocialToken").size(), 32u);
}

TEST(SocialPlatformTarvo, OfflineTheLoginFailsAtOnceWithoutTheServer) {
    standins::StartServers();
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    const auto platform = New<SocialPlatformTarvo>();
    Logins logins;
    platform->Login(logins.Collect(), true);
    EXPECT_EQ(logins.answers, std::vector<bool>{false});
    EXPECT_FALSE(platform->isAuthenticating());
    RunFrames(5);
    EXPECT_EQ(standins::Servers::CountOf("Auth"), 0);
}

TEST(SocialPlatformTarvo, ABarredNameNeverReachesTheServer) {
    // Where the operator answers.
    Instantiate(Resources::Load<GameObject>("QRVSplashLoader"));
    QRVVantorPlayerReceiver::Instance();
    standins::StartServers();
    TarvoServer::Instance()->Init();
    const auto platform = New<SocialPlatformTarvo>();
    Logins logins;
    platform->Login(logins.Collect(), true);
    ASSERT_TRUE(RunUntil([&] { return !logins.answers.empty(); }));

    struct Answer {
        Ref<Tarvo::Server::Error> error;
        std::string alias;
        bool done = false;
    };
    const auto update = [&](const std::string& name) {
        Answer answer;
        platform->UpdatePlayerProfile(name, "", {kNoOwner, [&](Ref<Tarvo::Server::Error> error, std::string alias) {
                                                     answer = {error, alias, true};
                                                 }});
        EXPECT_TRUE(RunUntil([&] { return answer.done; }));
        return answer;
    };
    const Answer barred = update("外挂鲨鱼");
    ASSERT_TRUE(barred.error);
    EXPECT_EQ(barred.error->Message(), Localization::instance()->Get("QRV_BANTXT_TIP"));
    EXPECT_EQ(barred.alias, "");
    EXPECT_EQ(standins::Servers::CountOf("MetaData"), 0);

    const Answer accepted = update("大白鲨");
    EXPECT_FALSE(accepted.error);
    EXPECT_EQ(accepted.alias, "大白鲨");
    EXPECT_EQ(standins::Servers::CountOf("MetaData"), 1);
}

TEST(SensitiveTextChecker, TurnsTheOperatorsVerdictIntoAnErrorForTheLatestCheck) {
    const auto checker = New<QRV::SensitiveTextChecker>();
    const std::string generic = Localization::instance()->Get("FE_CLOUDSAVE_LOGIN_ERROR_Tarvo.Server.UnknownError");
    struct Case {
        std::vector<std::any> arguments;
        std::string message;  // empty for none
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{UsernameCallbackData{.status = "0"}}, ""},
        {{UsernameCallbackData{.status = "1"}}, generic},
        {{UsernameCallbackData{.status = "2"}}, Localization::instance()->Get("QRV_BANTXT_TIP")},
        {{UsernameCallbackData{.status = "?!"}}, Localization::instance()->Get("QRV_BANTXT_TIP")},
        {{std::string("nonsense")}, generic},
    };
    for (const Case& verdict : cases) {
        std::vector<std::string> first, second;
        const auto collect = [](std::vector<std::string>& into) {
            return QRV::SensitiveTextChecker::Done{
                kNoOwner, [&into](Ref<Tarvo::Server::Error> error) { into.push_back(error ? error->Message() : ""); }};
        };
        checker->check("a", collect(first));
        checker->check("b", collect(second));
        checker->OnUpdatePlayerUserName(QRVEvents::UpdatePlayerUserName, verdict.arguments);
        checker->OnUpdatePlayerUserName(QRVEvents::UpdatePlayerUserName, verdict.arguments);
        EXPECT_TRUE(first.empty());
        EXPECT_EQ(second, std::vector<std::string>{verdict.message});
    }
}

TEST(QRVTextCheck, FindsAPackagedWordAnywhereInAText) {
    const auto check = QRV::QRVTextCheck::Instance();
    EXPECT_TRUE(check->hasSensitiveWord("我是管理员"));
    EXPECT_TRUE(check->hasSensitiveWord("admin"));
    EXPECT_FALSE(check->hasSensitiveWord("Admin"));
    EXPECT_FALSE(check->hasSensitiveWord("大白鲨"));
    EXPECT_FALSE(check->hasSensitiveWord(""));
    check->releaseWords();
    EXPECT_TRUE(check->hasSensitiveWord("代练"));
    for (const std::string& word : QRV::PackagedSensitiveWords()) EXPECT_FALSE(word.empty());
}
