#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/identity/Example.h"
#include "services/server/AuthManagerVantor.h"
#include "services/server/TarvoUsersLib.h"
#include "standins/servers/Servers.h"
#include "support/LogLines.h"
#include "support/Testing.h"

using namespace TarvoUsersLib;

namespace {

AuthRequest AutomaticRequest() { return AuthRequest("Android", "2.0.0", "Automatic", "", "", 2147483647); }

}  // namespace

TEST(AuthManagerVantor, RefusesBeforeItsSetUpAndBeyondItsConnections) {
    standins::StartServers();
    const auto client = AuthManagerVantor::Instance();
    std::vector<AuthResponse> answers;
    const Action<AuthResponse> collect{kNoOwner, [&](AuthResponse answer) { answers.push_back(answer); }};
    client->Authenticate(AutomaticRequest(), collect);
    // No frame has run since the call, so this refusal has to come from inside Authenticate
    // itself.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].authError.code, -200);
    EXPECT_EQ(answers[0].authError.name, "NotInitializedError");
    EXPECT_EQ(standins::Servers::CountOf("CHINA_ZQE/Auth"), 0);

    answers.clear();
    client->Initialize(Setting("gameServer.demoUrl", "").Text(), "CHINA_ZQE", 1);
    // With a limit of 1 the three calls find 0, 1 and 2 requests busy. Just the last is above the
    // limit, so the third call is refused at once and its answer comes first in the list.
    for (int i = 0; i < 3; ++i) client->Authenticate(AutomaticRequest(), collect);
    ASSERT_EQ(answers.size(), 1u);  // two were let through: more than the limit must be busy to refuse
    EXPECT_EQ(answers[0].authError.code, -201);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers[1].HasError());
    EXPECT_EQ(answers[1].response.authState, "NewUser");
    EXPECT_EQ(standins::Servers::CountOf("CHINA_ZQE/Auth"), 2);
}

TEST(AccountDemo, ShowsTheAnswerWithoutItsSecrets) {
    standins::StartServers();
    LogLines log;
    const Handle<GameObject> screen = Instantiate(Resources::Load<GameObject>("prefabs/AccountDemo"));
    const Handle<Example> demo = screen->GetComponent<Example>();
    demo->Init();
    demo->AutoAuthNew();
    ASSERT_TRUE(RunUntil([&] { return !demo->m_tarvoID.empty(); }));
    const std::string shown = demo->m_messageView->GetText();
    EXPECT_TRUE(shown.starts_with("Ping response :: Error = ")) << shown;
    // An empty token would be found at position 0, so this also fails when no token was stored.
    EXPECT_EQ(shown.find(demo->m_sessionToken), std::string::npos);
    EXPECT_NE(shown.find(R"("automaticPW":"***")"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("SecretAccessKey":"***")"), std::string::npos) << shown;
    for (const std::string& line : log.Take()) EXPECT_EQ(line.find(demo->m_sessionToken), std::string::npos) << line;
    EXPECT_EQ(demo->m_tarvoIDView->GetText(), "UserType = AUTOMATIC TarvoID = " + demo->m_tarvoID);

    demo->UpdatePlayerProfile();
    ASSERT_TRUE(RunUntil([&] { return demo->m_messageView->GetText().starts_with("Update alias response"); }));
    EXPECT_TRUE(
        demo->m_messageView->GetText().starts_with("Update alias response :: Error = none :: Nickname = nickname_"))
        << demo->m_messageView->GetText();
}

TEST(AccountDemo, AnAccountThatExistsAlreadyOffersOneChoiceEachTime) {
    standins::StartServers();
    const Handle<GameObject> screen = Instantiate(Resources::Load<GameObject>("prefabs/AccountDemo"));
    const Handle<Example> demo = screen->GetComponent<Example>();
    demo->Init();
    const std::string exists = R"({"error": {"name": "AuthError", "message": "exists", "code": -8}})";
    int asked = 0;
    // The new automatic account comes first; the server refuses each upgrade that follows it.
    for (int time = 1; time <= 2; ++time) {
        asked += 2;
        standins::Servers::Recover();
        demo->UpgradeAutoToExistingSocialAccount();
        ASSERT_TRUE(RunUntil([&] { return standins::Servers::CountOf("CHINA_ZQE/Auth") == asked - 1; }));
        // Set once the account request has been counted, so that the upgrade is the one to get
        // this answer. Set any earlier, it would refuse the new account too.
        standins::Servers::Answer("CHINA_ZQE/Auth", exists);
        ASSERT_TRUE(RunUntil([&] { return demo->m_upgradeToSocialPopup->ActiveSelf(); }));
        // Closed by hand, or the next round's wait would end on the popup this round left open.
        demo->m_upgradeToSocialPopup->SetActive(false);
        ASSERT_EQ(standins::Servers::CountOf("CHINA_ZQE/Auth"), asked);
    }
    standins::Servers::Recover();
    demo->m_upgradeToSocialPopup->SetActive(true);
    demo->m_selectAutoButton->Click();
    RunFrames(30);
    ASSERT_TRUE(RunUntil([&] { return !demo->m_loadingIndicator->ActiveSelf(); }));
    // The choice was offered twice, yet one click may send one request; a handler left over from
    // an earlier offer would add another.
    EXPECT_EQ(standins::Servers::CountOf("CHINA_ZQE/Auth"), asked + 1);
    EXPECT_FALSE(demo->m_upgradeToSocialPopup->ActiveSelf());
}
