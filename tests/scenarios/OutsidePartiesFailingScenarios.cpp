#include <gtest/gtest.h>

#include <fstream>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "regional/duel/Menu_PVPPointShop.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/PointShopItem.h"
#include "regional/duel/Popup_PVPBattleRecord.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/dailyshark/MenuDailyShark.h"
#include "regional/shell/dailyshark/Task.h"
#include "regional/shell/dailyshark/TaskKinds.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/popups/QRVPopupMessageCountdown.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/QRVMenu_MonthlyCard.h"
#include "regional/store/QuickSave.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/Payments.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Routes.h"
#include "standins/servers/Servers.h"
#include "support/Duel.h"
#include "support/Game.h"
#include "support/Login.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

// Each request that a player meets after the title, made to fail in each way at the moment it comes: the game goes
// on, or shows a popup whose button closes it; it takes nothing, pays nothing it was not owed, pays a claim that
// failed once it can, and the save loads whole at the next start. The requests of the start are in
// LoginFailureScenarios.

namespace {

using standins::Failure;
namespace Servers = standins::Servers;

/// Longer than the slowest request may take before the game gives it up.
constexpr double kLongestWaitSeconds = 65;
constexpr int kDuelCoins = 1000;
constexpr int kDuelGems = 100;
constexpr int kBotScore = 300;
constexpr int kPlayerScore = 500;

SharkStats& Wallet() { return *SharkStats::OfRoot(); }

bool OnMainMenu() { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main && UIMenu_Main::Current(); }
bool InDuelLobby() { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; }
bool NoSpinner() { return !GUIRoot::Instance()->IsSpinnerEnabled() && !QRV::ZQEAPI::isSpinnerRunning(); }

bool PopupShows(const char* key) { return Login::PopupSays(Localization::instance()->Get(key)); }

bool DuelMessageShows(const char* key) {
    const Handle<QRV::QRVPopupMessage> message = FindComponent<QRV::QRVPopupMessage>();
    return message && message->text->GetText() == Localization::instance()->Get(key);
}

bool DuelMessageUp() { return static_cast<bool>(FindComponent<QRV::QRVPopupMessage>()); }

Handle<QRV::QRVMenu_MonthlyCard> CardMenu() { return FindComponent<QRV::QRVMenu_MonthlyCard>(); }

const Ref<QRV::QRVMatchVO>& CurrentMatch() { return QRV::QRVPVPManager::Instance()->currentMatchVo(); }

/// The duel's data in hand, with a wallet that a wager or a prize visibly changes.
void ReadyForADuel(Game& game) {
    PrepareDuel(game);
    Wallet().Currency = kDuelCoins;
    Wallet().PremiumCurrency = kDuelGems;
}

/// A coin duel won against the bot and uploaded, its result not yet claimed.
void WonADuel(Game& game) {
    ReadyForADuel(game);
    PlayDuelAgainstTheBot(game, false, kPlayerScore, standins::DuelServer::BotRun::AtSetScore, kBotScore);
}

void ToTheTitle(Game& game) { game.GoToTitle(); }
void ToTheMainMenu(Game& game) { game.GoToMainMenu(); }

void BackToTheMainMenu(Game& game) {
    game.AnswerPopups();
    game.WaitUntil("the main menu", OnMainMenu);
}

void BackToTheDuelLobby(Game& game) {
    game.AnswerPopups();
    game.WaitUntil("the duel lobby", [] { return InDuelLobby() && NoSpinner(); });
}

// The point shop, which the main menu opens for a shark sold for duel points.

constexpr int kDuelPoints = 1000;
constexpr const char* kPointShopSkin = "Skin LordSnappy Base";

Handle<QRV::Menu_PVPPointShop> PointShop() { return FindComponent<QRV::Menu_PVPPointShop>(); }
bool InPointShop() { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVPPointShop; }
bool ShowsThePointShop() { return InPointShop() && PointShop() && !PointShop()->pointShopItems.empty() && NoSpinner(); }
int PointsOnTheServer() { return standins::DuelServer::Points(QRV::QRVPVPManager::Instance()->UserID()); }
int OwnedSkins() { return Rozu::_Instance->_InventoryManager->GetItemQuantity(kPointShopSkin); }

void AtThePointShopsDoor(Game& game) {
    game.GoToMainMenu();
    standins::DuelServer::SetPoints(QRV::QRVPVPManager::Instance()->UserID(), kDuelPoints);
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::vodorivovu);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
}

