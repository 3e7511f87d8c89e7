/*
 * Covers shark packs that unlock a shark and grant one roll for gems, from the offer through
 * payment and reel to the claim. The saved record ties the steps together: a pack has no entry
 * before its roll, the drawn amount while that waits to be claimed, and 0 afterwards. The amount
 * is drawn ahead of the reel into a static, which the tests read or set before rolling. Other
 * scenarios kill the game between payment and roll, read the weekend popup's percentage, and fit
 * the offer into several window shapes.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/ScreenSpace.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"
#include "regional/shell/randomshark/NewRandomSharkManager.h"
#include "regional/shell/randomshark/NewRandomSharkPackGems.h"
#include "regional/shell/randomshark/NewRandomSharkUIView.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/store/QRVPopupRandomPack.h"
#include "regional/store/QRVRandomPack.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;
using standins::Payment;
namespace Payments = standins::Payments;

constexpr const char* kAlien = "com.morvane.gulpychinesesimplified.New201811024";
// The record and currentPackStr use the product with "new_" in front, while payments and oweRoll
// take the bare product; mixing the two looks up the wrong entry.
const std::string kAlienKey = std::string("new_") + kAlien;

int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }
SharkProgress& Progress(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark)->m_progress; }

Value Record() { return QRV::QRVTool::getUserDataDictionaryByKey(NewRandomSharkManager::NEW_RANDOMSHARK_PACK_KEY); }
// -1 keeps a pack without an entry apart from one whose gems are claimed, which is 0. The map test
// comes first because the saved value need not be a map yet.
int Recorded(const std::string& key) { return Record().IsMap() && Record().Contains(key) ? Record()[key].ToInt() : -1; }

// Includes inactive objects, because the button hides itself once there is nothing left to sell or
// claim and must still be found then.
Handle<QRV::QRVRandomPack> PackButton() { return FindComponent<QRV::QRVRandomPack>(Inactive::Include); }
Handle<NewRandomSharkPackGems> GemPopup() { return FindComponent<NewRandomSharkPackGems>(); }

// Call this before the purchase that logs the line.
void ExpectUnknownToAnalytics(const std::string& product) {
    ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: " + product);
}

// Waits for both the payment sheet and the progress popup to go, so that neither covers what the
// test looks at next.
void WaitForThePurchaseToEnd(Game& game) {
    game.WaitUntil("the purchase to end",
                   [] { return !standins::PaymentSheet::IsOpen() && !FindComponent<Popup_IAP_InProgress>(); });
}

/// Buys the alien's pack from the offer that the main menu's button opens.
void BuyTheAlien(Game& game, const Hands& hands, Payment payment) {
    game.BringOffer("BtnRandomPack");
    hands.Press("BtnRandomPack");
    game.WaitUntil("the offer", [] { return static_cast<bool>(FindComponent<NewRandomSharkUIView>()); });
    RunSeconds(1);
    game.Screenshot("random-shark-offer");
    // The outcome has to be set before the buy button is pressed.
    Payments::Next(payment);
    hands.Press("cell2/tcbuy_btn");
    // Only this kind of payment puts up a sheet that has to be answered by hand; the callers that
    // pass another kind go straight on.
    if (payment == Payment::Sheet) {
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        StoreCards::AnswerTheSheet(hands, Payment::Approve);
    }
}

/// Rolls the reel of the gem popup that is open, and waits for it to stop.
void Roll(Game& game, const Hands& hands) {
    hands.Press("BtnRoll");
    // The popup is looked up again at each poll and tested before its claim button is read. The
    // claim button's appearance marks the end of the reel.
    game.WaitUntil("the claim", [] { return GemPopup() && GemPopup()->claimGems->ActiveInHierarchy(); });
}

class RandomSharkPackPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    // Must stay declared before game: members are initialised in this order, and the game takes
    // its device from hands.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

// Runs each purchase test three times, by mouse, keyboard and gamepad, and names the runs after
// the device.
INSTANTIATE_TEST_SUITE_P(Scenario, RandomSharkPackPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(RandomSharkPackPurchase, TheAlienBoughtIsUnlockedAndItsReelStopsOnTheGemsThatAreThenClaimed) {
    AllowTheDrawnGems();
    game.GoToMainMenu();
    ASSERT_TRUE(Progress(SharkType::alien).playLocked);
    ExpectUnknownToAnalytics(kAlien);
    BuyTheAlien(game, hands, Payment::Sheet);
    WaitForThePurchaseToEnd(game);
    game.WaitUntil("the gem popup", [] { return static_cast<bool>(GemPopup()); });
    EXPECT_FALSE(Progress(SharkType::alien).playLocked);
    RunSeconds(0.5);
    game.Screenshot("random-gems-reel");

    // Read before the roll, since the reel only shows an amount that has already been drawn; the
    // record and the label are then held against it.
    const int drawn = QRV::QRVRandomPack::getRandomGems();
    ASSERT_GT(drawn, 0);
    Roll(game, hands);
    game.Screenshot("random-gems-claim");
    // The amount is saved as soon as the roll is done, before the claim, so that it is not lost if
    // the player stops here.
    EXPECT_EQ(Recorded(kAlienKey), drawn);
    EXPECT_NE(GemPopup()->gemsAmount->GetText().find(std::to_string(drawn)), std::string::npos);

    const int gems = Gems();
    hands.Press("BtnClaim");
    RunSeconds(2);
    EXPECT_FALSE(GemPopup());
    EXPECT_EQ(Gems(), gems + drawn);
    // A claimed pack keeps its entry with the value 0 instead of losing it, which is what stops it
    // from being offered again.
    EXPECT_EQ(Recorded(kAlienKey), 0);
    EXPECT_FALSE(PackButton()->isClaimGemsShow);  // the other three are still for sale
}

TEST(RandomSharkPackScenario, TheReelStopsOnTheSecondPassAtTheDrawnAmount) {
    AllowTheDrawnGems();
    Game game;
    game.GoToMainMenu();
    // Sets by hand what a purchase would leave behind, so that the reel can be tested with a
    // chosen amount.
    NewRandomSharkManager::Instance()->currentPackStr = kAlienKey;
    NewRandomSharkManager::Instance()->isClaimGemsShow = false;
    QRV::QRVRandomPack::_randomGems = 600;  // the second largest of the five
    PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkRandomGames);
    RunSeconds(0.5);
    const Handle<NewRandomSharkPackGems> popup = GemPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->allGemsItems, (std::vector<int32_t>{1288, 600, 300, 120, 60}));
    // Two passes of the five amounts and two more cells make 12, so there are still cells below
    // the one on which the reel stops.
    EXPECT_EQ(popup->gachaGemsRoot->ChildCount(), 2 * 5 + 2);
    game.Tap("BtnRoll");
    // 600 has index 1 and one whole pass of five comes before it, so the reel travels six cells of
    // 240 units, to -1440.
    EXPECT_EQ(popup->gachaGemsRootY, -240 * (1 + 5));
    // The 1440 units take 1.2 s, and with the added half second the wait is 1.7 s in all.
    RunSeconds(6 * 240.0 / 1200 + 0.5);  // at 1200 units a second, and then a fifth of a second
    EXPECT_EQ(popup->gachaGemsRoot->LocalPosition().y, -240.0f * 6);
    EXPECT_EQ(Recorded(kAlienKey), 600);

    // A second roll for the same pack keeps the first amount.
    QRV::QRVRandomPack::_randomGems = 60;
    // The expected error is the refusal to write over an entry that exists. Saving is called
    // directly here, and 60 must not replace the 600.
    ExpectError("存在了 ?? " + kAlienKey);
    popup->saveTheGachaGems();
    EXPECT_EQ(Recorded(kAlienKey), 600);
}

TEST(RandomSharkPackScenario, APaidRollAlwaysLandsOnGemsToClaim) {
    // A roll that is owed must end on an amount from the reel, even if nothing has been drawn or
    // if the pack's entry already says claimed.
    AllowTheDrawnGems();
    struct Case {
        const char* what;
        int32_t drawnBefore;  // 0: nothing drawn yet
        bool claimedBefore;
    };
    for (const auto [what, drawnBefore, claimedBefore] :
         {Case{"the offer's page opened without the menu's promotion", 0, false},
          Case{"the same pack's gems claimed in an earlier purchase", 600, true}}) {
        SCOPED_TRACE(what);
        Game::Session([&] {
            Game game;
            game.GoToMainMenu();
            // Written in both cases: the empty map also clears what an earlier session may have
            // saved.
            Value record = Value::NewMap();
            // The 0 of the earlier claim must not block the new roll or be taken for its result.
            if (claimedBefore) record.Set(kAlienKey, 0);
            QRV::QRVTool::setUserDataDictionaryByKey(NewRandomSharkManager::NEW_RANDOMSHARK_PACK_KEY, record);
            NewRandomSharkManager& packs = *NewRandomSharkManager::Instance();
            // Records the debt as a payment would; it is what tells this roll from a repeated one.
            packs.oweRoll(kAlien);
            packs.currentPackStr = kAlienKey;
            packs.isClaimGemsShow = false;
            QRV::QRVRandomPack::_randomGems = drawnBefore;
            PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkRandomGames);
            RunSeconds(0.5);
            const Handle<NewRandomSharkPackGems> popup = GemPopup();
            ASSERT_TRUE(popup);
            game.Tap("BtnRoll");
            game.WaitUntil("the claim", [&] { return popup->claimGems->ActiveSelf(); });
            const int drawn = Recorded(kAlienKey);
            // With nothing drawn before, whichever amount of the reel comes up is right; with 600
            // drawn before, the next check demands exactly that.
            EXPECT_NE(std::ranges::find(popup->allGemsItems, drawn), popup->allGemsItems.end()) << drawn;
            if (drawnBefore) EXPECT_EQ(drawn, drawnBefore);
            // The debt is settled by the roll and not by the claim, so it must be gone before the
            // claim button is tapped.
            EXPECT_TRUE(packs.firstOwedRoll().empty());
            const int gems = Gems();
            game.Tap("BtnClaim");
            RunSeconds(2);
            EXPECT_EQ(Gems(), gems + drawn);
            EXPECT_FALSE(GemPopup());
        });
    }
}

TEST(RandomSharkPackScenario, TheButtonClaimsTheFirstUnclaimedAmountAndGoesOnceEveryPackIsOwned) {
    Game game;
    game.GoToMainMenu();
    const Handle<QRV::QRVRandomPack> button = PackButton();
    ASSERT_TRUE(button && button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->isClaimGemsShow);

    const Value record = Value::NewMap();
    // The first pack is at 0 and so already claimed; the button has to pass over it and settle on
    // the alien's 150.
    record.Set("new_" + std::string(NewRandomSharkCell::giftPackList[0]), 0);
    record.Set(kAlienKey, 150);
    QRV::QRVTool::setUserDataDictionaryByKey(NewRandomSharkManager::NEW_RANDOMSHARK_PACK_KEY, record);
    // The button notices the changed record by itself within these frames; nothing tells it to
    // refresh.
    RunFrames(2);
    EXPECT_TRUE(button->isClaimGemsShow);
    EXPECT_EQ(NewRandomSharkManager::Instance()->currentPackStr, kAlienKey);
    ASSERT_TRUE(QRV::QRVRandomPack::currentDateBlock);
    EXPECT_EQ(QRV::QRVRandomPack::currentDateBlock->StartDateTime(), DateTime::Today());
    EXPECT_EQ(QRV::QRVRandomPack::currentDateBlock->EndDateTime(), DateTime::Today().AddDays(3));
    game.Screenshot("random-pack-claim-button");

    record.Set(kAlienKey, 0);
    QRV::QRVTool::setUserDataDictionaryByKey(NewRandomSharkManager::NEW_RANDOMSHARK_PACK_KEY, record);
    // With nothing left to claim and the listed sharks all unlocked, the button has no purpose and
    // must hide.
    for (const SharkType shark : NewRandomSharkCell::sharkTypeList) Progress(shark).playLocked = false;
    RunFrames(2);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

/// The alien is bought as `payment` says and the game is killed before the reel; the next start offers its roll, once.
void ExpectItsRollAtTheNextStart(Payment payment) {
    Game::Session([payment] {
        Game game;
        game.GoToMainMenu();
        // Only the approved payment is delivered in this session; the unanswered one is delivered
        // at the next start, so no error line is awaited here.
        if (payment == Payment::Approve) ExpectUnknownToAnalytics(kAlien);
        BuyTheAlien(game, Hands(Mouse), payment);
        RunSeconds(3);
        // Killed after payment and before the roll, so what the next session offers can come only
        // from what has been saved by now.
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        RunSeconds(1);
        // By the second start the shark is unlocked for both kinds of payment, and the button
        // offers the owed roll instead of the sale.
        EXPECT_FALSE(Progress(SharkType::alien).playLocked);
        ASSERT_TRUE(PackButton()->isClaimGemsShow);
        game.TapOffer("BtnRandomPack");
        game.WaitUntil("the reel", [] { return GemPopup() && GemPopup()->gachaGems->ActiveInHierarchy(); });
        const int drawn = QRV::QRVRandomPack::getRandomGems();
        Roll(game, Hands(Mouse));
        const int gems = Gems();
        game.Tap("BtnClaim");
        RunSeconds(2);
        EXPECT_EQ(Gems(), gems + drawn);
        EXPECT_FALSE(PackButton()->isClaimGemsShow);
    });
    // A third start shows that the claim was saved as well, and that the roll does not come back.
    Game game;
    game.GoToMainMenu();
    RunSeconds(1);
    EXPECT_FALSE(PackButton()->isClaimGemsShow);
}

TEST(RandomSharkPackScenario, APackPaidButKilledBeforeTheReelOffersItsRollOnceAtTheNextStart) {
    AllowTheDrawnGems();
    ExpectItsRollAtTheNextStart(Payment::Approve);
}

TEST(RandomSharkPackScenario, APackDeliveredOnlyAtTheNextStartOffersItsRollOnce) {
    AllowTheDrawnGems();
    ExpectItsRollAtTheNextStart(Payment::PaidUnanswered);
}

TEST(RandomSharkPackScenario, TheWeekendPopupReadsItsGemsAsAPercentOrAsUnknown) {
    Game game;
    game.GoToMainMenu();
    const DateTime today = DateTime::Today();
    // The popup finds its pack and gems under keys built from the block's start date, so the block
    // is set first and its date reused for the keys.
    QRV::QRVRandomPack::currentDateBlock = QRV::QRVDateBlock(today, today.AddDays(3));
    const std::string dateKey = QRV::QRVRandomPack::currentDateBlock->startString();
    QRV::QRVTool::setUserDataByKey("qrv.randomPack." + dateKey + ".pid", Value(std::string(kAlien)));
    const Handle<GameObject> view =
        QRV::ZQEAPI::showOnPopup("prefabs/QRVPopupRandomPack", "HP_BUTTON_RANDOM", nullptr, true);
    const Handle<QRV::QRVPopupRandomPack> popup = view->GetComponent<QRV::QRVPopupRandomPack>();
    struct Case {
        int gems;
        std::string percent;
    };
    for (const auto& [gems, percent] : {Case{125, "50%"}, {1, "0%"}, {0, "??"}}) {
        SCOPED_TRACE(gems);
        QRV::QRVTool::setUserDataByKey("qrv.randomPack." + dateKey + ".gems", Value(gems));
        AllowError(dateKey);  // the popup writes the block's date into the log as it finds its pack
        // The same popup is filled again for each case, so what the case before it showed must be
        // replaced.
        popup->showPackContent(PackButton());
        EXPECT_EQ(popup->donatePercent->GetText(), percent);
        EXPECT_EQ(popup->gachaGems->ActiveSelf(), gems == 0);
    }
    game.Screenshot("weekend-random-pack");
}

namespace {

// The offer's title ribbon stands above its frame, and its close button at the corner: both stay in the window, however
// low or narrow.
TEST(RandomSharkPackScenario, TheOffersTitleAndCloseButtonStayInTheWindowAtEveryShape) {
    Game game;
    game.GoToMainMenu();
    game.TapOffer("BtnRandomPack");
    game.WaitUntil("the offer", [] { return static_cast<bool>(FindComponent<NewRandomSharkUIView>()); });
    for (const auto [width, height] :
         {std::pair{1280, 720}, {1920, 1080}, {2560, 1080}, {900, 700}, {640, 480}, {500, 700}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        engine::Screen::Resize(width, height);
        // The layout needs time to follow the new size before the rectangles are measured.
        RunSeconds(0.5);
        const Rect window(0, 0, static_cast<float>(width), static_cast<float>(height));
        for (const char* part : {"Frame/Slogan", "Frame/tcclose_btn"}) {
            const Rect rect = engine::ScreenRectOf(*UiInput::Find(part));
            // One unit of slack on each side allows for rounding.
            EXPECT_GE(rect.YMin(), window.YMin() - 1) << part;
            EXPECT_LE(rect.YMax(), window.YMax() + 1) << part;
            EXPECT_GE(rect.XMin(), window.XMin() - 1) << part;
            EXPECT_LE(rect.XMax(), window.XMax() + 1) << part;
        }
        game.Screenshot(Concat("random-shark-offer-", width, "x", height));
    }
}

}  // namespace
