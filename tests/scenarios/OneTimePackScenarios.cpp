/*
 * Sells the one-time packs through their popups and checks what is granted, when a pack leaves the
 * shop, how popups follow one another after a run and how they are scaled and drawn. A table ties
 * each pack's button to its product, its coins and the checks for open and bought. BuyThrough uses
 * such a row to open the popup, set the payment's outcome and press buy, then hands over to
 * WaitForThePurchaseToEnd. The purchase on the payment sheet is played with mouse, keyboard and
 * gamepad in turn.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/FitInParent.h"
#include "engine/ui/text/TextLayout.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/onetimepacks/FirstchargeUIView.h"
#include "regional/store/SettingConfigManager.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;
using standins::Payment;
namespace Payments = standins::Payments;

int Coins() { return SharkStats::OfRoot()->Currency; }

FirstchargeUIManager& Packs() { return *FirstchargeUIManager::Instance(); }

// The scenarios call this once the main menu is up and then give the overlay half a second before
// they look for buttons.
void SwitchEveryPackOn() {
    SettingConfigManager& switches = *SettingConfigManager::Instance();
    switches.firstchargeAndroid = switches.newFirstchargeAndroid = switches.assistanceGiftAndroid = true;
    switches.dragonFishGiftAndroid = switches.piratePackageAndroid = true;
}

/// A one-time pack: the overlay's button, the popup that it opens and whether the pack counts as bought.
struct OneTimePack {
    const char* button;
    const char* product;
    // What one purchase adds to the player's coins, not a price.
    int coins;
    // Plain function pointers, so a row can hold an instance of IsOpen or a lambda without
    // captures. Both checks read the game's current state when called, never a value kept from
    // when the table was built.
    bool (*isOpen)();
    bool (*bought)();
};

template <class View>
bool IsOpen() {
    return static_cast<bool>(FindComponent<View>());
}

// Kept apart from the table because several scenarios need this pack alone; the table holds a copy
// as its second row.
const OneTimePack kNewFirstcharge{"BtnFirstCharge", "com.morvane.gulpychinesesimplified.newfirstcharge", 8000,
                                  &IsOpen<NewFirstchargeUIView>, [] { return Packs().firstchargeResult; }};

// The order matters: the pirate pack's scenario takes its row by index 4.
const OneTimePack kOneTimePacks[] = {
    {"BtnDoubleEleven", "com.morvane.gulpychinesesimplified.firstcharge", 11111, &IsOpen<FirstchargeUIView>,
     [] { return Packs().elevenFirstchargeResult; }},
    kNewFirstcharge,
    {"BtnAssistanceGift", "com.morvane.gulpychinesesimplified.assistancegift", 30000, &IsOpen<AssistanceGiftUIView>,
     [] { return Packs().assistancePackageResult; }},
    {"BtnDragonFish", "com.morvane.gulpychinesesimplified.longyugift", 15000, &IsOpen<ItemGiftUIView>,
     [] { return Packs().dragonFishPackageResult(); }},
    {"BtnPiratePack", "com.morvane.gulpychinesesimplified.sabset", 5000, &IsOpen<PirateUIView>,
     [] { return Packs().getNewBuyPackageState("SABSET"); }},
};

// Announces an error that a successful purchase of the pack is expected to log, so callers place
// it before the payment.
void ExpectUnknownToAnalytics(const OneTimePack& pack) {
    ExpectError(std::string("Unknown ILocalStoreProduct purchased, not reporting analytics events: ") + pack.product);
}

/// Closes what the store says of a payment that went wrong, but not the popup that sells the pack.
void WaitForThePurchaseToEnd() {
    // The wait has to outlast the time after which an unanswered payment may be closed; the 10
    // seconds on top leave room for closing it.
    constexpr double kPatience = Popup_IAP_InProgress::kUnansweredDuration + 10;  // a payment never answered
    ASSERT_TRUE(RunUntil(
        [] {
            const Handle<Popup_IAP_InProgress> answer = FindComponent<Popup_IAP_InProgress>();
            // The store's popup is closed when the sheet is gone and either the spinner has
            // stopped, which means an answer is in, or the countdown has passed the unanswered
            // limit. Until then it is left alone, since the payment may still be answered.
            if (answer && !standins::PaymentSheet::IsOpen() && !answer->IsPopupOver() &&
                (!answer->m_waitSpinner->ActiveSelf() || answer->m_countdownTime > answer->kUnansweredDuration)) {
                answer->Close(ECloseAction::PopupXButton);
            }
            // The popup was looked up before it was closed, so the pass that closes it still
            // returns false; a later pass must find it gone.
            return !standins::PaymentSheet::IsOpen() && !answer;
        },
        kPatience));
}

// A missing button counts as not working, so this also fails when the pack's popup has closed.
bool BuyButtonWorks() {
    const Handle<GameObject> buy = UiInput::Find("BuyButton");
    return buy && buy->GetComponent<Button>()->Enabled();
}

/// Opens the pack's popup from its button and pays for it, the payment ending as `payment` says.
void BuyThrough(Game& game, const OneTimePack& pack, Payment payment) {
    game.TapOffer(pack.button);
    game.WaitUntil("the pack's popup", pack.isOpen);
    RunSeconds(0.5);
    Payments::Next(payment);
    game.Tap("BuyButton");
    // Gives the store time to put up its popup. Without the pause the wait below could find
    // neither popup nor sheet and take the purchase for finished.
    RunSeconds(0.5);
    WaitForThePurchaseToEnd();
}

// The game is built from the hardware that the hands report, so hands must stay declared before
// game: members are initialised in the order of their declaration.
class OneTimePackPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

// Names each instance after its device, so a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Scenario, OneTimePackPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(OneTimePackPurchase, TheFirstChargePaidOnTheSheetClosesItsPopupAndItsButtonIsGoneForGood) {
    game.GoToMainMenu();
    // The balance is read before the payment, since the check below is for the gain and not for a
    // fixed total.
    const int coins = Coins();
    while (!UiInput::CanReach(kNewFirstcharge.button)) hands.Press("BtnMoreOffers");  // the offers' pages
    hands.Press(kNewFirstcharge.button);
    game.WaitUntil("the pack's popup", kNewFirstcharge.isOpen);
    RunSeconds(1);
    game.Screenshot("new-first-charge");
    ExpectUnknownToAnalytics(kNewFirstcharge);
    // Leaves the decision to the sheet, which is approved further down with the same device.
    Payments::Next(Payment::Sheet);
    hands.Press("BuyButton");
    game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
    StoreCards::AnswerTheSheet(hands, Payment::Approve);
    WaitForThePurchaseToEnd();
    RunSeconds(1.5);  // it closes a second after the payment

    EXPECT_FALSE(kNewFirstcharge.isOpen());
    EXPECT_TRUE(kNewFirstcharge.bought());
    EXPECT_EQ(Coins(), coins + kNewFirstcharge.coins);
    EXPECT_FALSE(UiInput::Find(kNewFirstcharge.button));
    game.AnswerPopups();
    RunSeconds(10);
    // Asked again after 10 seconds, because the overlay could bring the button back after first
    // removing it.
    EXPECT_FALSE(UiInput::Find(kNewFirstcharge.button));
}

TEST(OneTimePackScenario, EachPackIsSoldOnceAndItsButtonGoes) {
    AllowThePiratePacksPurchase();
    Game game;
    game.GoToMainMenu();
    SwitchEveryPackOn();
    RunSeconds(0.5);
    for (const OneTimePack& pack : kOneTimePacks) {
        SCOPED_TRACE(pack.button);
        // Read anew for each pack, because the coins add up over the loop: after the first pack's
        // 11111, the second must raise the balance by 8000 more.
        const int coins = Coins();
        ExpectUnknownToAnalytics(pack);
        BuyThrough(game, pack, Payment::Approve);
        EXPECT_TRUE(pack.bought());
        EXPECT_EQ(Coins(), coins + pack.coins);
        game.Screenshot(std::string("bought-") + pack.button);
        // What the purchase put on the screen is answered first; the pack's popup then has a
        // moment to close before it is looked for.
        game.AnswerPopups();
        RunSeconds(1.5);
        EXPECT_FALSE(pack.isOpen());
        EXPECT_FALSE(UiInput::Find(pack.button));
    }
}

// The rewards come one at a time, each dismissed before the next is awaited. Their sprites are
// collected and compared with the shop's pictures of the four items, so number, order and images
// must all match.
TEST(OneTimePackScenario, ThePiratePackShowsItsFirstFourItemsInTurnAfterItsPopupHasClosed) {
    AllowThePiratePacksPurchase();
    const OneTimePack& pirate = kOneTimePacks[4];
    Game game;
    game.GoToMainMenu();
    SwitchEveryPackOn();
    RunSeconds(0.5);
    ExpectUnknownToAnalytics(pirate);
    BuyThrough(game, pirate, Payment::Approve);
    EXPECT_FALSE(pirate.isOpen());  // at once, while the rewards go on
    std::vector<Ref<Sprite>> shown;
    // Allows five rounds where four rewards are expected, so that one too many is caught. The loop
    // ends early when none appears within 3 seconds.
    for (int reward = 0; reward < 5; ++reward) {
        if (!RunUntil([] { return static_cast<bool>(FindComponent<InterstitialRewards>()); }, 3)) break;
        shown.push_back(FindComponent<InterstitialRewards>()->m_rewardIcon->GetSprite());
        game.Screenshot("pirate-reward");
        // Dismisses the reward shown, which makes way for the next one.
        FindComponent<InterstitialRewards>()->OnTab_Screen();
        RunSeconds(0.5);
    }
    std::vector<Ref<Sprite>> items;
    for (const char* item : {"Pirate Hat", "Eye Patch", "Jolly Flag", "Lucky Anchor"}) {
        items.push_back(Atlas::GetShopItem(item));
    }
    EXPECT_EQ(shown, items);
    EXPECT_TRUE(pirate.bought());
}

// One game goes through a refusal, a cancellation and a payment that gets no answer. The coins are
// read once before the loop, so a grant from any of the three would show in the checks that follow
// it.
TEST(OneTimePackScenario, APaymentThatDoesNotGoThroughLeavesThePackForSale) {
    Game game;
    game.GoToMainMenu();
    const int coins = Coins();
    for (const Payment payment : {Payment::Decline, Payment::Cancel, Payment::NeverAnswer}) {
        SCOPED_TRACE(EnumName(payment));
        ExpectError("NewFirstchargeUIView 购买失败");
        BuyThrough(game, kNewFirstcharge, payment);
        // The pack's popup must outlive the failure with a working button, so that the player can
        // try again; it is closed by hand below for the next payment to open it afresh.
        EXPECT_TRUE(kNewFirstcharge.isOpen());
        EXPECT_TRUE(BuyButtonWorks());
        EXPECT_FALSE(kNewFirstcharge.bought());
        EXPECT_EQ(Coins(), coins);
        game.Tap("CloseButton");
        RunSeconds(0.5);
    }
    EXPECT_TRUE(UiInput::Find(kNewFirstcharge.button));
}

// The game is killed 3 seconds after the tap, with the payment made but its answer lost. The next
// launch presses nothing, so the pack has to be delivered by the start itself.
TEST(OneTimePackScenario, APackPaidWhenTheGameWasKilledIsDeliveredAtTheNextStartAndNotSoldAgain) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        game.TapOffer(kNewFirstcharge.button);
        game.WaitUntil("the pack's popup", kNewFirstcharge.isOpen);
        Payments::Next(Payment::PaidUnanswered);
        game.Tap("BuyButton");
        RunSeconds(3);
        Game::Kill();
    });
    Game game;
    game.GoToMainMenu();
    RunSeconds(3);
    EXPECT_TRUE(kNewFirstcharge.bought());
    EXPECT_FALSE(UiInput::Find(kNewFirstcharge.button));
}

TEST(OneTimePackScenario, AfterTheFirstRunOfALaunchTheUnboughtFirstChargePacksOpenInTurn) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    // Marks this pack as bought, which is why it is absent from the expected list.
    Packs().assistancePackageResult = true;
    std::vector<std::string> opened;
    // An open popup can be met in several passes, so the handles already noted are kept to list
    // each one once.
    std::vector<Handle<StelwinUIPopup>> seen;
    // Leaves the results as a player does, and closes each pack's popup that opens, noting it.
    const auto comeBackFromARun = [&] {
        game.StartRun();
        game.EndRun();
        // Looks every quarter of a second for 20 seconds, which makes 80 passes.
        for (double seconds = 0; seconds < 20; seconds += 0.25) {
            if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
                popup && !popup->IsPopupOver()) {
                if (popup->mPopupType == EPopupType::ResultsScreen) {
                    // The skip area is not there in every pass, so it is tapped only when found,
                    // before the button that leads on.
                    if (UiInput::Find("SkipArea")) UiInput::Tap("SkipArea");
                    UiInput::Tap("BtnNext");
                } else {
                    popup->Close(ECloseAction::PopupXButton);
                }
            }
            // Popups are noted before the one on top is closed below, or it could be gone before
            // its name was taken.
            for (const Handle<StelwinUIPopup>& regional : PopupManager::Instance()->StelwinOpenedPopups()) {
                if (!regional || std::ranges::count(seen, regional) > 0) continue;  // in the order they opened
                opened.push_back(regional->GetGameObject()->Name());
                seen.push_back(regional);
            }
            if (const Handle<StelwinUIPopup> regional = Game::OpenRegionalPopup()) {
                Game::CloseButtonOf(*regional)->Click();
            }
            RunSeconds(0.25);
        }
    };
    comeBackFromARun();
    // The second run goes through the same steps and must add nothing to the list.
    comeBackFromARun();
    // Only after the first run, and only what is unbought and switched on.
    EXPECT_EQ(opened, (std::vector<std::string>{"NewFirstcharge(Clone)", "ItemGift(Clone)"}));
}

TEST(OneTimePackScenario, TheFirstChargePacksOpenOneAtATimeThoughAnotherPopupClosesMeanwhile) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    // Counts the packs' popups among all that are open; empty handles in the list are passed over.
    const auto packsOpen = [] {
        return std::ranges::count_if(PopupManager::Instance()->StelwinOpenedPopups(),
                                     [](const auto& popup) { return popup && popup.template As<OneTimePackUIView>(); });
    };
    Packs().isInGameOut = true;  // as when a launch's first run has come back
    Packs().ejectUIFun();
    game.WaitUntil("the first pack", [] { return IsOpen<NewFirstchargeUIView>(); });
    // A promotion comes over it and is closed, which would start the queue's wait again.
    const Handle<StelwinUIPopup> promotion = PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkChouJiang);
    ASSERT_TRUE(promotion);
    RunSeconds(0.5);
    Game::CloseButtonOf(*promotion)->Click();
    // Leaves the queue a second in which it could wrongly open another pack on top of the first.
    RunSeconds(1);
    EXPECT_EQ(packsOpen(), 1);
    EXPECT_TRUE(IsOpen<NewFirstchargeUIView>());
    // Once it is closed, the next comes.
    Game::CloseButtonOf(*Game::OpenRegionalPopup())->Click();
    // The assistance pack is next here because nothing has marked it as bought, unlike in the
    // scenario before.
    game.WaitUntil("the next pack", [] { return IsOpen<AssistanceGiftUIView>(); });
    EXPECT_EQ(packsOpen(), 1);
}

// The popups that pop in scale their own object, which also fits the popup to the window. The pop-in counts frames: it
// grows 0.6, 0.76, 0.92, overshoots to 1.02 and settles at 1, and the popup is drawn at that times the fit, also in a
// window too small for the popup's own size.
TEST(OneTimePackScenario, EachPopInGrowsFrameByFrameAtTheScaleThatFitsTheWindow) {
    Game game;
    game.GoToMainMenu();
    // The scales after each of the next five frames; the starting 0.6 is checked apart, before a
    // frame has run. The final 1 stands twice to show that the growth has stopped.
    constexpr float kSteps[] = {0.76f, 0.92f, 1.02f, 1, 1};
    for (const auto [width, height] : {std::pair{1280, 720}, {640, 480}}) {
        Screen::Resize(width, height);
        RunSeconds(0.5);
        for (const EPopupType kind :
             {EPopupType::DoubleEleven, EPopupType::FirstRecharge, EPopupType::AssistancePackage,
              EPopupType::DragonFishPackage, EPopupType::ComPopupTip}) {
            SCOPED_TRACE(testing::Message() << EnumName(kind) << " at " << width << " x " << height);
            const Handle<StelwinUIPopup> popup = PopupManager::Instance()->StelwinOpenPopup(kind);
            const Handle<FitInParent> fit = popup->GetComponent<FitInParent>();
            ASSERT_TRUE(fit);
            const Handle<Transform> scaled = popup->GetTransform();
            EXPECT_NEAR(scaled->LocalScale().x, 0.6f, 1e-4f);
            for (const float step : kSteps) {
                // Exactly one frame for each step: the pop-in counts frames, so running more would
                // miss a value.
                RunFrames(1);
                EXPECT_NEAR(scaled->LocalScale().x, step, 1e-4f);
                // The scale drawn is the product of both: with a fit of 0.5, the step of 0.76 must
                // give 0.38.
                EXPECT_NEAR(scaled->ScaleInParent().x, step * fit->Scale(), 1e-4f);
            }
            // Makes sure that the smaller window really shrinks the popup, since a fit of 1 would
            // leave the product above untested.
            if (width == 640) EXPECT_LT(fit->Scale(), 1) << "the window is too small for the popup";
            popup->ClosePopup();
            RunSeconds(0.5);
        }
    }
}

// A pack's former price is struck through from its first character to its last, not across the empty room beside it,
// where the line ran on towards the button.
TEST(OneTimePackScenario, AFormerPriceIsStruckThroughAndNoFurther) {
    Game game;
    game.GoToMainMenu();
    for (const EPopupType kind : {EPopupType::DoubleEleven, EPopupType::FirstRecharge, EPopupType::AssistancePackage,
                                  EPopupType::DragonFishPackage}) {
        SCOPED_TRACE(EnumName(kind));
        const Handle<StelwinUIPopup> popup = PopupManager::Instance()->StelwinOpenPopup(kind);
        RunSeconds(0.5);
        const Handle<Transform> strike = popup->GetTransform()->FindDescendant("Strike");
        ASSERT_TRUE(strike);
        // The struck label is either the line's parent itself or a child of that parent named
        // "Text".
        Handle<Label> price = strike->Parent()->GetComponent<Label>();
        if (!price) price = strike->Parent()->Find("Text")->GetComponent<Label>();
        ASSERT_FALSE(price->GetText().empty());
        // The line and the text have transforms of their own, so their left and right edges are
        // both turned into world positions before they are compared.
        const auto across = [](const Transform& transform, float left, float right) {
            return std::pair{(transform.LocalToWorld() * Vector4(left, 0, 0, 1)).x,
                             (transform.LocalToWorld() * Vector4(right, 0, 0, 1)).x};
        };
        const Rect line = RectTransform::Require(*strike)->LocalRect();
        const auto [strikeLeft, strikeRight] = across(*strike, line.x, line.XMax());
        // Takes the box of the first line of shaped text, which is as wide as the characters,
        // instead of the label's own rectangle, which may be wider.
        const Rect text = price->Shaped().lines.front().box;
        const auto [textLeft, textRight] = across(*price->GetTransform(), text.x, text.XMax());
        // The tolerance follows the price's width: a text 200 wide lets each end of the line be
        // off by 20.
        const float slack = 0.1f * (textRight - textLeft);
        EXPECT_NEAR(strikeLeft, textLeft, slack) << price->GetText();
        EXPECT_NEAR(strikeRight, textRight, slack) << price->GetText();
        popup->ClosePopup();
        RunSeconds(0.5);
    }
}
