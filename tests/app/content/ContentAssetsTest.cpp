/*
 * Checks the items a shark can wear or use: how gameplay effects add up, describe themselves and
 * take overrides, how accessories find their place and tint, how power-up offers find their
 * power-up, and what video adds pay out. Small assets are supplied through Content::Provide before
 * they are loaded. Effects are plain values and need no game, whereas wearing equipment needs a
 * started run with a player to attach it to.
 */
#include "app/config/RemoteConfigManager.h"
#include "app/content/Accessory.h"
#include "app/content/Content_PowerUps.h"
#include "app/content/Content_VideoAdsRewards.h"
#include "engine/core/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Content.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Catalogue.h"
#include "support/Game.h"

namespace {

TEST(GameplayEffects, AreSummedExceptForZoomAndExtras) {
    // Numbers are added and flags are joined, but zoom and extra text stay those of the total: 5 +
    // 10 gold makes 15, while the zoom remains 25.
    const GameplayEffects hat{
        .m_gold = 5, .m_freeContinues = 1, .m_fly = true, .m_extraEffect = "X", .m_cameraZoomOutMultiplier = 10};
    GameplayEffects total{.m_gold = 10, .m_mineEater = true, .m_cameraZoomOutMultiplier = 25};
    hat.AddTo(total);
    EXPECT_EQ(total.m_gold, 15);
    EXPECT_EQ(total.m_freeContinues, 1);
    EXPECT_EQ(total.m_cameraZoomOutMultiplier, 25);
    EXPECT_TRUE(total.m_fly && total.m_mineEater && total.m_extraEffect.empty());
    EXPECT_FALSE(total.IsAllZero());
    total.Reset();
    EXPECT_TRUE(total.IsAllZero());
}

TEST(GameplayEffects, DescribeThemselves) {
    struct Case {
        GameplayEffects effects;
        const char* text;
    };
    // A negative health drain is shown as a gain, so -20 reads as +20%, and a growth of 0.1 as
    // 10%. Fire and explosion immunity share one phrase, in which ice is no longer mentioned. Zoom
    // has no text of its own.
    for (const Case& row : {
             Case{{}, ""},
             {{.m_healthDrain = -20, .m_goldRushDuration = 2.5f},
              "<color=#7dff8a>耐饿+20%</color>, <color=#ffd23f>淘金热时长+2.5s</color>"},
             {{.m_growthMultiplier = 0.1f}, "<color=#7dff8a>成长+10%</color>"},
             {{.m_iceImmunity = true, .m_fireImmunity = true},
              "<color=#8fd8ff>免疫冰冻</color>, <color=#8fd8ff>免疫火焰</color>"},
             {{.m_iceImmunity = true, .m_fireImmunity = true, .m_explosionImmunity = true},
              "<color=#8fd8ff>免疫火焰和爆炸</color>"},
             {{.m_extraEffect = "a,b", .m_cameraZoomOutMultiplier = 10}, "a, b"},
         }) {
        EXPECT_EQ(row.effects.GetItemText(), row.text);
    }
    const auto pairs = GameplayEffects{.m_gravityScale = -30, .m_mineEater = true}.GetGamePlayEffectValus();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].m_description, "重力");
    EXPECT_EQ(pairs[0].m_value, "-30%");
    // A flag such as m_mineEater has a description but no amount, so its value stays unset.
    EXPECT_FALSE(pairs[1].m_value);
}

TEST(GameplayEffects, TakeRemoteOverridesThenContentChanges) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    // The two sources name their fields differently: the remote keys start with a capital, and
    // gravityReductionFactor in the content changes lands in m_gravityScale. Fields that neither
    // mentions, such as m_food, keep their value.
    config.OverrideWithLiveEventsRemoteConfigs(
        {NestedDictionary(Json::Parse(R"({"SM": {"Hat": {"Gold": 4, "DeepPreasureBeachImmunity": true}}})"))});
    GameplayEffects effects{.m_food = 9};
    effects.ApplyRemoteConfigOnAccessory(config, "SM.Hat.");
    effects.ApplyContentChangesOnAccessory(NestedDictionary(Json::Parse(R"({"gravityReductionFactor": 2})")));
    EXPECT_EQ(effects.m_gold, 4);
    EXPECT_EQ(effects.m_food, 9);
    EXPECT_EQ(effects.m_gravityScale, 2);
    EXPECT_TRUE(effects.m_deepAndBeachImmunity);
}

