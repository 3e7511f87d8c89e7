/*
 * Decides which power-ups a shark is offered before a run and applies the ones picked. Initialize
 * must come first: it clones the content into m_content, lays the remote overrides over it, and
 * the lookups read from there. GetPowerUpsForRun turns the shark's keys into transactions, filters
 * them and fills the consumable and then the advertised slots of one list, with CanAddPowerUp
 * refusing conflicts. ApplySelectedPowerUps sums the stat effects for the player and runs other
 * power-ups directly. OnGameStart clears the report that GetPowerUpsForRun appends to.
 */
#include "sharks/powerups/PowerUpsManager.h"

#include <algorithm>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Accessory.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "offers/ads/VideoAdsManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/catalog/ShopManager.h"

namespace {

using Assign = Content_PowerUps::PowerUpSharkAssign;

constexpr std::string_view kEnabledKey = "PowerUps.Enabled";
constexpr std::string_view kMinRunsKey = "PowerUps.MinRuns";
constexpr std::string_view kDataKey = "PowerUps.Data";
constexpr std::string_view kAssignationsKey = "PowerUps.Assignations";
constexpr std::string_view kActive = "Active";

std::vector<std::string> KeysOf(const Value& text) { return Text::Split(text.ToString(), ';'); }

/// What each key of a shark's overrides sets. The last key is plural, unlike its candidates' key.
void ApplyAssignationOverride(Assign& assign, const std::string& key, const Value& value) {
    // A key that matches none of these is ignored. A list replaces the content's list and does not
    // extend it: "a;b" leaves exactly those two keys.
    if (key == "Advertised") assign.m_advertisedSlots = ParseInt(value.ToString());
    if (key == "Consumable") assign.m_consumableSlots = ParseInt(value.ToString());
    if (key == "Advertised Candidates") assign.m_advertisedCandidates = KeysOf(value);
    if (key == "Consumable Candidates") assign.m_consumableCandidates = KeysOf(value);
    if (key == "Advertised Substitutes") assign.m_advertisedSubstitutes = KeysOf(value);
    if (key == "Consumables Substitutes") assign.m_consumableSubstitutes = KeysOf(value);
}

std::optional<SharkType> SharkTypeNamed(const std::string& name) {
    // The name is tried first, then the number, so a shark can be given either way. The number is
    // not checked against the enumerators here; ReadAssignationOverrides skips a shark that has no
    // assignment.
    if (const auto named = TryParseEnum<SharkType>(name)) return named;
    if (const auto number = TryParseInt(name)) return static_cast<SharkType>(*number);
    return std::nullopt;
}

bool AdvertisedOffersCanBeWatched() {
    // Watching needs both a connection and a platform with video ads. An ads-free player passes
    // without either.
    return (Tarvo::TarvoUtilities::InternetReachable() && VideoAdsManager::Instance()->IsAvailableForThisPlatform()) ||
           GameProgress::BizLogic::IsAdsFree();
}

}  // namespace

REGISTER(PowerUpsManager) { FIELD(Content_PowerUps); }

void PowerUpsManager::Awake() {
    // The first manager wins: a later one destroys its own object and leaves ms_instance alone.
    if (ms_instance) {
        Destroy(GetGameObject());
        return;
    }
    ms_instance = this;
    KeepAcrossScenes(GetGameObject());
}

void PowerUpsManager::OnDestroy() {
    // A duplicate that Awake destroyed must not clear the pointer to the manager that stays.
    if (ms_instance == this) ms_instance = nullptr;
}

void PowerUpsManager::Initialize() {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    SetEnabled(config.GetVariableBoolean(kEnabledKey, false));
    // When the feature is off, m_content stays null, so the lookups that go through it must not be
    // called.
    if (!Enabled()) return;
    m_content = CloneRecord(Content_PowerUps);
    m_content->PopulateTransactions();
    MinRunsToPlay = config.GetVariableInt(kMinRunsKey, 3);
    try {
        // Both passes share one try, so an exception in the first also skips the second.
        ReadActiveOverrides();
        ReadAssignationOverrides();
    } catch (const std::exception& error) {
        // The overrides read so far stay; the feature stays on.
        ZQ::Powerups.Error(Concat(TAG, " Could not read the remote overrides: ", error.what()));
    }
}

void PowerUpsManager::ReadActiveOverrides() {
    const Value data = RemoteConfigManager::Instance().GetVariableObject(kDataKey);
    if (!data.IsMap()) return;
    for (const auto& [key, value] : data.AsMap()) {
        const Ref<PowerUpData> powerUp = GetPowerUpData(key);
        // Entries for an unknown power-up or without the "Active" key are passed over, and the
        // content's own flag stands.
        if (!powerUp || !value.IsMap() || !value.Contains(kActive)) continue;
        powerUp->m_active = ParseBool(value[kActive].ToString());
    }
}

