/*
 * Tests discovery packs in three situations: with no packs listed, with remote settings for two
 * packs, and with a purchase whose product is not registered. The packs are built by hand and put
 * straight into the shared manager, because the edition lists none. Settings are matched to a pack
 * by its name, while shop lookups go by the item it features.
 */
#include "shop/iap/DiscoveryPackLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"

namespace {

using Tarvo::IAP::DiscoveryPackLocalStoreProduct;

// The featured item is also among the three rewards.
Ref<DiscoveryPack> StarterPack() {
    const auto product = New<DiscoveryPackLocalStoreProduct>();
    product->m_analyticsName = "starter";
    product->m_productIdentifier = "com.tarvo.Gulpy.starter";
    product->m_shopItemUsed = "Straw Hat";
    product->m_rewards = {{"Straw Hat"}, {"Sunglasses"}, {"Flower Lei"}};
    return New<DiscoveryPack>("starter", "Straw Hat", product);
}

class DiscoveryPacks : public CatalogueTest {
protected:
    DiscoveryPackManager& packs = *DiscoveryPackManager::Instance();
};

TEST_F(DiscoveryPacks, WithoutPacksNothingIsOffered) {
    EXPECT_TRUE(packs.mDiscoveryPacks.empty()) << "this edition lists none";
    EXPECT_FALSE(packs.IsShopItemAvailable("Straw Hat"));
    EXPECT_FALSE(packs.FindPack("Straw Hat"));
    EXPECT_FALSE(packs.TryDislayInterstitial(true, nullptr));
    EXPECT_FALSE(packs.TryDislayInterstitial(false, nullptr));
}

TEST_F(DiscoveryPacks, ReadTheMisspeltSectionOnlyWithoutTheRightOne) {
    // The second pack borrows a starter product, since this test depends on the names and not on
    // what is sold.
    packs.mDiscoveryPacks = {StarterPack(), New<DiscoveryPack>("second", "Sunglasses", StarterPack()->mIAP)};
    // The starter has just the misspelt section, so that one is read and 60 minutes become 3600
    // seconds. The second has both: the correct one wins as a whole, giving 300 seconds, and the
    // Enabled flag in the misspelt one is ignored.
    RemoteValues(R"({"Discovery": {"starter": {"Enabled": true, "Instertitial": {"Enabled": true, "Frequency": 60}},
                                   "second": {"Interstitial": {"Frequency": 5}, "Instertitial": {"Enabled": true}}}})");
    packs.LoadRemoteConfiguration(RemoteConfigManager::Instance());
    const Ref<DiscoveryPack> starter = packs.FindPackName("starter"), second = packs.FindPackName("second");
    EXPECT_TRUE(starter->mEnabled);
    EXPECT_TRUE(starter->mInterstitialEnabled);
    EXPECT_EQ(starter->mInterstitialFrequency, 3600);
    EXPECT_FALSE(second->mInterstitialEnabled);
    EXPECT_EQ(second->mInterstitialFrequency, 300);
    EXPECT_TRUE(DiscoveryPackManager::mIsRemotelyEnabled);
}

TEST_F(DiscoveryPacks, AnUnregisteredPurchaseKeepsARecordAndGivesNothing) {
    // The product was not added to the store, so looking it up by id while finalising fails and
    // logs this.
    ExpectError("Cannot find StoreProductID: 'com.tarvo.Gulpy.starter");
    const auto transaction = New<Tarvo::IAP::IAPTransaction>("com.tarvo.Gulpy.starter", "order-1", "token");
    const auto record = StarterPack()->mIAP->Finalise(transaction);
    EXPECT_EQ(record->Type, Tarvo::IAP::ReconcilableIAP::EType::DiscoveryPackReconcilableData);
    // The list of items exists but is empty, which differs from a record without a list. The
    // record itself is still returned, so the purchase leaves a trace.
    ASSERT_TRUE(record->Items);
    EXPECT_TRUE(record->Items->empty());
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Sunglasses"), 0);
}

}  // namespace
