/*
 * Checks which power-ups are offered before a run and what choosing them does. A small catalogue
 * is provided as a settings file, the manager is started with a given remote configuration, and
 * GetPowerUpsForRun then picks transactions for the current shark: consumable candidates in order,
 * substitutes for slots left over, and the advertised ones last. Offers depend on shared state,
 * namely the number of runs done, the current shark and its equipment, so tests set these before
 * they ask.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "app/content/Content_ShopItems.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Random.h"
#include "engine/resources/Content.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"

namespace {

/// Stat boosts S1 and S2 share a stat, S3 has another; hats H1 and H2 share the hat slot, the board B the belly's;
/// A1 and A2 are two auras, the shield D another ability. Each transaction is named after its power-up.
constexpr std::string_view kOffers = R"(
type: Content_PowerUps
m_powerUpsDataStat:
  - {m_powerupKey: S1, m_active: true, m_stat: Gold, m_value: 10}
  - {m_powerupKey: S2, m_active: true, m_stat: Gold, m_value: 20}
  - {m_powerupKey: S3, m_active: true, m_stat: HealthDrain, m_value: 15}
  - {m_powerupKey: Off, m_active: false, m_stat: BoostSpeedBonus, m_value: 15}
m_powerUpsDataEquipment:
  - {m_powerupKey: H1, m_active: true, m_equipment: Laser Hat}
  - {m_powerupKey: H2, m_active: true, m_equipment: Crown}
  - {m_powerupKey: B, m_active: true, m_equipment: Skateboard}
m_powerUpsDataAbilities:
  - {m_powerupKey: A1, m_active: true, m_ability: Elemental Aura, m_activation: Gold Rush}
  - {m_powerupKey: A2, m_active: true, m_ability: Elemental Aura, m_activation: Gold Rush}
  - {m_powerupKey: D, m_active: true, m_ability: Shield, m_args: ["Shield:100"]}
m_powerUpsTransactions:
  - {m_transactionKey: S1, m_powerUpKey: S1, m_cost: 1}
  - {m_transactionKey: S2, m_powerUpKey: S2, m_cost: 1}
  - {m_transactionKey: S3, m_powerUpKey: S3, m_cost: 1}
  - {m_transactionKey: Off, m_powerUpKey: Off, m_cost: 1}
  - {m_transactionKey: H1, m_powerUpKey: H1, m_cost: 1}
  - {m_transactionKey: H2, m_powerUpKey: H2, m_cost: 1}
  - {m_transactionKey: B, m_powerUpKey: B, m_cost: 1}
  - {m_transactionKey: A1, m_powerUpKey: A1, m_cost: 1}
  - {m_transactionKey: A2, m_powerUpKey: A2, m_cost: 1}
  - {m_transactionKey: D, m_powerUpKey: D, m_transactionType: Ads, m_cost: 1}
  - {m_transactionKey: Nobody, m_powerUpKey: Missing, m_cost: 1}
m_powerUpsAssign:
  - {m_sharktype: reef, m_consumableSlots: 2, m_consumableCandidates: [S1, S2, S3], m_advertisedSlots: 1, m_advertisedCandidates: [D]}
  - {m_sharktype: mako, m_consumableSlots: 3, m_consumableCandidates: [Nobody, Off, H1, H2, H1, B], m_consumableSubstitutes: [H2]}
  - {m_sharktype: hammerhead, m_consumableSlots: 2, m_consumableCandidates: [A1], m_consumableSubstitutes: [A2, S1]}
)";

// Builds the shop and inventory that the manager looks equipment up in, and provides the catalogue
// under the path that Manager() loads it from.
class PowerUpOffers : public CatalogueTest {
protected:
    PowerUpOffers() {
        Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
        Rozu::_Instance->_ShopManager = New<ShopManager>();
        Rozu::_Instance->_InventoryManager->Init();
        Content::Provide("resources/Settings/Test_PowerUps.yaml", std::string(kOffers));
        // Three runs are just enough for offers under the default minimum, so a test need not
        // think of it unless it changes the minimum.
        TarvoAnalytics::m_GameLoopDone = 3;
    }

    /// Started with this remote configuration of the feature, which is on unless it says otherwise.
    Handle<PowerUpsManager> Manager(const std::string& powerUps = R"({"Enabled": true})") {
        // The remote values must be in place before Initialize, and the catalogue is assigned
        // before it too, since the overrides are applied to a copy of it.
        RemoteValues(R"({"PowerUps": )" + powerUps + "}");
        const Handle<GameObject> object = GameObject::Create("PowerUpsManager");
        const auto manager = object->AddComponent<PowerUpsManager>();
        manager->Content_PowerUps = Resources::Load<Content_PowerUps>("Settings/Test_PowerUps");
        manager->Initialize();
        return manager;
    }

    // An empty optional makes value() throw, so a test that expects offers and gets none at all
    // fails here.
    static std::vector<std::string> Keys(const std::optional<PowerUpsManager::TransactionList>& offers) {
        std::vector<std::string> keys;
        for (const auto& offer : offers.value()) keys.push_back(offer->m_transactionKey);
        return keys;
    }
};

using KeyList = std::vector<std::string>;

TEST_F(PowerUpOffers, AreOfferedFromTheThirdRunOnUnlessTheFeatureIsOff) {
    const auto manager = Manager();
    EXPECT_TRUE(manager->Enabled());
    EXPECT_EQ(manager->MinRunsToPlay, 3);
    TarvoAnalytics::m_GameLoopDone = 2;
    EXPECT_FALSE(manager->GetPowerUpsForRun());
    TarvoAnalytics::m_GameLoopDone = 3;
    EXPECT_TRUE(manager->GetPowerUpsForRun());
    sharks->currentShark = tiger;  // no offers of its own
    EXPECT_FALSE(manager->GetPowerUpsForRun());
}

TEST_F(PowerUpOffers, StaysOffWithoutTheRemoteSwitch) {
    // The configuration has no PowerUps entry that says Enabled, and without that the feature
    // counts as off.
    const auto manager = Manager("{}");
    EXPECT_FALSE(manager->Enabled());
}

TEST_F(PowerUpOffers, SkipOneStatAlreadyBoostedAndJoinTheirKeysForTheReport) {
    const auto manager = Manager();
    // The reef has two consumable slots. S1 takes one, S2 is passed over because it boosts Gold as
    // well, and S3 takes the other; D comes from the advertised slot.
    EXPECT_EQ(Keys(manager->GetPowerUpsForRun()), (KeyList{"S1", "S3", "D"}));
    EXPECT_EQ(manager->PowerUpsAvailable, "S1;S3;D");
    manager->OnGameStart();
    // The start of the game uses up the list of available keys, so they are not carried into the
    // next report.
    EXPECT_FALSE(manager->PowerUpsAvailable);
    EXPECT_EQ(manager->PowerUpsSelected, 0);
}

TEST_F(PowerUpOffers, SkipMissingInactiveRepeatedAndSameSlotEquipment) {
    sharks->currentShark = mako;
    const auto manager = Manager();
    // Nobody names no power-up, Off is inactive, the second H1 repeats and H2, also as a substitute, would take H1's
    // slot; the belly is free.
    EXPECT_EQ(Keys(manager->GetPowerUpsForRun()), (KeyList{"H1", "B"}));

    Own(mako);
    // The equipped hat now blocks the hat slot for H1 and H2 alike, which leaves just the board
    // for the belly.
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Straw Hat", 1, /*autoEquip=*/true, mako);
    ASSERT_TRUE(Rozu::_Instance->_InventoryManager->IsEquipped(mako, "Straw Hat"));
    const auto offers = manager->GetPowerUpsForRun();
    EXPECT_EQ(Keys(offers), KeyList{"B"});  // H2 is not drawn either, though H1 no longer takes its slot
}

