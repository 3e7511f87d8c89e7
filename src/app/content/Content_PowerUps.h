#pragma once

#include "app/content/PowerUpData.h"

/// The power-ups that can be had before a run, the offers that sell them, and which offers each shark is shown.
class Content_PowerUps : public Asset {
public:
    using PowerUpData = ::PowerUpData;
    using PowerUpDataStat = ::PowerUpDataStat;
    using PowerUpDataEquipment = ::PowerUpDataEquipment;
    using PowerUpDataAbilities = ::PowerUpDataAbilities;

    CLASS_ENUM(ETransactionType, Resources, Ads);

    /// One offer.
    class PowerUpTransactions : public Object {
    public:
        std::string m_transactionKey;
        std::string m_powerUpKey;
        ETransactionType m_transactionType = ETransactionType::Resources;
        std::string m_currency;
        int m_cost = 0;
        Ref<PowerUpData> m_powerUp;  // linked by PopulateTransactions

        REGISTERED(PowerUpTransactions, Object);
    };

    /// How many offers of each kind one shark is shown, and the transaction keys that they are drawn from.
    class PowerUpSharkAssign : public Object {
    public:
        SharkType m_sharktype = SharkType::reef;
        int m_advertisedSlots = 0;
        int m_consumableSlots = 0;
        std::vector<std::string> m_advertisedCandidates;
        std::vector<std::string> m_consumableCandidates;
        std::vector<std::string> m_advertisedSubstitutes;
        std::vector<std::string> m_consumableSubstitutes;

        REGISTERED(PowerUpSharkAssign, Object);
    };

    /// The stat boosts, the equipment and the abilities, as they were at the first call.
    const std::vector<Ref<PowerUpData>>& GetAllPowerUps();
    const std::vector<Ref<PowerUpTransactions>>& GetTransactions() const { return m_powerUpsTransactions; }
    Ref<PowerUpSharkAssign> GetSharkAssign(SharkType shark) const;
    /// Links each offer to the last power-up with its key.
    void PopulateTransactions();

    std::vector<Ref<PowerUpDataStat>> m_powerUpsDataStat;
    std::vector<Ref<PowerUpDataEquipment>> m_powerUpsDataEquipment;
    std::vector<Ref<PowerUpDataAbilities>> m_powerUpsDataAbilities;
    std::vector<Ref<PowerUpSharkAssign>> m_powerUpsAssign;
    std::vector<Ref<PowerUpTransactions>> m_powerUpsTransactions;

private:
    std::optional<std::vector<Ref<PowerUpData>>> m_allPowerUps;

    REGISTERED(Content_PowerUps, Asset);
};
