/*
 * Drives the profile popup as a player would: open it by its button, type a name, pick a head,
 * confirm and read the result text. With a profile present the form edits it, and without one it
 * creates it. Name checks run in the game before anything is sent, so the tests count "register"
 * messages to tell a local refusal from a server's. The server's answer and the operator's word
 * check are replaced where a test needs a particular reply.
 */
#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "regional/duel/BtnProfileSettings.h"
#include "regional/duel/Popup_UpdateName.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/identity/QRVSensitiveManager.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"

namespace {

namespace Servers = standins::Servers;
using QRV::Popup_UpdateName;
using QRV::QRVPVPManager;

/// The profile popup opened by its settings button on the main menu, as nothing in the game places that button.
class DuelProfilePopupTest : public testing::Test {
protected:
    // Without a name the manager's profile is left as the start of the game made it. With one, the
    // profile is replaced before the popup opens, because the form takes its mode and selected
    // head from it.
    void Open(const char* name = nullptr, int head = 0) {
        game.GoToMainMenu();
        if (name) {
            QRVPVPManager::Instance()->SetPlayerInfo(
                Json::Parse(fmt::format(R"({{"name": "{}", "icon": "{}", "platform": 0}})", name, head)));
        }
        button = QRV::BtnProfileSettings::createOn(GUIRoot::Instance()->GetTransform());
        ASSERT_TRUE(button);
        button->onClick();
        // The assignment inside the condition is intended: it searches again on each try and keeps
        // the popup once one is found.
        ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(form = FindComponent<Popup_UpdateName>()); }));
        RunFrames(5);
    }
    /// The result line after confirming that name, or the full panel's text once the form has gone.
    std::string Confirm(const std::string& name) {
        form->m_inputField->SetText(name);
        form->OnConfirmClick();
        EXPECT_TRUE(RunUntil([this] { return form->m_textResult->GetGameObject()->ActiveSelf(); }, 10));
        return form->m_textResult->GetText();
    }
    void ChooseHead(const char* picture) { form->m_profileHeadDic.at(picture)->OnPointerClick(); }
    static std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

    // Declared first, so it's built before the handles and destroyed after them.
    Game game;
    Handle<QRV::BtnProfileSettings> button;
    Handle<Popup_UpdateName> form;
};

}  // namespace

TEST_F(DuelProfilePopupTest, TheNameIsCheckedInOrderBeforeAnythingIsSent) {
    Open("Finn", 3);
    EXPECT_FALSE(form->m_isCreate);
    EXPECT_EQ(form->m_profileHeadDic.size(), 14u);
    EXPECT_EQ(form->m_currentProfile->profileName(), "head3") << "the profile's head";
    const int sentBefore = Servers::CountOf("register");
    struct Case {
        std::string name;
        const char* key;
    };
    // The cases follow the order of the checks. "a    long name" has 14 characters and would also
    // be too long, yet it's refused for its spaces, so that check comes before the length. Lengths
    // 2 and 13 are both refused. "Finn" is well formed but changes neither name nor head.
    for (const auto& [name, key] : {Case{"", "FE_POPUP_UpdatePlayerProfile_EMPTYINPUTWARNNING"},
                                    {"a b", "FE_POPUP_UpdatePlayerProfile_CONTAINSPACE"},
                                    {"a    long name", "FE_POPUP_UpdatePlayerProfile_CONTAINSPACE"},
                                    {"ab", "FE_POPUP_UpdatePlayerProfile_INPUTWARNNING01"},
                                    {"abcdefghijklm", "FE_POPUP_UpdatePlayerProfile_INPUTWARNNING01"},
                                    {"鲨鱼鲨鱼鲨鱼鲨鱼鲨鱼鲨鱼鲨", "FE_POPUP_UpdatePlayerProfile_INPUTWARNNING01"},
                                    {"Finn", "FE_POPUP_UpdatePlayerProfile_INPUTWARNNING04"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Confirm(name), Text(key));
        EXPECT_TRUE(form->m_profileContent->ActiveSelf()) << "the form stays open";
    }
    EXPECT_EQ(form->m_inputField->GetText(), "Finn") << "the typed name is kept";
    // "Finnegan" passes every check above, so only the missing network can stop it. Reachability
    // is put back afterwards.
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Confirm("Finnegan"), Text("FE_RECHARGE_PACKAGE_NONETWORK_CONTENT"));
    SystemInfo::Current().internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Not one of the refusals above, including the one for the network, reached the server.
    EXPECT_EQ(Servers::CountOf("register"), sentBefore);
    EXPECT_EQ(QRVPVPManager::Instance()->playerVo()->UserName, "Finn");
}