TEST(Accessory, KnowsItsPlaceAndFollowsTheTint) {
    Content::Provide(
        "resources/Hat.yaml",
        "MeshRenderer: {}\nAccessory: {m_transformGreatWhite: {m_scale: 2}, m_transformTylosaur: {m_scale: 3}}");
    const Handle<Accessory> hat = Instantiate(Resources::Load<Accessory>("Hat"));
    // Several sharks reach their placement through a field named after another one: megalodon uses
    // the great white's, dinoEvolved the tylosaur's. A shark without one yields null.
    EXPECT_EQ(hat->GetTransformData(SharkType::megalodon)->m_scale, 2);
    EXPECT_EQ(hat->GetTransformData(SharkType::dinoEvolved)->m_scale, 3);
    EXPECT_FALSE(hat->GetTransformData(SharkType::hyppocampus));

    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    // Tinting needs both a colour other than white and a blend above zero. The tinted row comes
    // first, so the later ones also prove that the keyword is switched off again.
    for (const auto& [color, blend, tinted] : {std::tuple{red, 0.5f, true}, {white, 0.5f, false}, {red, 0.0f, false}}) {
        hat->SetTint(color, blend);
        EXPECT_EQ(hat->GetComponent<MeshRenderer>()->OwnMaterial()->IsKeywordEnabled("TINT_ON"), tinted);
    }
}

TEST(PowerUps, OffersLinkToTheLastPowerUpWithTheirKey) {
    // Key a belongs to a stat and to an ability, and the offer must end up with the ability, which
    // is gathered later. Key c belongs to nothing.
    Content::Provide("resources/PowerUps.yaml", R"(
type: Content_PowerUps
m_powerUpsDataStat: [{m_powerupKey: a, m_stat: HealthDrain, m_value: 15}]
m_powerUpsDataAbilities:
  - {m_powerupKey: a, m_ability: Shield, m_tidDesc: "absorbs {0}", m_args: ["Health:50"]}
  - {m_powerupKey: b, m_ability: Shield, m_tidDesc: "absorbs {0}"}
m_powerUpsTransactions: [{m_powerUpKey: a}, {m_powerUpKey: b}, {m_powerUpKey: c}]
)");
    // PopulateTransactions fills in links, so it works on a clone instead of the loaded asset.
    const auto content = CloneRecord(Resources::Load<Content_PowerUps>("PowerUps"));
    content->PopulateTransactions();
    // The argument "Health:50" puts 50 into the text; without arguments the placeholder vanishes,
    // and an offer without a power-up keeps a null link.
    EXPECT_EQ(content->GetTransactions()[0]->m_powerUp->GetLocalizedDesc(), "absorbs 50");
    EXPECT_EQ(content->GetTransactions()[1]->m_powerUp->GetLocalizedDesc(), "absorbs ");
    EXPECT_FALSE(content->GetTransactions()[2]->m_powerUp);
    // The stat is written as a benefit, so 15 becomes a drain of -15.
    EXPECT_EQ(content->m_powerUpsDataStat[0]->GetGameplayEffect().m_healthDrain, -15);
}

TEST(PowerUps, EquipmentIsWornWithoutBeingOwned) {
    Game game;
    game.StartRun();
    const auto hat = New<PowerUpDataEquipment>();
    hat->m_equipment = "Straw Hat";
    EXPECT_FALSE(hat->IsOtherAccessoryInAttachment(SharkType::reef));
    // Applying attaches the accessory to the player without passing through the inventory, as the
    // next two checks show.
    hat->ApplyPowerUp();
    EXPECT_TRUE(GameLogic::player()->GetComponentInChildren<Accessory>());
    EXPECT_FALSE(Rozu::_Instance->_InventoryManager->HasBoughtItem("Straw Hat"));

    Rozu::_Instance->_InventoryManager->AddItemToInventory("Straw Hat", 1, true, SharkType::reef);
    // The owned item now fills the hat's place, and this holds even though it is the same Straw
    // Hat. Sunglasses go elsewhere and see no clash.
    EXPECT_TRUE(hat->IsOtherAccessoryInAttachment(SharkType::reef));
    const auto glasses = New<PowerUpDataEquipment>();
    glasses->m_equipment = "Sunglasses";
    EXPECT_FALSE(glasses->IsOtherAccessoryInAttachment(SharkType::reef));
}

using VideoRewards = CatalogueTest;

TEST_F(VideoRewards, FollowTheBestOwnedSharkAndKeepRowsThatDoNotParse) {
    ExpectError("Minimum two values in format '<coins:gems>' required: '5' for shark: mako");
    ExpectError("Exception parsing values '5:x' for shark: tiger");
    Content_VideoAdsRewards& table = *Content_VideoAdsRewards::Instance();
    // Spaces around the numbers are ignored. The mako and tiger rows cannot be read and keep what
    // they held.
    table.PopulateRewardsByShark(Json::Parse(R"({"reef": " 7 : 3 ", "mako": "5", "tiger": "5:x", "ice": "9:9"})"));
    // Asking for ice does not use its own 9:9 but gives reef's 7. Once tiger is owned, its earlier
    // row counts, with 350 coins and 3 gems.
    EXPECT_EQ(table.GetVideoRewardInCoins(ice), 7);
    Own(tiger);
    EXPECT_EQ(table.GetVideoRewardInCoins(), 350);
    EXPECT_EQ(table.GetVideoRewardInGems(), 3);
}

}  // namespace