void InThePointShop(Game& game) {
    AtThePointShopsDoor(game);
    game.Tap("PvpPoint");
    game.WaitUntil("the point shop", ShowsThePointShop);
    RunSeconds(1);
}

void OpenThePointShop(Game& game) { game.Tap("PvpPoint"); }

bool PointShopOpenedOrRefused() {
    return NoSpinner() && (ShowsThePointShop() || static_cast<bool>(FindComponent<QRV::QRVPopupMessage>()));
}

void LeaveThePointShop(Game& game) {
    game.AnswerPopups();
    if (InPointShop()) UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", OnMainMenu);
}

void BuySkin(Game& game) {
    for (size_t i = 0; i < PointShop()->pointShopItems.size(); ++i) {
        const auto& item = PointShop()->pointShopItems[i]->item;
        if (item && item->isSameID(kPointShopSkin)) return game.Tap("Offer" + std::to_string(i) + "/Card/BtnBuy");
    }
    FAIL() << "the point shop sells no " << kPointShopSkin;
}

/// The skin is owned exactly when the server took its points.
bool SkinBoughtOrNot() {
    if (!NoSpinner()) return false;
    const bool owned = OwnedSkins() == 1;
    EXPECT_EQ(owned, PointsOnTheServer() < kDuelPoints) << "a skin only for its points, and its points only for it";
    EXPECT_LE(OwnedSkins(), 1);
    return true;
}

// The duel task of the daily shark tasks, whose claim adds duel points on the server.

void CloseTheRewardTip(Game& game);

constexpr int kPointsBeforeTheTask = 100;
constexpr int kPointsOfTheTask = 20;
std::string duelTaskClaim;

Handle<QRV::MenuDailyShark> DailyTasks() { return FindComponent<QRV::MenuDailyShark>(); }
bool DailyTasksShown() { return DailyTasks() && !DailyTasks()->taskItemViews.empty() && NoSpinner(); }
bool DuelTaskClaimed() {
    return QRV::QRVManager::Instance()->dailySharkController->GetComponentInChildren<QRV::TaskPVP>()->isClaimed();
}

void OpenTheDailyTasksAtTheDuelTask(Game& game) {
    game.Tap("BtnDailyShark");
    game.WaitUntil("the daily tasks", DailyTasksShown);
    RunSeconds(1);
    const auto& views = DailyTasks()->taskItemViews;
    const auto duel = std::ranges::find_if(views, [](const auto& view) { return view->taskMode->TID() == "9"; });
    ASSERT_NE(duel, views.end());
    duelTaskClaim = (*duel)->GetGameObject()->Name() + "/Card/BtnClaim";
    for (int page = 0; page < 9 && !UiInput::CanReach(duelTaskClaim); ++page) game.Tap("BtnRight");
}

/// A duel played today, its task done and not yet claimed.
void WithTheDuelTaskDone(Game& game) {
    game.ChooseShark(SharkType::mako);
    standins::DuelServer::SetPoints(QRV::QRVPVPManager::Instance()->UserID(), kPointsBeforeTheTask);
    QRV::QRVManager::Instance()->dailySharkController->fireGameOver(0, 0, 0, 0, 0, 0, QRV::GameMode::PVP);
    OpenTheDailyTasksAtTheDuelTask(game);
}

void ClaimTheDuelTask(Game& game) { game.Tap(duelTaskClaim); }

/// The task is claimed exactly when the server added its points.
bool DuelTaskClaimedOrNot() {
    if (!NoSpinner()) return false;
    if (!FindComponent<QRV::QRVTipReward>() && !DuelMessageUp() && !PopupManager::Instance()->IsPopupShowing() &&
        !DuelTaskClaimed())
        return false;
    EXPECT_EQ(DuelTaskClaimed(), PointsOnTheServer() == kPointsBeforeTheTask + kPointsOfTheTask)
        << "claimed only with its points, and its points only once";
    return true;
}

