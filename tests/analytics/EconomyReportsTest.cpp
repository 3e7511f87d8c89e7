/*
 * Checks what purchases and currency changes send to the analytics senders and how they move the
 * running totals. The ledger writes one line for each report it overrides, and Take empties it
 * between steps. BuyNumber, m_TotalCoinsSpent and m_GemsCollectedTotal are shared totals that the
 * tests expect to start at zero. The balances come from the sharks object of the catalogue
 * fixture.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/core/Format.h"
#include "offers/discounts/SharkDiscount.h"
#include "support/Catalogue.h"

using namespace TarvoAnalytics;

namespace {

using Word = std::string_view;

/// Writes down the economy reports that reach it.
struct Ledger : TarvoAnalyticsEventSender {
    void ReportBoughtSharkWithCoins(Word shark, int coins, Word flag, int percent, Word eventId) override {
        lines.push_back(Concat("shark ", shark, " ", coins, " ", flag, " ", percent, " ", eventId));
    }
    void ReportBoughtAttribute(Word shark, Word attribute, int level, int coins, Word flag) override {
        lines.push_back(Concat("attribute ", shark, " ", attribute, " ", level, " ", coins, " ", flag));
    }
    // The two unnamed texts are left out of the line, so these tests say nothing about them.
    void ReportBoughtItemWithCoins(Word type, Word name, int coins, Word, Word) override {
        lines.push_back(Concat("item ", type, " ", name, " ", coins));
    }
    void ReportVirtualGoodEarned(int amount, Word item, Word source, Word type, int balance, Word, Word) override {
        lines.push_back(Concat("good ", amount, " ", item, " ", source, " ", type, " ", balance));
    }
    void ReportBoughtItemByName(Word name, Word, Word) override { lines.push_back(Concat("byName ", name)); }
    void ReportCurrencyCollected(Word currency, int amount, int balance, Word source) override {
        lines.push_back(Concat("collected ", currency, " ", amount, " ", balance, " ", source));
    }
    void ReportCurrencyCollectedWithStrSource(Word source, Word currency, int amount, int coins, int gems) override {
        lines.push_back(Concat("text ", source, " ", currency, " ", amount, " ", coins, " ", gems));
    }
    void ReportCurrenciesSinkWithStrSource(Word sink, Word currency, int amount) override {
        lines.push_back(Concat("sink ", sink, " ", currency, " ", amount));
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class Economy : public CatalogueTest {
protected:
    Economy() { m_analyticsSenders.push_back(ledger); }

    Ref<Ledger> ledger = New<Ledger>();
    using Lines = std::vector<std::string>;
};

}  // namespace

// One purchase sends two reports, the shark bought and the same shark as a virtual good, which
// spell its name differently: Mako and mako. A discount of 0.29 is reported as 29 with the event
// unknown; without one the values are 0 and none. The coins add up to 500 + 700 = 1200.
TEST_F(Economy, SharkPurchasesNameTheirDiscount) {
    const Ref<SharkDiscount> sale = New<SharkDiscount>();
    sale->coinsDiscount = 0.29f;
    ReportBoughtSharkWithCoinsTarvo(SharkType::mako, 500, sale.Get(), "shop");
    ReportBoughtSharkWithCoinsTarvo(SharkType::mako, 700, nullptr, "shop");
    EXPECT_EQ(ledger->Take(), (Lines{"shark Mako 500 False 29 unknown", "good 500 mako Coins Shark 1",
                                     "shark Mako 700 False 0 none", "good 700 mako Coins Shark 1"}));
    EXPECT_EQ(BuyNumber, 2);
    EXPECT_EQ(m_TotalCoinsSpent, 1200);
}

// An upgrade at price 0 still sends its line but leaves BuyNumber alone, so after the second one
// the count is 1 and the coins spent are 120.
TEST_F(Economy, AnUpgradeForNothingIsReportedButNotCounted) {
    ReportBoughtAttributeTarvo(SharkType::reef, "Bite", 2, 0);
    EXPECT_EQ(BuyNumber, 0);
    ReportBoughtAttributeTarvo(SharkType::reef, "Bite", 3, 120);
    EXPECT_EQ(ledger->Take(), (Lines{"attribute Reef Bite 2 0 False", "attribute Reef Bite 3 120 False"}));
    EXPECT_EQ(BuyNumber, 1);
    EXPECT_EQ(m_TotalCoinsSpent, 120);
}

TEST_F(Economy, AnItemBoughtWithCoinsIsAlsoAVirtualGood) {
    ReportBoughtItemWithCoins("Accessory", "Top Hat", 40, false, true, "shop");
    // A report by name alone changes the name to lower case with an underscore, whereas the
    // purchase above keeps "Top Hat" as it is.
    ReportBoughtItemByName("Flak Jacket");
    EXPECT_EQ(ledger->Take(),
              (Lines{"item Accessory Top Hat 40", "good 40 Top Hat Coins Accessory 1", "byName flak_jacket"}));
}

TEST_F(Economy, CurrencyWithATextSourceCarriesTheBalances) {
    sharks->Currency = 10;
    sharks->PremiumCurrency = 3;
    // Amounts of 0 send nothing and leave the gem total alone, whichever of the two calls is used.
    ReportCoinsCollected(0, CURRENCY_SOURCES::Mission);
    ReportGemsCollectedWithStrSource(0, "Points_normal");
    EXPECT_TRUE(ledger->Take().empty());
    EXPECT_EQ(m_GemsCollectedTotal, 0);

    // The balances are read as they stand: reporting 25 gems does not add them, so the line still
    // shows 10 coins and 3 gems.
    ReportGemsCollectedWithStrSource(25, "Points_normal");
    // The last argument becomes the first word of the line, and the amount keeps its minus sign.
    // The gem total stays at 25.
    ReportSinkWithStrSource(-40, "head1", "SharkHead");
    EXPECT_EQ(ledger->Take(), (Lines{"text Points_normal Gems 25 10 3", "sink SharkHead head1 -40"}));
    EXPECT_EQ(m_GemsCollectedTotal, 25);
}
