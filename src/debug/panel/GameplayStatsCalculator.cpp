/*
 * Builds the report in one pass over a local Breakdown that holds both the text and the running
 * sum of effects. Sources are listed and summed first, the summed percentages are then turned into
 * multipliers in place, and the comparisons with the base values use those multipliers, so these
 * three steps can't be swapped. The closing catalogue block doesn't read the sum. Data comes from
 * the game's singletons; only the power-up manager is tested for absence.
 */
#include "debug/panel/GameplayStatsCalculator.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "engine/core/Format.h"
#include "foundation/utilities/UtilValues.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"

namespace Tarvo::Stats::GameplayStatsCalculator {

namespace {

// The texts in AddComparisons spell this figure out as 20, so a change here has to be made there
// too.
constexpr float kBaseBoostRecharge = 20;

/// Collects the lines and the summed effects.
struct Breakdown {
    std::string text;
    // Holds percentages while sources are being added, and multipliers in five of its fields once
    // ToFactors has run.
    GameplayEffects total;

    void Line(std::string_view line) {
        text += line;
        text += '\n';
    }

    void AddAccessory(const Accessory& accessory) {
        accessory.m_gameplayEffects.AddTo(total);
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(accessory.m_shopItemId);
        // An accessory whose item the shop does not know is listed without an id.
        Line("Sku: <color=blue>" + (item ? item->id : std::string()) +
             "</color> GamePlayerEffect: " + accessory.m_gameplayEffects.GetItemText());
    }

