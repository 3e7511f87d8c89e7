/*
 * Answers what gems cost and how many coins they buy, from a price table chosen by the remote
 * configuration. LoadRemoteConfiguration picks the table; until it has run, the case is the
 * control one and both price getters answer -1 without touching a table.
 */
#include "app/config/GemsToCoinsManager.h"

#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Register.h"

namespace {
constexpr int kNoPrice = -1;
}

REGISTER(SCoinsDataPerShark) {
    FIELD(sharkType);
    FIELD(m_coinsValue);
}

REGISTER(GemsToCoinsData) {
    FIELD(m_gemsValue);
    FIELD(m_coinsValuesPerShark);
}

REGISTER(GemsToCoinsManager) {
    FIELD(m_dataAbTestA);
    FIELD(m_dataAbTestB);
    FIELD(m_dataAbTestC);
    FIELD(m_dataAbTestD);
}

const std::vector<int>& GemsToCoinsData::GetCoinsValues(SharkType sharktype) const {
    // Searches the whole list for the shark first and only then for the general entry, so the
    // order of the entries doesn't decide between them.
    for (const SharkType wanted : {sharktype, SharkType::none}) {
        for (const SCoinsDataPerShark& entry : m_coinsValuesPerShark) {
            if (entry.sharkType == wanted) return entry.m_coinsValue;
        }
    }
    throw StateError("The exchange table '" + Name() + "' has no general entry");
}

void GemsToCoinsManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    m_abTestCase = provider.GetVariableInt("GemsToCoins.ABTestCase", AB_TEST_GROUP_CONTROL);
    const Ref<GemsToCoinsData> tables[] = {m_dataAbTestA, m_dataAbTestB, m_dataAbTestC, m_dataAbTestD};
    const bool isKnown = m_abTestCase >= AB_TEST_GROUP_A && m_abTestCase <= AB_TEST_GROUP_D;
    // An unknown case such as 7 uses table A. The control case, -1, selects it too, though the
    // getters return before reading it.
    m_currentGemsToCoinsData = tables[isKnown ? m_abTestCase : AB_TEST_GROUP_A];
}

int GemsToCoinsManager::GetGemsCost(int index) const {
    return m_abTestCase == AB_TEST_GROUP_CONTROL ? kNoPrice : m_currentGemsToCoinsData->m_gemsValue.at(index);
}

int GemsToCoinsManager::GetCoinsValue(int index) const {
    if (m_abTestCase == AB_TEST_GROUP_CONTROL) return kNoPrice;
    const bool dependsOnShark = m_abTestCase == AB_TEST_GROUP_B;
    const SharkType shark = dependsOnShark ? SharkStats::OfRoot()->GetHighestOwnedShark() : SharkType::none;
    return m_currentGemsToCoinsData->GetCoinsValues(shark).at(index);
}