void PowerUpsManager::ReadAssignationOverrides() {
    const Value assignations = RemoteConfigManager::Instance().GetVariableObject(kAssignationsKey);
    if (!assignations.IsMap()) return;
    for (const auto& [sharkName, overrides] : assignations.AsMap()) {
        const std::optional<SharkType> shark = SharkTypeNamed(sharkName);
        if (!shark || !overrides.IsMap()) continue;
        const Ref<Assign> assign = m_content->GetSharkAssign(*shark);
        if (!assign) continue;
        for (const auto& [key, value] : overrides.AsMap()) ApplyAssignationOverride(*assign, key, value);
    }
}

void PowerUpsManager::OnGameStart() {
    PowerUpsAvailable.reset();
    PowerUpsSelected = 0;
}

std::optional<PowerUpsManager::TransactionList> PowerUpsManager::GetPowerUpsForRun() {
    // With a minimum of 3, counts of 0 to 2 give no offers and a count of 3 is the first that
    // does.
    if (TarvoAnalytics::m_GameLoopDone < MinRunsToPlay) return std::nullopt;
    const Ref<Assign> assign = m_content->GetSharkAssign(Rozu::_Instance->_SharkStats->currentShark);
    if (!assign) return std::nullopt;
    const TransactionList advertised = GetTransactionsList(assign->m_advertisedCandidates);
    const TransactionList consumable = GetTransactionsList(assign->m_consumableCandidates);
    const TransactionList advertisedSubstitutes = GetTransactionsList(assign->m_advertisedSubstitutes);
    const TransactionList consumableSubstitutes = GetTransactionsList(assign->m_consumableSubstitutes);

    TransactionList offers;
    // Consumables go first and share the list with the advertised pass. When the two conflict, it
    // is therefore the advertised power-up that is refused.
    if (assign->m_consumableSlots > 0) FillSlots(assign->m_consumableSlots, consumable, consumableSubstitutes, offers);
    if (AdvertisedOffersCanBeWatched() && assign->m_advertisedSlots > 0) {
        FillSlots(assign->m_advertisedSlots, advertised, advertisedSubstitutes, offers);
    }
    for (const Ref<Transaction>& offer : offers) {
        // Stays null when nothing is offered; two offers give "a;b". A second call without
        // OnGameStart in between appends to the earlier keys.
        std::string& available = PowerUpsAvailable ? *PowerUpsAvailable : PowerUpsAvailable.emplace();
        if (!available.empty()) available += ';';
        available += offer->m_transactionKey;
    }
    // May be an empty list, for example when no candidate fits; null is kept for the two early
    // exits above.
    return offers;
}

void PowerUpsManager::FillSlots(int slots, const TransactionList& candidates, TransactionList substitutes,
                                TransactionList& chosen) const {
    // Counts this call's additions only, because `chosen` may already hold offers from an earlier
    // pass.
    int filled = 0;
    for (const Ref<Transaction>& candidate : candidates) {
        if (filled >= slots) break;
        if (!CanAddPowerUp(candidate, chosen)) continue;
        chosen.push_back(candidate);
        ++filled;
    }
    // A refused substitute stays in the hat and may be drawn again.
    const size_t draws = substitutes.size();
    // Draws are limited to the starting number of substitutes, which ends the loop even if each
    // one is refused. Three substitutes get at most three draws, so slots can stay empty.
    for (size_t draw = 0; draw < draws && filled < slots && !substitutes.empty(); ++draw) {
        const int index = Random::Range(0, static_cast<int>(substitutes.size()));
        if (!CanAddPowerUp(substitutes[index], chosen)) continue;
        chosen.push_back(substitutes[index]);
        // Erasing keeps a substitute from being drawn twice. The list is this call's own copy, so
        // the caller's stays whole.
        substitutes.erase(substitutes.begin() + index);
        ++filled;
    }
}

PowerUpsManager::TransactionList PowerUpsManager::GetTransactionsList(const std::vector<std::string>& keys) const {
    TransactionList found;
    for (const std::string& key : keys) {
        const Ref<Transaction> transaction = GetPowerUpTransaction(key);
        if (!transaction) continue;
        // Dropping these here is what lets the check below and FilterPowerUps use m_powerUp
        // without testing it for null.
        if (!transaction->m_powerUp) {
            DebugLog(Concat("Transaction with id ", transaction->m_transactionKey, " doesn't have a powerUp ",
                            transaction->m_powerUpKey));
            continue;
        }
        if (!transaction->m_powerUp->m_active) {
            DebugLog(Concat("Transaction with id ", transaction->m_transactionKey, " powerUp ",
                            transaction->m_powerUpKey, " is inactive"));
            continue;
        }
        found.push_back(transaction);
    }
    return FilterPowerUps(found);
}

PowerUpsManager::TransactionList PowerUpsManager::FilterPowerUps(const TransactionList& transactions) const {
    const SharkType shark = Rozu::_Instance->_SharkStats->currentShark;
    TransactionList kept;
    for (const Ref<Transaction>& transaction : transactions) {
        const auto equipment = transaction->m_powerUp.As<PowerUpDataEquipment>();
        if (equipment && equipment->IsOtherAccessoryInAttachment(shark)) continue;
        // A key listed twice yields its transaction twice; the first keeps its place and the
        // repeat is dropped.
        if (std::ranges::count(kept, transaction) > 0) continue;
        kept.push_back(transaction);
    }
    return kept;
}