    // A null object, or one without an Accessory component, adds neither a line nor an effect.
    void AddAccessoryOf(const Handle<GameObject>& object) {
        if (!object) return;
        if (const Handle<Accessory> accessory = object->GetComponent<Accessory>()) AddAccessory(*accessory);
    }
};

// Power-ups go into the sum without a line of their own, so the printed total can differ from the
// sum of the listed lines. The total is printed last, while its fields are still percentages.
void AddSources(Breakdown& breakdown) {
    for (const Handle<Accessory>& accessory : GameLogic::player()->GetComponentsInChildren<Accessory>()) {
        breakdown.AddAccessory(*accessory);
    }
    if (const Handle<PowerUpsManager>& powerUps = PowerUpsManager::Instance()) {
        powerUps->GameplayEffects.AddTo(breakdown.total);
    }
    breakdown.AddAccessoryOf(SharkStats::OfRoot()->PrimaryBabyPrefab);
    for (const Handle<GameObject>& baby : Rozu::_Instance->_InventoryManager->m_inGameBabySharksRefs) {
        breakdown.AddAccessoryOf(baby);
    }
    const GameplayEffects setEffects = Rozu::_Instance->_AccessoriesSetManager->GetGameplayEffects();
    breakdown.Line("Accessories set Gamplay Effects:");
    breakdown.Line(setEffects.GetItemText());
    setEffects.AddTo(breakdown.total);
    breakdown.Line("Total Gameplay Effect:");
    breakdown.Line(breakdown.total.GetItemText());
}

// Run this once per Breakdown, since a second call would treat multipliers as percentages.
// m_goldRushDuration is left out because AddComparisons adds it to the base duration instead of
// multiplying.
void ToFactors(GameplayEffects& total) {
    total.m_boostBonus = Util::ScaleFromPerc(total.m_boostBonus);
    total.m_boostSpeedBonus = Util::ScaleFromPerc(total.m_boostSpeedBonus);
    total.m_boostRechargeSpeed = Util::ScaleFromPerc(total.m_boostRechargeSpeed);
    total.m_gold = Util::ScaleFromPerc(total.m_gold);
    total.m_healthDrain = Util::ScaleFromPercClamped(total.m_healthDrain);
}

// The green arrow appears only when the items improve a value; an equal or worse result prints the
// base alone. With a recharge factor of 1.5 the line shows 20 -> 30.0000, with 0.5 it shows just
// 20.
void AddComparisons(Breakdown& breakdown) {
    const GameplayEffects& total = breakdown.total;
    const SharkStats& sharks = *SharkStats::OfRoot();
    const Tarvo::Player& player = *GameLogic::player();
    const auto compare = [&](bool raised, std::string_view raisedPattern, std::string_view plainPattern, float base,
                             float withItems) {
        breakdown.Line(raised ? Format(raisedPattern, base, withItems) : Format(plainPattern, base));
    };
    compare(sharks.sharkSpeed < player.GetSpeed(), "Speed: {0} -> <color=green>{1}</color>", "Speed: {0}",
            sharks.sharkSpeed, player.GetSpeed());
    const float boost = sharks.sharkBoostTime();
    compare(boost < boost * total.m_boostBonus, "Boost: {0} -> <color=green>{1:0.0000}</color>", "Boost: {0}", boost,
            boost * total.m_boostBonus);
    const float boostSpeed = player.m_boostingSpeedModifier;
    compare(boostSpeed < boostSpeed * total.m_boostSpeedBonus, "Boost Speed: {0} -> <color=green>{1:0.0000}</color>",
            "Boost Speed: {0}", boostSpeed, boostSpeed * total.m_boostSpeedBonus);
    const float recharge = kBaseBoostRecharge * total.m_boostRechargeSpeed;
    breakdown.Line(recharge > kBaseBoostRecharge
                       ? Format("Boost Recharge: 20 -> <color=green>{0:0.0000}</color>", recharge)
                       : "Boost Recharge: 20");
    // Less drain is better, so the test runs the other way: a drain of 2 with factor 0.75 gives
    // 1.5 and gets the arrow.
    const float drain = sharks.sharkHealthDrainRate;
    const float drainWithItems = drain * total.m_healthDrain;
    breakdown.Line(drain > drainWithItems ? "Heath: " + ToText(drain) + " -> <color=green>" +
                                                ToText(drainWithItems, "0.000000") + "</color>"
                                          : "Heath: " + ToText(drain));
    const float goldRush = sharks.CurrentStats()->goldRushDuration();
    compare(goldRush < goldRush + total.m_goldRushDuration, "Gold Rush: {0} -> <color=green>{1:0.00}</color>",
            "Gold Rush: {0}", goldRush, goldRush + total.m_goldRushDuration);
    breakdown.Line(total.m_gold > 1 ? Format("Extra Gold: 1 -> <color=green> +{0:0.00} </color>", total.m_gold)
                                    : "Extra Gold: 1");
}

// Prints the record of the current shark as stored, without any item effects. The record is
// dereferenced directly, so currentShark must have one.
void AddSharkStats(Breakdown& breakdown) {
    const SharkStats& sharks = *SharkStats::OfRoot();
    const Ref<SharkRecord> stats = sharks.GetStats(sharks.currentShark);
    breakdown.Line("\nShark Stats");
    breakdown.Line(Format("Current Shark: {0}", sharks.currentShark));
    breakdown.Line(Format("Heatlth Min: {0} Max: {1}", stats->healthMin(), stats->healthMax()));
    breakdown.Line(Format("Price Coins: {0} PriceGems: {1}", stats->PriceInCoins(), stats->PriceInGems()));
    breakdown.Line(Format("Speed Min: {0} Max: {1}", stats->speedMin(), stats->speedMax()));
    breakdown.Line(Format("Bite Min: {0} Max: {1}", stats->bitePowerMin(), stats->bitePowerMax()));
    breakdown.Line(Format("Grow Mult: {0}", stats->growthMultiplier()));
    breakdown.Line(Format("Gold Rush -> Duration: {0} Barrier: {1} Speed Mult: {2}", stats->goldRushDuration(),
                          stats->goldRushPointsBarrier(), stats->goldRushSpeedMultiplier()));
}

}  // namespace

// Each call starts from an empty Breakdown, so repeated calls don't accumulate effects.
std::string GetStatsPrettyString() {
    Breakdown breakdown;
    AddSources(breakdown);
    ToFactors(breakdown.total);
    AddComparisons(breakdown);
    AddSharkStats(breakdown);
    return breakdown.text;
}

}  // namespace Tarvo::Stats::GameplayStatsCalculator
