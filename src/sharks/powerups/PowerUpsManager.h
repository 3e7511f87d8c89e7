#pragma once

#include "app/content/Content_PowerUps.h"
#include "app/content/GameplayEffects.h"
#include "foundation/Prelude.h"

/// Owns the power-ups offered before a run: reads their content and the remote switches once, picks the offers for the
/// shark about to play, and applies the player's choice to it. Its enabled flag is the feature's switch, which the
/// remote configuration sets and which is off unless it says otherwise.
class PowerUpsManager : public Component {
public:
    using Transaction = ::Content_PowerUps::PowerUpTransactions;
    using TransactionList = std::vector<Ref<Transaction>>;

    static constexpr std::string_view TAG = "[PowerUps]";

    /// Null until the first manager is made, and after it is gone.
    static const Handle<PowerUpsManager>& Instance() { return ms_instance; }

    void Initialize();
    /// Forgets what was offered and chosen for the last run's report.
    void OnGameStart();
    /// Null when the player has played too few runs or the shark has no offers; otherwise in the order shown.
    std::optional<TransactionList> GetPowerUpsForRun();
    /// The popup's choice, possibly none.
    void ApplySelectedPowerUps(const TransactionList& selected);

    const TransactionList& GetSavedPowerUps() const { return m_savePowerUps; }
    const std::vector<Ref<::Content_PowerUps::PowerUpData>>& GetAllPowerUps() const;
    Ref<::Content_PowerUps::PowerUpData> GetPowerUpData(std::string_view key) const;
    Ref<Transaction> GetPowerUpTransaction(std::string_view key) const;
    TransactionList GetTransactionsList(const std::vector<std::string>& keys) const;
    TransactionList FilterPowerUps(const TransactionList& transactions) const;
    bool CanAddPowerUp(const Ref<Transaction>& transaction, const TransactionList& chosen) const;

    const std::vector<std::string>& GetLogs() const { return m_logs; }
    void ClearLogs() { m_logs.clear(); }
    /// The manager's debug log. It keeps nothing.
    void DebugLog(std::string_view text) const;

    int MinRunsToPlay = 3;
    ::GameplayEffects GameplayEffects;
    std::optional<std::string> PowerUpsAvailable;  // the offered transactions' keys, joined by ';'
    int PowerUpsSelected = 0;

    Ref<::Content_PowerUps> Content_PowerUps;
    TransactionList m_savePowerUps;  // the choice for the current run, which the HUD shows

private:
    void Awake() override;
    void OnDestroy() override;
    void ReadActiveOverrides();
    void ReadAssignationOverrides();
    /// Adds to `chosen` those of the candidates, then of the substitutes, that fit, until `slots` are filled.
    void FillSlots(int slots, const TransactionList& candidates, TransactionList substitutes,
                   TransactionList& chosen) const;

    static inline Handle<PowerUpsManager> ms_instance;

    Ref<::Content_PowerUps> m_content;
    std::vector<std::string> m_logs;

    REGISTERED(PowerUpsManager, Component);
};
