/*
 * Opens the duel lobby and leaves it again, by the main menu's button and directly through the
 * menu manager. One group of tests plays in the lobby with mouse, keyboard and gamepad: the
 * amounts shown, the wager, the arrows and the swipes. The other mostly arranges a fault first,
 * such as no network, a bad or stalled configuration or no id, and expects a message and a return
 * to the main menu. Both groups share helpers that unlock sharks and read the message on show, and
 * Servers supplies the failures and counts the requests.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/exploration/MissionData.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/menus/DiscoveringTip.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/Tween.h"
#include "services/server/TarvoServer.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

using enum Hands::Device;

Handle<Menu_PVP> Lobby() { return FindComponent<Menu_PVP>(); }
SharkStats& LobbySharks() { return *SharkStats::OfRoot(); }

namespace Servers = standins::Servers;

bool InLobby() { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; }
// Asks for both the menu type and the lobby's absence, so a wait on it does not end halfway
// through the change.
bool OnMainMenu() { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main && !Lobby(); }
void SetLobbyCoins(int coins) {
    // Two places hold the balance, the shark statistics and the currency manager, and both are
    // written so that they agree.
    LobbySharks().Currency = coins;
    CurrencyManager::Instance()->SetCurrency(coins, ECurrencyType::Coins);
}
/// The text of the regional message, or else of the base message popup; empty while neither shows.
std::string ShownMessage() {
    if (const Handle<QRV::QRVPopupMessage> message = FindComponent<QRV::QRVPopupMessage>())
        return message->text->GetText();
    const Handle<Popup_Message> message = FindComponent<Popup_Message>();
    return message ? message->m_messageLabel->GetText() : std::string();
}
std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

void OwnForDuels(SharkType shark) {
    SharkProgress& progress = LobbySharks().GetStats(shark)->m_progress;
    progress.buyLocked = progress.playLocked = false;
}

/// A new player with hands of one kind, on the main menu after the first run, who owns the mako.
class DuelLobby : public testing::TestWithParam<Hands::Device> {
protected:
    // Ends when the entry cards are active and the coin wager has its text. The lobby object can
    // exist before either, so its presence alone would let a test read empty labels.
    void OpenTheLobby() {
        game.GoToMainMenu();
        OwnForDuels(SharkType::mako);
        RunSeconds(1);
        hands.Press("BtnDuel");
        game.WaitUntil("the lobby's cards", [] {
            return Lobby() && Lobby()->m_EnterGridAnimation->GetGameObject()->ActiveInHierarchy() &&
                   !Lobby()->m_textCostAmountCoins->GetText().empty();
        });
        RunSeconds(1);
    }

    /// The same with the tiger owned too, and the hammerhead between them locked.
    void OpenTheLobbyWithMakoAndTiger() {
        game.GoToMainMenu();
        OwnForDuels(SharkType::mako);
        OwnForDuels(SharkType::tiger);  // hammerhead, between them, stays locked
        RunSeconds(1);
        hands.Press("BtnDuel");
        game.WaitUntil("the lobby", [] { return InLobby() && !GUIRoot::Instance()->IsSpinnerEnabled(); });
        RunSeconds(1);
    }

    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, DuelLobby, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(DuelLobby, ShowsTheMakosWagerRewardAndPointsAndGoesBack) {
    OpenTheLobby();
    game.Screenshot("duel-lobby");
    const Handle<Menu_PVP> lobby = Lobby();
    EXPECT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkType::mako);
    const Ref<QRV::QRVPvpSharkConfig> mako = QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako);
    ASSERT_TRUE(mako);
    // The expected amounts are taken from the loaded configuration and written with digit
    // grouping, so 1000 would read 1,000. The test holds for whatever figures are served.
    EXPECT_EQ(lobby->m_textCostAmountCoins->GetText(), ToText(mako->coinCost(), "N0"));
    EXPECT_EQ(lobby->m_textRewardAmountCoins->GetText(), ToText(mako->coinReward(), "N0"));
    EXPECT_EQ(lobby->m_textPointCoins->GetText(), ToText(mako->pointCoin(), "N0"));
    EXPECT_EQ(lobby->m_textCostAmountGems->GetText(), ToText(mako->gemCost(), "N0"));
    // With the mako as the one duel shark owned, there is nothing to step to on either side.
    EXPECT_FALSE(lobby->arrowLeft->ActiveSelf());
    EXPECT_FALSE(lobby->arrowRight->ActiveSelf());

    // Set by hand, so that the check after leaving shows that going back clears it.
    QRV::PVPUIManager::isPVP = true;
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !Lobby(); });
    EXPECT_FALSE(QRV::PVPUIManager::isPVP);
}

TEST_P(DuelLobby, EntersWithAWagerJustCoveredAndOpensTheCoinStoreOneCoinShort) {
    OpenTheLobby();
    // Read from the configuration, so that one coin less and the exact amount test both sides of
    // the limit.
    const int wager = QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako)->coinCost();
    SetLobbyCoins(wager - 1);
    hands.Press("Coins/BtnEnter");
    game.WaitUntil("the store",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>()); });
    EXPECT_EQ(PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>()->CurrentTab(), EIAPTab::Coins);
    EXPECT_TRUE(InLobby());
    EXPECT_EQ(LobbySharks().Currency, wager - 1);
    hands.ClosePopup();
    RunSeconds(1);

    // Equal is enough: the wager need not be exceeded.
    SetLobbyCoins(wager);
    hands.Press("Coins/BtnEnter");
    game.WaitUntil("the match screen",
                   [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVPProcess; });
    EXPECT_EQ(LobbySharks().Currency, wager);  // nothing is taken before an opponent is found
}

TEST_P(DuelLobby, OfflineAtTheEnterButtonSaysSoAndStays) {
    OpenTheLobby();
    SetLobbyCoins(100000);
    // Cut after the lobby has loaded, so the refusal comes from the enter button and not from
    // opening the lobby.
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    hands.Press("Gems/BtnEnter");
    RunSeconds(1);
    EXPECT_EQ(ShownMessage(), Text("QRV_PVP_NEED_NET"));
    hands.ClosePopup();
    RunSeconds(1);
    EXPECT_TRUE(InLobby());
}

TEST_P(DuelLobby, ArrowsWalkTheDuelSharksOnly) {
    OpenTheLobbyWithMakoAndTiger();
    EXPECT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkType::mako);
    EXPECT_FALSE(Lobby()->arrowLeft->ActiveSelf());
    ASSERT_TRUE(Lobby()->arrowRight->ActiveSelf());
    hands.Press("BtnNextShark");
    game.WaitUntil("the tiger", [] {
        return SharksCarouselManager::Instance()->ActiveShark == SharkType::tiger &&
               !SharksCarouselManager::Instance()->SharksAreScrolling();
    });
    RunSeconds(1);
    const Ref<QRV::QRVPvpSharkConfig> tiger = QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::tiger);
    EXPECT_EQ(Lobby()->m_textCostAmountCoins->GetText(), ToText(tiger->coinCost(), "N0"));
    // The choice goes into the shark statistics, not just the carousel, and the main menu is
    // expected to show it after leaving.
    EXPECT_EQ(LobbySharks().currentShark, SharkType::tiger);
    EXPECT_TRUE(Lobby()->arrowLeft->ActiveSelf());
    EXPECT_FALSE(Lobby()->arrowRight->ActiveSelf());

    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !Lobby(); });
    RunSeconds(2);
    EXPECT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkType::tiger) << "the shark chosen in the lobby";
    EXPECT_EQ(UIMenu_Main::Current()->CurrentShark, SharkType::tiger);
    game.Screenshot("duel-lobby-back-on-tiger");
}

TEST_P(DuelLobby, ASwipeGoesOnlyToTheDuelSharks) {
    OpenTheLobbyWithMakoAndTiger();
    SharksCarouselManager& carousel = *SharksCarouselManager::Instance();
    ASSERT_EQ(carousel.ActiveShark, SharkType::mako);
    // Hands the direction straight to the carousel and returns with it at rest, so that each check
    // reads a settled shark.
    const auto swipe = [&](InputManager::ESwipeDirection direction) {
        carousel.MonitorSwipe(direction);
        RunSeconds(3);  // the scroll, and any one after it
        game.WaitUntil("the carousel at rest", [&] { return !carousel.SharksAreScrolling(); });
    };
    // Left goes towards the tiger and right back to the mako. At either end the same swipe is
    // repeated to see that the shark stays.
    swipe(InputManager::ESwipeDirection::Left);
    EXPECT_EQ(carousel.ActiveShark, SharkType::tiger) << "past the locked hammerhead";
    EXPECT_EQ(LobbySharks().currentShark, SharkType::tiger);
    swipe(InputManager::ESwipeDirection::Left);
    EXPECT_EQ(carousel.ActiveShark, SharkType::tiger) << "no duel shark lies beyond";
    swipe(InputManager::ESwipeDirection::Right);
    EXPECT_EQ(carousel.ActiveShark, SharkType::mako);
    swipe(InputManager::ESwipeDirection::Right);
    EXPECT_EQ(carousel.ActiveShark, SharkType::mako) << "not the reef";
    EXPECT_EQ(LobbySharks().currentShark, SharkType::mako);
}

namespace {

/// The lobby as the duel manager opens it, on the main menu with the mako owned.
class DuelLobbyOpening : public testing::Test {
protected:
    // Stops at the main menu with the lobby unopened, so that a test can arrange its fault first.
    DuelLobbyOpening() {
        game.GoToMainMenu();
        OwnForDuels(SharkType::mako);
        RunSeconds(1);
    }
    // Opens the lobby, expects the message under that key and no spinner behind it, and closes it
    // with Escape. Since the lobby may have moved the carousel, the end checks that the carousel
    // and the main menu both stand on the current shark again. It leaves the game on the main
    // menu, so it can be called repeatedly.
    void ExpectBackOnTheMainMenuAfter(std::string_view key) {
        MenuManager::Instance()->OpenPVP();
        game.WaitUntil("the message", [] { return !ShownMessage().empty(); });
        EXPECT_EQ(ShownMessage(), Text(key));
        EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
        game.Screenshot("duel-lobby-failed");
        UiInput::Press(Key::Escape);
        game.WaitUntil("the main menu", [] { return OnMainMenu(); });
        RunSeconds(2);
        EXPECT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkStats::OfRoot()->currentShark);
        EXPECT_EQ(UIMenu_Main::Current()->CurrentShark, SharkStats::OfRoot()->currentShark);
    }

    Game game;
};

}  // namespace

TEST_F(DuelLobbyOpening, OfflineLeavesForTheMainMenu) {
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    ExpectBackOnTheMainMenuAfter("QRV_PVP_NEED_NET");
}

TEST_F(DuelLobbyOpening, TheWaysInToTheLobbyAndTheShopOpenNothingOfflineOrWithoutADuelId) {
    // Two ways in are crossed with two reasons for refusal, four rounds in one game, so each round
    // has to leave the main menu as it found it.
    struct Way {
        const char* what;
        std::function<void()> open;
    };
    const Way ways[] = {{"lobby", [] { QRV::QRVPVPManager::Instance()->TryOpenPVPMenu(); }},
                        {"shop", [] { QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main); }}};
    struct Case {
        const char* message;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"QRV_PVP_NEED_NET", [] { SystemInfo::Current().internetReachability = NetworkReachability::NotReachable; }},
        {"QRV_POPUP_TarvoIDFAIL_ERROR_MSG", [] {
             // The case before cut the network, which has to be back so that the missing id is the
             // one reason left.
             SystemInfo::Current().internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
             // The stored id goes before Init runs again, so Init cannot pick it up from the
             // preferences, and the logout follows.
             Preferences::DeleteKey("TarvoID");
             QRV::QRVPVPManager::Instance()->Init();
             TarvoServer::Instance()->Logout();
         }}};
    for (const auto& [message, arrange] : cases) {
        arrange();
        for (const auto& [what, open] : ways) {
            SCOPED_TRACE(testing::Message() << what << " " << message);
            // The servers' counters run on through the rounds, so the check compares them before
            // and after, not with zero.
            const int asked = Servers::CountOf("pvppoint") + Servers::CountOf("shop");
            open();
            game.WaitUntil("the message", [] { return !ShownMessage().empty(); });
            EXPECT_EQ(ShownMessage(), Text(message));
            EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
            EXPECT_EQ(Servers::CountOf("pvppoint") + Servers::CountOf("shop"), asked) << "nothing is asked";
            UiInput::Press(Key::Escape);
            // A message still open would satisfy the next round's wait at once.
            game.WaitUntil("the message closed", [] { return ShownMessage().empty(); });
            EXPECT_TRUE(OnMainMenu());
        }
    }
}

TEST_F(DuelLobbyOpening, AFailedConfigurationLeavesForTheMainMenu) {
    // One answer arrives but makes no sense, the other is an error; the player sees the same
    // message for both.
    for (const standins::Failure failure : {standins::Failure::Nonsense, standins::Failure::ServerError}) {
        SCOPED_TRACE(EnumName(failure));
        Servers::Fail("static/zqe_pvp_730.txt", failure);
        ExpectBackOnTheMainMenuAfter("FE_POPUP_UpdatePlayerProfile_Error999");
        Servers::Recover();
    }
}

TEST_F(DuelLobbyOpening, AStalledConfigurationLeavesForTheMainMenuOnceItsRequestTimesOut) {
    Servers::Fail("static/zqe_pvp_730.txt", standins::Failure::Stall, 1);
    MenuManager::Instance()->OpenPVP();
    // The request has to be still open after 50 seconds, with the spinner up and no message. The
    // wait that follows ends when it times out, with no input from the player.
    RunSeconds(50);
    EXPECT_TRUE(ShownMessage().empty()) << "still waiting";
    EXPECT_TRUE(GUIRoot::Instance()->IsSpinnerEnabled());
    game.WaitUntil("the message", [] { return !ShownMessage().empty(); });
    EXPECT_EQ(ShownMessage(), Text("FE_POPUP_UpdatePlayerProfile_Error999"));
    EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return OnMainMenu(); });
}

TEST_F(DuelLobbyOpening, AnEvolvedCurrentSharkGivesWayToTheFirstBasicDuelShark) {
    // The evolved hammerhead is owned and current, so what rules it out is its kind and not a
    // lock. The mako, owned since the fixture's start, takes its place.
    OwnForDuels(SharkType::hammerheadEvolved);
    LobbySharks().currentShark = SharkType::hammerheadEvolved;
    MenuManager::Instance()->OpenPVP();
    game.WaitUntil("the lobby", [] { return InLobby() && !GUIRoot::Instance()->IsSpinnerEnabled(); });
    RunSeconds(1);
    EXPECT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkType::mako);
}

TEST_F(DuelLobbyOpening, AMakoAwayExploringShowsTheTipInPlaceOfTheEnterCards) {
    QRV::ZQEMissionDiscovery& explorations = *QRV::QRVManager::Instance()->missionDiscovery;
    // Done before a mission is taken from the list by its index, and with the server's clock,
    // which also stamps the start of the exploration.
    explorations.checkReset(QRV::ServerTimeManager::Now());
    explorations.missions().at(1)->startDiscover(QRV::ServerTimeManager::Now(), "mako", true);
    MenuManager::Instance()->OpenPVP();
    game.WaitUntil("the lobby", [] { return InLobby() && !GUIRoot::Instance()->IsSpinnerEnabled(); });
    RunSeconds(1);
    game.Screenshot("duel-lobby-exploring");
    ASSERT_TRUE(Lobby()->discoveringTip);
    // The tip has to be really on show, with its parents active too, while for the cards it is
    // enough that their own object is off.
    EXPECT_TRUE(Lobby()->discoveringTip->root->ActiveInHierarchy());
    EXPECT_FALSE(Lobby()->m_EnterGridAnimation->GetGameObject()->ActiveSelf());
}

TEST(DuelLobbyWithoutAProfile, ARegisterAnsweredWithAnotherErrorRegistersNothingAndLeavesForTheMainMenu) {
    // Not the fixture's game, because that has already reached the main menu, and the register
    // answer must be in place before the start fetches the profile.
    Game game;
    Servers::Answer("register", R"({"err": "busy"})");
    game.GoToMainMenu();
    OwnForDuels(SharkType::mako);
    RunSeconds(1);
    MenuManager::Instance()->OpenPVP();
    game.WaitUntil("the message", [] { return !ShownMessage().empty(); });
    EXPECT_EQ(ShownMessage(), Text("FE_POPUP_UpdatePlayerProfile_Error999"));
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return OnMainMenu(); });
    EXPECT_FALSE(QRV::QRVPVPManager::Instance()->hasQRVProfile());
    // Told apart by method: GET asks for the profile and POST would write one. An error taken for
    // a missing profile would show up as a POST.
    const std::vector<std::string> methods = Servers::MethodsOf("register");
    EXPECT_GE(std::ranges::count(methods, "GET"), 2) << "the start's fetch and the lobby's";
    EXPECT_EQ(std::ranges::count(methods, "POST"), 0) << "nothing registered over the player's profile";
    Servers::Recover();
}
