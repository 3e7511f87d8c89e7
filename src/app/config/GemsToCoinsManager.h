#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class RemoteConfigManager;

struct SCoinsDataPerShark {
    SharkType sharkType = SharkType::none;  // `none` marks the general entry
    std::vector<int> m_coinsValue;

    REGISTERED_STRUCT(SCoinsDataPerShark);
};

/// One price table of the exchange, by offer.
class GemsToCoinsData : public Asset {
public:
    /// The shark's own list, or else the general one. Throws StateError when there is neither.
    const std::vector<int>& GetCoinsValues(SharkType sharktype) const;

    std::vector<int> m_gemsValue;
    std::vector<SCoinsDataPerShark> m_coinsValuesPerShark;

    REGISTERED(GemsToCoinsData, Asset);
};

/// The prices at which gems buy coins. The remote configuration picks one of four tables; in the control case there is
/// none, and every price is -1.
class GemsToCoinsManager : public Component {
public:
    static constexpr int AB_TEST_GROUP_CONTROL = -1;
    static constexpr int AB_TEST_GROUP_A = 0;
    static constexpr int AB_TEST_GROUP_B = 1;
    static constexpr int AB_TEST_GROUP_C = 2;
    static constexpr int AB_TEST_GROUP_D = 3;

    void LoadRemoteConfiguration(RemoteConfigManager& provider);
    int GetABTestCase() const { return m_abTestCase; }
    int GetGemsCost(int index) const;
    int GetCoinsValue(int index) const;

private:
    Ref<GemsToCoinsData> m_dataAbTestA;
    Ref<GemsToCoinsData> m_dataAbTestB;
    Ref<GemsToCoinsData> m_dataAbTestC;
    Ref<GemsToCoinsData> m_dataAbTestD;
    Ref<GemsToCoinsData> m_currentGemsToCoinsData;
    int m_abTestCase = AB_TEST_GROUP_CONTROL;

    REGISTERED(GemsToCoinsManager, Component);
};
