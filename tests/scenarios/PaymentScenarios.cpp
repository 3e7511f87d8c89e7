#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/platform/Files.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

using standins::Payment;
namespace Payments = standins::Payments;

constexpr int kGemsBefore = 100;
constexpr int kGemsOfThePack = 320;  // the 30-yuan pack

int& Gems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }

/// A player with a known balance, saved, who buys the 30-yuan gems; the payment ends as `payment` says.
void BuyGems(Game& game, Payment payment) {
    game.GoToMainMenu();
    Gems() = kGemsBefore;
    Rozu::SaveGame();
    RunSeconds(1);
    Payments::Next(payment);
    BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems30"),
                                       nullptr);
    RunSeconds(4);
}

/// The next start of a returning player, who presses 开始游戏.
void ComeBack(int expectedGems) {
    Game::Session([expectedGems] {
        Game game;
        game.GoToMainMenu();
        RunSeconds(3);
        EXPECT_EQ(Gems(), expectedGems);
        for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "complete") << order.id;
        RunSeconds(1);
    });
}

}  // namespace

TEST(PaymentScenario, AnOrderPaidBeforeItsAnswerIsGrantedOnceAtTheNextStart) {
    Game::Session([] {
        Game game;
        BuyGems(game, Payment::PaidUnanswered);
        EXPECT_EQ(Gems(), kGemsBefore);
        Game::Kill();
    });
    ComeBack(kGemsBefore + kGemsOfThePack);
    ComeBack(kGemsBefore + kGemsOfThePack);
}

TEST(PaymentScenario, AGrantWhoseSaveWasNeverWrittenIsGrantedOnceAtTheNextStart) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        Gems() = kGemsBefore;
        Rozu::SaveGame();
        RunSeconds(1);
        // From now on the save is never written, as when the game dies before it is.
        Files::InjectFailures([](Files::Step step, const Files::Path& path) {
            return step == Files::Step::Write && path.extension() == ".sav";
        });
        Payments::Next(Payment::Approve);
        BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems30"),
                                           nullptr);
        RunSeconds(4);
        EXPECT_EQ(Gems(), kGemsBefore + kGemsOfThePack);
        EXPECT_EQ(Payments::Orders().at(0).state, "paid");  // a failed write leaves the order open
        Game::Kill();
    });
    ComeBack(kGemsBefore + kGemsOfThePack);
    ComeBack(kGemsBefore + kGemsOfThePack);
}

TEST(PaymentScenario, AnOrderSavedButNeverReportedIsNotGrantedAgain) {
    Game::Session([] {
        Game game;
        Payments::LoseReports();  // the game dies between its save and its report
        BuyGems(game, Payment::Approve);
        EXPECT_EQ(Gems(), kGemsBefore + kGemsOfThePack);
        EXPECT_EQ(Payments::Orders().at(0).state, "paid");
        Game::Kill();
    });
    ComeBack(kGemsBefore + kGemsOfThePack);
    ComeBack(kGemsBefore + kGemsOfThePack);
}

TEST(PaymentScenario, AnOrderAnsweredTwiceIsGrantedOnce) {
    Game game;
    BuyGems(game, Payment::AnswerTwice);
    EXPECT_EQ(Gems(), kGemsBefore + kGemsOfThePack);
    EXPECT_EQ(Payments::Orders().at(0).state, "complete");
}