TEST_F(PowerUpOffers, ARefusedSubstituteMayBeDrawnAgainButOnlyAsOftenAsThereAreSubstitutes) {
    sharks->currentShark = hammerhead;
    const auto manager = Manager();
    int withoutSecond = 0;
    // A1 fills the first of two slots. The other gets two draws, one for each substitute, from A2
    // and S1; A2 is refused as a second aura. Both draws give A2 with a chance of 1/2 * 1/2, so
    // some 10 of the 40 seeds end without a second offer, and the bounds leave wide room around
    // that.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        const KeyList keys = Keys(manager->GetPowerUpsForRun());
        ASSERT_TRUE(keys == (KeyList{"A1", "S1"}) || keys == KeyList{"A1"});
        withoutSecond += keys.size() == 1;
    }
    // Both draws hit the refused aura about a quarter of the time.
    EXPECT_GT(withoutSecond, 2);
    EXPECT_LT(withoutSecond, 20);
}

TEST_F(PowerUpOffers, TakeTheRemoteOverridesOfTheirCopyOnly) {
    ExpectError("Could not read the remote overrides: 'many' is not an integer");
    // Mixes good entries with bad ones: a truth value and a count given as strings, a key that is
    // not in the catalogue, an entry that is not an object, and a count that is not a number. Only
    // the last is reported, and the values read before it stay in force.
    const auto manager = Manager(R"({"Enabled": true, "MinRuns": 5,
        "Data": {"S1": {"Active": "false"}, "Nothing": {"Active": true}, "S3": "on"},
        "Assignations": {"1": {"Consumable": 1, "Consumable Candidates": "S2;;S3"},
                         "reef": {"Consumable": "2", "Consumables Substitutes": "S2", "Advertised": "many",
                                  "Consumable Candidates": "S3"},
                         "Reef": {"Consumable": 0}, "tiger": {"Consumable": 3}}})");
    EXPECT_TRUE(manager->Enabled());
    EXPECT_EQ(manager->MinRunsToPlay, 5);
    TarvoAnalytics::m_GameLoopDone = 5;
    // The reef's count and substitutes were read before the bad number; the candidates after it were not.
    EXPECT_EQ(Keys(manager->GetPowerUpsForRun()), (KeyList{"S2", "S3", "D"}));
    sharks->currentShark = mako;
    // The entry "1" applies to the mako: one slot, filled by the first key of its list.
    EXPECT_EQ(Keys(manager->GetPowerUpsForRun()), KeyList{"S2"});
    // The loaded settings still have S1 active, because the overrides change the manager's copy.
    EXPECT_TRUE(Resources::Load<Content_PowerUps>("Settings/Test_PowerUps")->m_powerUpsDataStat[0]->m_active);
}

TEST_F(PowerUpOffers, AnEmptyChoiceSelectsNothingAndBoostsNothing) {
    const auto manager = Manager();
    // A leftover from an earlier choice, to show that applying an empty one clears it.
    manager->GameplayEffects.m_gold = 5;
    manager->ApplySelectedPowerUps({});
    EXPECT_EQ(manager->PowerUpsSelected, 0);
    EXPECT_TRUE(manager->GameplayEffects.IsAllZero());
    manager->ApplySelectedPowerUps({manager->GetPowerUpTransaction("S1"), manager->GetPowerUpTransaction("S3")});
    EXPECT_EQ(manager->PowerUpsSelected, 2);
    // Exactly 10, so effects are worked out afresh and not added to earlier ones. The health
    // drain's 15 is taken as a reduction and ends up as -15.
    EXPECT_EQ(manager->GameplayEffects.m_gold, 10);
    EXPECT_EQ(manager->GameplayEffects.m_healthDrain, -15);
}

}  // namespace