void LeaveTheDailyTasks(Game& game) {
    CloseTheRewardTip(game);
    game.AnswerPopups();
    for (int presses = 0; !OnMainMenu() && presses < 3; ++presses) {
        UiInput::Press(Key::Escape);
        RunSeconds(1);
    }
    game.WaitUntil("the main menu", OnMainMenu);
}

void ExpectTheDuelTaskPaidOnce(Game& game) {
    if (!DuelTaskClaimed()) {
        OpenTheDailyTasksAtTheDuelTask(game);
        ClaimTheDuelTask(game);
        game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
        LeaveTheDailyTasks(game);
    }
    EXPECT_TRUE(DuelTaskClaimed());
    EXPECT_EQ(PointsOnTheServer(), kPointsBeforeTheTask + kPointsOfTheTask);
}

// The weekly privilege card, paid on the operator's sheet and then registered with the card server.

constexpr const char* kWeeklyCard = "com.tarvo.Gulpy.weekcard";
constexpr int kWeeklyCardGems = 60;
int gemsBeforeTheCard = 0;

size_t CardOrdersKept() { return QRV::QuickSave::Instance().LoadOrders().size(); }
bool CardsShown() { return CardMenu() && CardMenu()->contentObj->ActiveSelf() && NoSpinner(); }
bool WeeklyCardRegistered() { return CardsShown() && CardMenu()->weekly->btnClaim->GetGameObject()->ActiveSelf(); }

void InTheCards(Game& game) {
    game.GoToMainMenu();
    game.TapOffer("BtnCard");
    game.WaitUntil("the cards", CardsShown);
    RunSeconds(1);
    gemsBeforeTheCard = Wallet().PremiumCurrency;
}

void PayForTheWeeklyCard(Game& game) {
    AllowError(std::string("Unknown ILocalStoreProduct purchased, not reporting analytics events: ") + kWeeklyCard);
    standins::Payments::Next(standins::Payment::Approve);
    game.Tap("Weekly/BtnBuy");
}

bool PurchaseSettled() {
    if (FindComponent<Popup_IAP_InProgress>()) return false;
    return PopupShows("TID_PREVILEGECARD_NETWORKOVERTIME_TIP") || static_cast<bool>(FindComponent<QRV::QRVTipReward>());
}

/// Closes the tip that shows what a purchase or a claim gave, with a tap anywhere, as it asks.
void CloseTheRewardTip(Game& game) {
    if (!FindComponent<QRV::QRVTipReward>()) return;
    RunSeconds(1);
    UiInput::TapAt({100, 400});
    game.WaitUntil("the tip to close", [] { return !FindComponent<QRV::QRVTipReward>(); });
}

void ExpectTheWeeklyCardOnce(Game& game) {
    CloseTheRewardTip(game);
    if (!CardsShown()) {
        game.AnswerPopups();
        CloseTheRewardTip(game);
        if (!CardMenu()) game.TapOffer("BtnCard");
    }
    game.WaitUntil("the registration", WeeklyCardRegistered);
    EXPECT_EQ(CardOrdersKept(), 0u) << "registered";
    EXPECT_EQ(Wallet().PremiumCurrency, gemsBeforeTheCard + kWeeklyCardGems) << "the card's gems, once";
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", OnMainMenu);
}

int coinsBeforeTheClaim = 0;

bool WeeklyClaimDone() { return CardsShown() && !CardMenu()->weekly->btnClaim->Interactable(); }