TEST_F(DuelProfilePopupTest, ChangingOnlyTheHeadPassesAndAKeywordNameIsRefused) {
    // An operator whose own check lets every name through, so that only the game's keyword table can bar one.
    Bridge::CurrentActivity().Define("editNickName", [](const JavaArguments& arguments) -> JavaValue {
        // The reply is a result digit followed by the name; 0 lets it pass. It's sent from within
        // the call, so the answer comes back at once.
        Bridge::SendMessage("QRVVantorPlayerReceiver", "checkWordCallback", "0" + arguments.at(0).AsString());
        return {};
    });
    Open("Finn", 3);
    const auto& keywords = QRV::QRVSensitiveManager::Instance()->getSensitiveDic();
    ASSERT_FALSE(keywords.empty());
    // Picks a word from the shipped table that the length check lets through. The limit of 10 also
    // leaves room for the extra character added below, making 11 at most.
    const auto sendable = std::ranges::find_if(
        keywords, [](const auto& word) { return Text::Length(word.first) >= 3 && Text::Length(word.first) <= 10; });
    ASSERT_NE(sendable, keywords.end());
    const std::string keyword = sendable->first;
    EXPECT_EQ(Confirm(keyword), Text("FE_POPUP_UpdatePlayerProfile_Error41"));
    EXPECT_EQ(QRVPVPManager::Instance()->playerVo()->UserName, "Finn");

    ChooseHead("head7");
    EXPECT_TRUE(form->m_profileHeadDic.at("head7")->isSelect());
    EXPECT_FALSE(form->m_profileHeadDic.at("head3")->isSelect());
    // The unchanged name that was refused in the previous test passes now, because the head has
    // changed from 3 to 7.
    EXPECT_EQ(Confirm("Finn"), Text("FE_POPUP_UpdatePlayerProfile_Success02"));
    EXPECT_FALSE(form->m_profileContent->ActiveSelf());
    EXPECT_TRUE(form->m_successText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(form->m_pvpContent->ActiveSelf()) << "the settings button offers no lobby";
    EXPECT_EQ(QRVPVPManager::Instance()->playerVo()->UserIconIndex(), 7);

    // Goes back from the success panel to the form, which now starts from the head just saved.
    form->Step(false);
    EXPECT_EQ(form->m_currentProfile->profileName(), "head7");
    // One more character makes it a different word, so the table must be matched against the full
    // name and not searched for within it.
    EXPECT_EQ(Confirm(keyword + "鱼"), Text("FE_POPUP_UpdatePlayerProfile_Success02"))
        << "only a whole keyword is barred";
    EXPECT_EQ(QRVPVPManager::Instance()->playerVo()->UserName, keyword + "鱼");
}

TEST_F(DuelProfilePopupTest, ANewProfileIsRegisteredAndARefusalWithoutACodeSaysCreatingFailed) {
    // Must be set before the game starts, as registration there would create a profile. No count
    // is given, so it holds until Recover.
    Servers::Fail("register", standins::Failure::ServerError);
    Open();
    ASSERT_FALSE(QRVPVPManager::Instance()->playerVo()) << "no profile came at the start";
    Servers::Recover();
    EXPECT_TRUE(form->m_isCreate);
    EXPECT_EQ(form->m_currentProfile->profileName(), "head1");
    EXPECT_EQ(form->m_textBtnSure->GetText(), Text("FE_POPUP_UpdatePlayerProfile_BUTTON01"));

    ChooseHead("head12");
    Servers::Answer("register", R"({"err": "busy", "errcode": 0})", 1);
    EXPECT_EQ(Confirm("Marlin"), Text("FE_POPUP_UpdatePlayerProfile_Fail01"));
    EXPECT_FALSE(QRVPVPManager::Instance()->playerVo());
    EXPECT_TRUE(form->m_profileContent->ActiveSelf());

    const int sent = Servers::CountOf("register");
    // The same name may be sent again: the refused attempt left no profile for it to count as
    // unchanged against.
    EXPECT_EQ(Confirm("Marlin"), Text("FE_POPUP_UpdatePlayerProfile_Success01"));
    EXPECT_EQ(Servers::CountOf("register"), sent + 1);
    ASSERT_TRUE(QRVPVPManager::Instance()->playerVo());
    EXPECT_EQ(QRVPVPManager::Instance()->playerVo()->UserName, "Marlin");
    EXPECT_EQ(QRVPVPManager::Instance()->playerVo()->UserIconIndex(), 12);
    EXPECT_EQ(form->m_successText->GetText(), Text("FE_POPUP_UpdatePlayerProfile_Success01"));
}

// There are 14 heads, so 99 matches none. The first is selected instead, and the count makes sure
// that it's the only one.
TEST_F(DuelProfilePopupTest, AHeadThatIsNotAmongThePicturesSelectsTheFirst) {
    Open("Finn", 99);
    EXPECT_EQ(form->m_currentProfile->profileName(), "head1");
    EXPECT_EQ(std::ranges::count_if(form->m_profileHeadDic, [](const auto& head) { return head.second->isSelect(); }),
              1);
}