bool PowerUpsManager::CanAddPowerUp(const Ref<Transaction>& transaction, const TransactionList& chosen) const {
    const Ref<PowerUpData> powerUp = GetPowerUpData(transaction->m_powerUpKey);
    if (!powerUp) return false;
    // Conflicts are looked for within one type only, so a stat power-up and an ability never
    // exclude each other.
    const auto chosenOfType = [&](const std::string& type) {
        std::vector<Ref<PowerUpData>> same;
        for (const Ref<Transaction>& other : chosen) {
            if (other->m_powerUp && other->m_powerUp->m_powerUpType == type) same.push_back(other->m_powerUp);
        }
        return same;
    };
    const std::string& type = powerUp->m_powerUpType;
    if (type == PowerUpData::TYPE_EQUIPMENT) {
        const auto equipment = powerUp.As<PowerUpDataEquipment>();
        if (!equipment) return true;
        // One attachment takes one offered accessory: the first chosen holds it, and later
        // equipment for the same attachment is refused.
        const auto slot = ShopManager::GetAccessoryAttachType(equipment->ShopItem());
        for (const Ref<PowerUpData>& other : chosenOfType(type)) {
            const auto otherEquipment = other.As<PowerUpDataEquipment>();
            if (!otherEquipment || ShopManager::GetAccessoryAttachType(otherEquipment->ShopItem()) != slot) continue;
            DebugLog(Format("PowerUp id: {0} discarted by other equip same attachment {1}", powerUp->m_powerupKey,
                            EnumName(slot)));
            return false;
        }
        return true;
    }
    if (type == PowerUpData::TYPE_STATS) {
        const auto stat = powerUp.As<PowerUpDataStat>();
        for (const Ref<PowerUpData>& other : chosenOfType(type)) {
            const auto otherStat = other.As<PowerUpDataStat>();
            // Only the stat itself is compared, so two power-ups for one stat clash even if their
            // effects differ. A pair where either is not a PowerUpDataStat counts as no conflict.
            if (!stat || !otherStat || otherStat->m_stat != stat->m_stat) continue;
            DebugLog(
                Concat("PowerUp id: ", powerUp->m_powerupKey, " discarted by other powerUp same Stat ", stat->m_stat));
            return false;
        }
        return true;
    }
    if (type == PowerUpData::TYPE_AUTOMATICABILITY) {
        const auto ability = powerUp.As<PowerUpDataAbilities>();
        for (const Ref<PowerUpData>& other : chosenOfType(type)) {
            const auto otherAbility = other.As<PowerUpDataAbilities>();
            if (!ability || !otherAbility || otherAbility->m_ability != ability->m_ability) continue;
            DebugLog(Concat("PowerUp id: ", powerUp->m_powerupKey, " discarted by other powerUp same Ability ",
                            ability->m_ability));
            return false;
        }
        return true;
    }
    // A power-up whose type is none of the three above is never offered.
    return false;
}

void PowerUpsManager::ApplySelectedPowerUps(const TransactionList& selected) {
    m_savePowerUps = selected;
    PowerUpsSelected = static_cast<int>(selected.size());
    // Clears the previous selection's effects, which would otherwise be added to the new ones.
    GameplayEffects.Reset();
    for (const Ref<Transaction>& transaction : selected) {
        const Ref<PowerUpData>& powerUp = transaction->m_powerUp;
        if (!powerUp) continue;
        if (const auto stat = powerUp.As<PowerUpDataStat>()) {
            // Stat effects are only summed here and reach the player together after the loop,
            // while the other kinds are applied at once.
            stat->GetGameplayEffect().AddTo(GameplayEffects);
        } else {
            powerUp->ApplyPowerUp();
        }
    }
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // With no player the choice, its count and the summed effects are still stored, and the
    // non-stat power-ups have already been applied.
    if (!player) return;
    // Passes a pointer to the manager's own member, not a copy of the totals.
    player->ApplyAccessoryGameplayEffects(&GameplayEffects);
    player->InitSpecialAccessories();
}

const std::vector<Ref<PowerUpData>>& PowerUpsManager::GetAllPowerUps() const { return m_content->GetAllPowerUps(); }

Ref<PowerUpData> PowerUpsManager::GetPowerUpData(std::string_view key) const {
    for (const Ref<PowerUpData>& powerUp : GetAllPowerUps()) {
        if (powerUp->m_powerupKey == key) return powerUp;
    }
    return nullptr;
}

Ref<PowerUpsManager::Transaction> PowerUpsManager::GetPowerUpTransaction(std::string_view key) const {
    for (const Ref<Transaction>& transaction : m_content->GetTransactions()) {
        if (transaction->m_transactionKey == key) return transaction;
    }
    return nullptr;
}

void PowerUpsManager::DebugLog(std::string_view) const {}
