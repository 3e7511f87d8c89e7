/*
 * Registers the power-up content and answers lookups on it. The three typed lists are merged once
 * into a list of base references, which PopulateTransactions then searches to link offers to
 * power-ups by key; the typed lists must therefore be filled before either method is first called.
 */
#include "app/content/Content_PowerUps.h"

#include "engine/core/Register.h"

REGISTER_AS(Content_PowerUps::PowerUpTransactions, "PowerUpTransactions") {
    FIELD(m_transactionKey);
    FIELD(m_powerUpKey);
    FIELD(m_transactionType);
    FIELD(m_currency);
    FIELD(m_cost);
}

REGISTER_AS(Content_PowerUps::PowerUpSharkAssign, "PowerUpSharkAssign") {
    FIELD(m_sharktype);
    FIELD(m_advertisedSlots);
    FIELD(m_consumableSlots);
    FIELD(m_advertisedCandidates);
    FIELD(m_consumableCandidates);
    FIELD(m_advertisedSubstitutes);
    FIELD(m_consumableSubstitutes);
}

REGISTER(Content_PowerUps) {
    FIELD(m_powerUpsDataStat);
    FIELD(m_powerUpsDataEquipment);
    FIELD(m_powerUpsDataAbilities);
    FIELD(m_powerUpsAssign);
    FIELD(m_powerUpsTransactions);
}

const std::vector<Ref<PowerUpData>>& Content_PowerUps::GetAllPowerUps() {
    // The optional tells a list that is not built yet from one that is empty, so an empty
    // catalogue is not merged again at each call.
    if (!m_allPowerUps) {
        auto& all = m_allPowerUps.emplace(m_powerUpsDataStat.begin(), m_powerUpsDataStat.end());
        all.insert(all.end(), m_powerUpsDataEquipment.begin(), m_powerUpsDataEquipment.end());
        all.insert(all.end(), m_powerUpsDataAbilities.begin(), m_powerUpsDataAbilities.end());
    }
    return *m_allPowerUps;
}

Ref<Content_PowerUps::PowerUpSharkAssign> Content_PowerUps::GetSharkAssign(SharkType shark) const {
    for (const Ref<PowerUpSharkAssign>& assign : m_powerUpsAssign) {
        // With two entries for one shark, the earlier one wins.
        if (assign->m_sharktype == shark) return assign;
    }
    return nullptr;
}

void Content_PowerUps::PopulateTransactions() {
    for (const Ref<PowerUpTransactions>& offer : m_powerUpsTransactions) {
        for (const Ref<PowerUpData>& powerUp : GetAllPowerUps()) {
            // An offer whose key matches nothing keeps the link it had, which is null for a new
            // one.
            if (powerUp->m_powerupKey == offer->m_powerUpKey) offer->m_powerUp = powerUp;
        }
    }
}