/// A weekly card bought and registered, its first day's claim not yet made.
void HoldingAWeeklyCard(Game& game) {
    InTheCards(game);
    PayForTheWeeklyCard(game);
    game.WaitUntil("the purchase", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
    CloseTheRewardTip(game);
    game.WaitUntil("the registration", WeeklyCardRegistered);
    RunSeconds(1);
    coinsBeforeTheClaim = Wallet().Currency;
}

void ClaimTheWeeklyCard(Game& game) { game.Tap("Weekly/BtnClaim"); }

bool ClaimSettled() {
    return NoSpinner() && (PopupShows("TID_PREVILEGECARD_NETWORKOVERTIME_TIP") ||
                           static_cast<bool>(FindComponent<QRV::QRVTipReward>()) || WeeklyClaimDone() ||
                           static_cast<bool>(PopupManager::Instance()->GetCurrentPopup()));
}

void ExpectTheClaimPaidOnce(Game& game) {
    CloseTheRewardTip(game);
    game.AnswerPopups();
    CloseTheRewardTip(game);
    if (!CardsShown()) {
        if (!OnMainMenu()) UiInput::Press(Key::Escape);
        game.WaitUntil("the main menu", OnMainMenu);
        game.TapOffer("BtnCard");
        game.WaitUntil("the cards", CardsShown);
    }
    if (!WeeklyClaimDone()) {
        game.Tap("Weekly/BtnClaim");
        game.WaitUntil("the claim's tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
        CloseTheRewardTip(game);
    }
    game.WaitUntil("the claim", WeeklyClaimDone);
    EXPECT_EQ(Wallet().Currency, coinsBeforeTheClaim + QRV::QRVMenu_MonthlyCard::weeklyCoinsDailyAmout)
        << "the day's coins, once";
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", OnMainMenu);
}

void LeaveTheCards(Game& game) {
    CloseTheRewardTip(game);
    game.AnswerPopups();
    CloseTheRewardTip(game);
    if (CardMenu()) UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", OnMainMenu);
}

// The duel lobby, opened from the main menu, and its records.

void OwnTheMakoForDuels(Game& game) {
    game.GoToMainMenu();
    SharkProgress& progress = Wallet().GetStats(SharkType::mako)->m_progress;
    progress.buyLocked = progress.playLocked = false;
    RunSeconds(1);
}

void OpenTheDuelLobby(Game& game) { game.Tap("BtnDuel"); }

bool LobbyOpenedOrRefused() { return NoSpinner() && (InDuelLobby() || DuelMessageUp()); }

void InTheDuelLobby(Game& game) {
    OwnTheMakoForDuels(game);
    OpenTheDuelLobby(game);
    game.WaitUntil("the duel lobby", [] { return InDuelLobby() && NoSpinner(); });
    RunSeconds(1);
}

/// With the back key, from a message, the records or the lobby, as far as the main menu.
void BackOutOfTheDuels(Game& game) {
    for (int presses = 0; !OnMainMenu() && presses < 4; ++presses) {
        UiInput::Press(Key::Escape);
        RunSeconds(1);
    }
    game.AnswerPopups();
    game.WaitUntil("the main menu", OnMainMenu);
}

void OpenTheDuelRecords(Game& game) { game.Tap("BtnBattleRecord"); }

bool RecordsShownOrRefused() {
    return NoSpinner() && (static_cast<bool>(FindComponent<QRV::Popup_PVPBattleRecord>()) || DuelMessageUp());
}

// A duel's score, uploaded on the way back from its run.

Handle<QRV::QRVPVPMatching> duelMatching;
bool duelScoreUploaded = false;

/// Matched with the bot for a coin duel, and played for the score that wins.
void PlayedADuel(Game& game) {
    ReadyForADuel(game);
    standins::DuelServer::SetBotRun(standins::DuelServer::BotRun::AtSetScore, kBotScore);
    duelMatching = GameObject::Create("Matching")->AddComponent<QRV::QRVPVPMatching>();
    bool found = false;
    const auto config = QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako);
    duelMatching->startMatchingRequest(false, config->sharkClass(), SharkType::mako,
                                       {duelMatching, [&found](const auto&, const auto&) { found = true; }}, {}, 0, 0,
                                       -1);
    game.WaitUntil("a match", [&found] { return found; });
    GameLogic::SetPlayerScore(kPlayerScore);
    duelScoreUploaded = false;
}

void UploadTheDuelScore(Game&) {
    QRV::PVPUIManager::Instance()->checkResultPopup({duelMatching, [] { duelScoreUploaded = true; }});
}

bool DuelScoreUploadedOrRefused() {
    return duelScoreUploaded || (NoSpinner() && static_cast<bool>(FindComponent<QRV::QRVPopupMessageCountdown>()));
}

/// The retry or the close of the upload's failure, and then the result: the win is paid.
void ExpectTheDuelPaid(Game& game) {
    if (!duelScoreUploaded) UploadTheDuelScore(game);
    game.WaitUntil("the upload", [] { return duelScoreUploaded; });
    Destroy(duelMatching->GetGameObject());
    MenuManager::Instance()->OpenPVPResult(CurrentMatch());
    game.WaitUntil("the claim", [] { return !QRV::PVPUIManager::Instance()->isPendingMatch(*CurrentMatch()); });
    EXPECT_GT(Wallet().Currency, kDuelCoins - QRV::PVPUIManager::priceCoins(SharkType::mako)) << "the win paid";
    BackOutOfTheDuels(game);
}

void AnswerTheUploadsFailure(Game& game) {
    game.AnswerPopups();
    game.WaitUntil("the upload's end", [] { return duelScoreUploaded || NoSpinner(); });
}

bool DuelClaimFailedOrPaid() {
    return NoSpinner() &&
           (PopupShows("QRV_PVP_CLAIM_FAIL") || !QRV::PVPUIManager::Instance()->isPendingMatch(*CurrentMatch()));
}

void ClaimTheDuelAgain(Game& game) {
    if (QRV::PVPUIManager::Instance()->isPendingMatch(*CurrentMatch())) {
        if (!InDuelLobby()) BackToTheDuelLobby(game);
        MenuManager::Instance()->OpenPVPResult(CurrentMatch());
        game.WaitUntil("the claim", [] { return !QRV::PVPUIManager::Instance()->isPendingMatch(*CurrentMatch()); });
    }
    BackOutOfTheDuels(game);
}

// The week's competition, which a reef run scores for at its results.

constexpr int64_t kRunPoints = 4321;

Ref<Tarvo::LiveEvent> Competition() {
    return Tarvo::LiveEventsManager::Instance()->FindPersistentEvent(standins::kCompetitionEventId);
}

void ReadyForTheCompetition(Game& game) {
    game.GoToMainMenu();
    game.WaitUntil("the competition", [] {
        const auto manager = Tarvo::LiveEventsManager::Instance();
        return manager->IsEventReady() && manager->CurrentLiveEvent() &&
               manager->CurrentLiveEvent()->EventId() == standins::kCompetitionEventId;
    });
    game.ChooseShark(SharkType::reef);
}

void PlayAScoredReefRun(Game& game) {
    game.StartRun();
    ASSERT_TRUE(App::gameLogic()->LiveEventSession()) << "the reef shark takes part";
    GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(kRunPoints, 0, 0, 0, 0, 0);
    game.EndRun();
}

bool AtTheResults() { return Rozu::_FlowManager->State == FlowManager::EState::ResultsScreen; }

/// The score kept is posted after the server's wait between two posts, at the next run's results.
void ExpectTheScorePosted(Game& game) {
    constexpr int kServersWaitSeconds = 5 * 60;
    game.LeaveResults();
    Login::SkipSeconds(kServersWaitSeconds);
    PlayAScoredReefRun(game);
    game.WaitUntil("the post",
                   [] { return Competition()->ScoreToPost() >= kRunPoints && !Competition()->DirtyScore(); });
    game.LeaveResults();
}

/// A request, the moment at which a player meets it, and what a player sees of its failure.
struct Moment {
    const char* request;
    const char* moment;
    void (*arrive)(Game& game);  // up to the moment, the request not yet sent
    void (*meet)(Game& game);    // what sends it
    bool (*ended)();             // the game goes on, or the popup that tells of the failure is up
    void (*leave)(Game& game);   // closes what the failure brought, as a player would
    /// Once the request answers again, what it was for works, and a prize withheld is paid once.
    void (*again)(Game& game) = nullptr;
    /// An approved payment comes first, which may grow the wallet by what it bought.
    bool paid = false;
    /// The moment comes once to a player, or once in a while, as a purchase of what can be bought once, the first duel
    /// profile or a score between the server's waits, so each failure meets it in a data folder of its own.
    bool fresh = false;
};

bool AlwaysEnded() { return true; }

const Moment kMoments[] = {
    // The main menu's celebrations: their tasks and their totals.
    {"activity/1", "main menu", ToTheTitle, ToTheMainMenu, OnMainMenu, [](Game&) {}},
    {"activity/2", "main menu", ToTheTitle, ToTheMainMenu, OnMainMenu, [](Game&) {}},
    // The save's upload, which the menu and the results send.
    {"cloudSave/4", "main menu", ToTheTitle, ToTheMainMenu, OnMainMenu, [](Game&) {}},
    // The operator's log of a run's start.
    {"gamelog", "run", ToTheMainMenu,
     [](Game& game) {
         game.StartRun();
         game.EndRun();
         game.LeaveResults();
     },
     AlwaysEnded, ToTheMainMenu},
    {"querycardinfo", "privilege cards", ToTheMainMenu, [](Game& game) { game.TapOffer("BtnCard"); },
     [] {
         return PopupShows("TID_PREVILEGECARD_NETWORKOVERTIME_TIP") ||
                (CardMenu() && CardMenu()->contentObj->ActiveSelf());
     },
     BackToTheMainMenu,
     [](Game& game) {
         game.TapOffer("BtnCard");
         game.WaitUntil("the cards", [] { return CardMenu() && CardMenu()->contentObj->ActiveSelf(); });
         UiInput::Press(Key::Escape);
         game.WaitUntil("the main menu", OnMainMenu);
     }},
    // The point shop's offers and the player's points, as it opens; a purchase in it.
    {"shop", "point shop", AtThePointShopsDoor, OpenThePointShop, PointShopOpenedOrRefused, LeaveThePointShop},
    {"pvppoint", "point shop", AtThePointShopsDoor, OpenThePointShop, PointShopOpenedOrRefused, LeaveThePointShop},
    {"purchase", "point shop", InThePointShop, BuySkin, SkinBoughtOrNot, LeaveThePointShop},
    // The duel points of the day's duel task.
    {"dailyevent", "daily shark tasks", WithTheDuelTaskDone, ClaimTheDuelTask, DuelTaskClaimedOrNot, LeaveTheDailyTasks,
     ExpectTheDuelTaskPaidOnce, false, true},
    // The registration of a card whose payment the operator approved: never lost, granted once.
    {"purchasecard", "card purchase", InTheCards, PayForTheWeeklyCard, PurchaseSettled, LeaveTheCards,
     ExpectTheWeeklyCardOnce, true, true},
    // The daily claim of a card held.
    {"withdrawcardreward", "card claim", HoldingAWeeklyCard, ClaimTheWeeklyCard, ClaimSettled, LeaveTheCards,
     ExpectTheClaimPaidOnce, true, true},
    // The duel lobby's configuration, the player's duel profile and points, as the main menu opens it.
    {"static/zqe_pvp_730.txt", "duel lobby", OwnTheMakoForDuels, OpenTheDuelLobby, LobbyOpenedOrRefused,
     BackOutOfTheDuels},
    {"register", "duel lobby", OwnTheMakoForDuels, OpenTheDuelLobby, LobbyOpenedOrRefused, BackOutOfTheDuels, nullptr,
     false, true},
    {"pvppoint", "duel lobby", OwnTheMakoForDuels, OpenTheDuelLobby, LobbyOpenedOrRefused, BackOutOfTheDuels},
    {"matchlist", "duel records", InTheDuelLobby, OpenTheDuelRecords, RecordsShownOrRefused, BackOutOfTheDuels},
    // A run's score for the competition.
    {"ZQX/Submit", "competition run", ReadyForTheCompetition, PlayAScoredReefRun, AtTheResults, [](Game&) {},
     ExpectTheScorePosted, false, true},
    // Each step of the duel search.
    {"queue", "duel search", ReadyForADuel,
     [](Game&) {
         MenuManager::Instance()->OpenPVPProcess(false,
                                                 QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
     },
     [] { return DuelMessageShows("QRV_PVP_MATCH_FAIL_M"); }, BackToTheDuelLobby},
    {"queueinfo", "duel search", ReadyForADuel,
     [](Game&) {
         MenuManager::Instance()->OpenPVPProcess(false,
                                                 QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
     },
     [] { return DuelMessageShows("QRV_PVP_MATCH_FAIL_M"); }, BackToTheDuelLobby},
    {"matchinfo", "duel search", ReadyForADuel,
     [](Game&) {
         MenuManager::Instance()->OpenPVPProcess(false,
                                                 QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
     },
     [] { return DuelMessageShows("QRV_PVP_MATCH_FAIL_M"); }, BackToTheDuelLobby},
    // A duel's score, and the match as it stands after it.
    {"scorev2", "duel upload", PlayedADuel, UploadTheDuelScore, DuelScoreUploadedOrRefused, AnswerTheUploadsFailure,
     ExpectTheDuelPaid},
    // The claim of a duel won, and the points that it brings.
    {"pvppoint", "duel result", WonADuel, [](Game&) { MenuManager::Instance()->OpenPVPResult(CurrentMatch()); },
     DuelClaimFailedOrPaid, [](Game&) {}, ClaimTheDuelAgain},
    {"withdraw", "duel result", WonADuel, [](Game&) { MenuManager::Instance()->OpenPVPResult(CurrentMatch()); },
     [] { return PopupShows("QRV_PVP_CLAIM_FAIL"); }, BackToTheDuelLobby,
     [](Game& game) {
         MenuManager::Instance()->OpenPVPResult(CurrentMatch());
         game.WaitUntil("the claim", [] { return !QRV::PVPUIManager::Instance()->isPendingMatch(*CurrentMatch()); });
         UiInput::Press(Key::Escape);
         game.WaitUntil("the duel lobby", [] { return InDuelLobby() && NoSpinner(); });
     }},
};

/// What the last session left in the wallet, for the start after it.
std::filesystem::path CoinsFile() { return TestFolder() / "coins-left"; }

void MeetFailing(const Moment& row, Failure failure) {
    Game game;
    AllowError("[External]");  // the failures' own complaints
    row.arrive(game);
    const int coins = Wallet().Currency;
    const int gems = Wallet().PremiumCurrency;
    const int asked = Servers::CountOf(row.request);
    Servers::Fail(row.request, failure);
    row.meet(game);
    // Frames keep coming, and the failure ends within the longest wait.
    EXPECT_TRUE(
        RunUntil([&row, asked] { return Servers::CountOf(row.request) > asked && row.ended(); }, kLongestWaitSeconds))
        << "neither the game nor a popup, or the moment never sent the request";
    if (!row.paid) {
        EXPECT_EQ(Wallet().Currency, coins) << "nothing taken, nothing paid";
        EXPECT_EQ(Wallet().PremiumCurrency, gems) << "nothing taken, nothing paid";
    }
    Login::SkipSeconds(static_cast<int>(kLongestWaitSeconds));  // so that a stall times out behind the popup
    // The outage ends while its popup is up: what closing it sends, and the next try, are answered.
    Servers::Recover();
    row.leave(game);
    if (row.again) row.again(game);
    if (InDuelLobby()) {
        RunSeconds(1);
        UiInput::Press(Key::Escape);
        game.WaitUntil("the main menu", OnMainMenu);
    }
    game.GoToMainMenu();
    ASSERT_TRUE(OnMainMenu()) << "the game goes on";
    game.BringOffer("BtnCard");
    std::ofstream(CoinsFile()) << Wallet().Currency;
    Rozu::SaveGame();
    RunSeconds(0.5);
}

class FailingMoment : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(FailingMoment, EndsInTheGameOrAPopupThatClosesAndLeavesTheSaveWhole) {
    const Moment& row = kMoments[GetParam()];
    for (const Failure failure : EnumValues<Failure>()) {
        SCOPED_TRACE(EnumName(failure));
        if (row.fresh) std::filesystem::remove_all(Paths::Data());
        Game::Session([&] { MeetFailing(row, failure); });
    }
    int coins = -1;
    std::ifstream(CoinsFile()) >> coins;
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(Wallet().Currency, coins) << "the save loads whole";
}

INSTANTIATE_TEST_SUITE_P(Scenario, FailingMoment, testing::Range<int>(0, std::size(kMoments)), [](const auto& info) {
    const Moment& row = kMoments[info.param];
    return Text::Join("_", Text::SplitAny(std::string(row.moment) + " " + row.request, " /.")) + "_" +
           std::to_string(info.param);
});
