#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStorage.h"
#include "services/platform/CountryLocator.h"
#include "services/server/TarvoServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/LogLines.h"

namespace {

struct Account {
    std::string socialId, tarvoId;
};

/// What the start's sign-in left in the preferences.
Account SignInAtStart() {
    Game::Session([] {
        Game game;
        game.GoToTitle();
        game.WaitUntil("the sign-in", [] { return TarvoServer::Instance()->IsLogged(); });
        game.WaitUntil("the country", [] { return !CountryLocator::Instance()->GetCountry().empty(); });
        EXPECT_EQ(TarvoServer::Instance()->GetUserID(), Preferences::GetString("TarvoID"));
    });
    Preferences::Reload();
    ProtectedStorage::Reload();
    return {Preferences::GetString("SocialID"), Preferences::GetString("TarvoID")};
}

}  // namespace

TEST(GameServerScenario, EveryStartSignsInWithTheOneAutomaticAccount) {
    const Account first = SignInAtStart();
    EXPECT_FALSE(first.socialId.empty());
    EXPECT_FALSE(first.tarvoId.empty());
    EXPECT_FALSE(Preferences::HasKey("SocialToken"));
    EXPECT_FALSE(ProtectedStorage::GetString("SocialToken").empty());
    EXPECT_TRUE(Files::Read(Paths::Data() / "device.dt").starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(Preferences::GetString("CountryLocator.country"), "CN");

    const Account second = SignInAtStart();
    EXPECT_EQ(second.socialId, first.socialId);
    EXPECT_EQ(second.tarvoId, first.tarvoId);

    Files::Delete(Paths::Data() / "standins" / "servers.db");
    const Account third = SignInAtStart();
    EXPECT_EQ(third.socialId, first.socialId);
    EXPECT_EQ(third.tarvoId, first.tarvoId);
}

TEST(GameServerScenario, AnOldPasswordPreferenceMovesToProtectedStorage) {
    const Account first = SignInAtStart();
    const std::string password = ProtectedStorage::GetString("SocialToken");
    // The secret is moved back to the plain preference and taken out of the protected store, so
    // the next start can find it in the old place alone.
    ProtectedStorage::DeleteKey("SocialToken");
    Preferences::SetString("SocialToken", password);
    Preferences::Save();

    EXPECT_EQ(SignInAtStart().tarvoId, first.tarvoId);
    ProtectedStorage::Reload();
    Preferences::Reload();
    EXPECT_EQ(ProtectedStorage::GetString("SocialToken"), password);
    EXPECT_FALSE(Preferences::HasKey("SocialToken"));
}

TEST(GameServerScenario, ARefusingServerIsAskedAgainAfterAGrowingWait) {
    Game game;
    standins::Servers::Fail("Auth", standins::Failure::ServerError);
    AllowError("[Tarvo.Server] ServerConnectionError");
    game.GoToTitle();
    RunSeconds(40);
    // The boot's sign-in, then the retries after 5, 10 and 20 seconds.
    const int requests = standins::Servers::CountOf("Auth");
    // Retries after 5, 10 and 20 seconds fall at about 5, 15 and 35 seconds, which makes four
    // requests within the 40; the bounds leave one either way.
    EXPECT_GE(requests, 3);
    EXPECT_LE(requests, 5);
    EXPECT_FALSE(TarvoServer::Instance()->IsLogged());
    EXPECT_TRUE(Preferences::GetString("SocialID").empty());

    // Nothing here asks for the sign-in again: once the servers recover, the game's own next retry
    // has to bring it about.
    standins::Servers::Recover();
    game.WaitUntil("the sign-in", [] { return TarvoServer::Instance()->IsLogged(); });
}
