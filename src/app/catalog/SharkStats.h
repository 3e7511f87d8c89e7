#pragma once

#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkSpecialPowers.h"

enum class ECurrencyType : int;

/// The catalogue of the playable sharks with the player's progress on each, the run statistics derived for the current
/// one, and the coin and gem balances. `Rozu` owns the one that the game uses.
///
/// "Basic" has two meanings: `basicTypes` lists the 18 sharks of the ladder, while `IsBasicShark` also holds for their
/// evolved forms. Novelty sharks stand outside the ladder and start every run ungrown.
class SharkStats : public Object {
public:
    using Stats = SharkRecord;
    using SharkProgress = ::SharkProgress;
    using SharkSpecialPowers = ::SharkSpecialPowers;
    using SharkProvider = Callback<SharkType()>;

    /// How the currency display follows an addition.
    CLASS_ENUM(EAddCurrencyMode, None, Set, Animated);

    static constexpr int numBasicSharkTypes = 18;
    static constexpr int numNoveltySharkTypes = 11;
    static constexpr int numBasicSharksEvolvedTypes = 8;
    static constexpr int numPlayerSharkTypes = kSharkTypeCount;
    static constexpr float secondarySharkSizeInherit = 0.08f;

    explicit SharkStats(Ref<SharkStatsContent> content);

    /// The game root's catalogue. Throws when there is no root.
    static Ref<SharkStats> OfRoot();

    void Init(const std::string& specialPowersJson);
    void InitStatsTables();
    /// The state of a new player.
    void SetDefaultProgress();

    // Kinds of shark
    static const std::vector<SharkType>& basicTypes();
    static const std::vector<SharkType>& noveltyTypes();
    static const std::vector<SharkType>& GetSpecialSharksOrder();
    /// Whether the value is one of the playable sharks.
    static bool IsPlayable(SharkType type);
    static bool IsNoveltyShark(SharkType type);
    static bool IsBasicShark(SharkType type) { return !IsNoveltyShark(type); }
    static bool IsEvolvedShark(SharkType type);
    static SharkType GetBasicSharkFromEvolved(SharkType type);
    /// These four give -1 for a type that is not in their list.
    static int GetBasicIndex(SharkType type);
    static int GetNoveltyIndex(SharkType type);
    static int indexOfBasicSharksOrder(SharkType type);
    static int indexOfSpecialSharksOrder(SharkType type);
    static SharkType ParseSharkType(std::string_view name);
    bool IsMegaShark() const;
    bool IsCurrentNoveltyShark() const { return IsNoveltyShark(currentShark); }
    bool IsCurrentBasicShark() const { return IsBasicShark(currentShark); }

    // Records. An index outside the table is clamped into it.
    Ref<Stats> GetStats(int index) const;
    Ref<Stats> GetStats(SharkType type) const { return GetStats(static_cast<int>(type)); }
    Ref<Stats> CurrentStats() const { return GetStats(currentShark); }
    const std::vector<Ref<Stats>>& AllStats() const { return m_allStats; }
    /// Nothing for a number that is no shark; throws `ArgumentError` for an unknown name.
    Ref<Stats> GetSharkStatsByNameId(std::string_view nameId) const;
    std::string GetPlayerName() const;

    // Ownership
    bool IsSharkUnlocked(SharkType type) const;
    bool IsSharkOwned(SharkType type) const;
    SharkType GetHighestUnlockedShark() const;
    int GetHighestOwnedSharkIndex() const;
    SharkType GetHighestOwnedShark() const;
    int getNumOfSharkOwn() const;
    /// Despite its name, the owned sharks among `basicTypes`.
    int GetNumOfSharksUnlocked() const;
    bool HasUnlockedAnyNoveltyShark() const;
    /// In the order of the roster, and never `box`.
    void GetOwnedSharks(std::vector<SharkType>& sharks) const;
    std::vector<SharkType> GetOwnedSharks() const;
    int GetOwnedSharksCount() const;
    void UpdateLastPlayedShark();
    SharkType lastPlayedNoveltyShark() const { return m_lastPlayedNoveltyShark; }
    /// Whatever it is given, it stores the newest novelty shark, so that a new session opens on that one.
    void SetLastPlayedNoveltyShark(SharkType type);

    // Balances. Spending is a negative addition, and may take a balance below zero.
    void AddCurrency(int amount, EAddCurrencyMode mode);
    void AddPremiumCurrency(int amount, EAddCurrencyMode mode);
    void SetCurrency(int amount, ECurrencyType currencyType);

    // Growth
    static void GetTotal(int numLvl, const std::vector<float>& levelAmount, std::vector<float>& levelBands);
    static void GetLevelAndProgress(const std::vector<float>& levelAmount, float totalgrowth, float& progress,
                                    int& level);
    /// Also stores the level that it returns as the current shark's.
    int CalculateCurrentLevel(float currentGrowth, float& remainingLevelGrowth, float& liveGrowth,
                              float& nextLevelGrowth, float& levelCompletionPercent);
    void RefreshCurrentSharkStats();
    void RefreshCurrentNoveltySharkStatsFromGrowth(float newGrowth);
    void ResetNoveltySharksProgress();
    /// Books a finished run for the current shark.
    void AddToSharkStats(int coins, int gems, float growth);
    void AddToSharkStatsTarvo(int coins, int gems, float growth, SharkProvider qrv = {});
    void addOneLevelForPlayerMaxBasicShark();
    bool checkAndAddOneLevel(SharkType shark);
    float sharkBoostTime() const;
    float babySharkHomeZ() const { return CurrentStats()->m_babySharkHomeZ(); }
    float babySharkAttackZ() const { return CurrentStats()->m_babySharkAttackZ(); }

    // The ladder
    static bool canUnlockBuyNextShark(const SharkProgress& progress);
    static bool isSelectable(SharkType sharkType);
    static bool isSelectable(const Ref<Stats>& stats);
    SharkType GetNextSharkType(SharkType current, SharkProvider provider = {}) const;
    SharkType GetNextBasicSharkType(SharkType current) const;
    SharkType GetNextBasicSharkTypeTarvo(SharkType current) const;
    SharkType nextSharkToUnlockBuy(SharkType current) const;
    SharkType maxSelectableBasicShark() const;
    void SetBuyLockedOnNextShark(SharkType current, bool locked, SharkProvider provider = {});
    void RemoveBuyLockFromNextShark(SharkType current);
    void RemoveBuyLockFromNextSharkTarvo(SharkType current, SharkProvider qrv = {});
    void checkUnlockBuyNextShark(const Ref<Stats>& stats);
    /// Lifts the buy locks that loaded progress has already earned.
    void RefreshLocks();
    SecretSharkVisibility GetSharkVisibility(SharkType shark, bool checkSharkOffers = false) const;

    // Remote changes
    void ApplyContentChanges(const NestedDictionary& block);
    void LoadRemoteConfiguration(RemoteConfigManager& provider);

    // For developers
    void UnlockAllSharks();
    void UnlockAllSharksExceptEvolutions();
    void LockAllSharks();

    // The designers' settings
    const std::vector<SharkType>& m_basicSharksOrder() const { return mContent->m_basicSharksOrder; }
    float healthThresholdStarving() const { return mContent->healthThresholdStarving; }
    float healthThresholdCritical() const { return mContent->healthThresholdCritical; }
    const std::string& healthStarvingString() const { return mContent->healthStarvingString; }
    const std::string& healthCriticalString() const { return mContent->healthCriticalString; }
    const std::vector<std::string>& healthDeadStrings() const { return mContent->healthDeadStrings; }
    float struggleMinAngle() const { return mContent->struggleMinAngle; }
    float struggleAddAmount() const { return mContent->struggleAddAmount; }
    float struggleDecayRate() const { return mContent->struggleDecayRate; }
    int m_numPowerUpLevels() const { return mContent->m_numPowerUpLevels; }
    float m_healthDrainFactorOnStarving() const { return mContent->m_healthDrainFactorOnStarving; }
    float m_healthDrainFactorOnCritical() const { return mContent->m_healthDrainFactorOnCritical; }
    float m_respawnInvincibilityTime() const { return mContent->m_respawnInvincibilityTime; }
    float m_goldRushStartMeterAdd() const { return mContent->m_goldRushStartMeterAdd; }
    float m_goldRushStartMeterCap() const { return mContent->m_goldRushStartMeterCap; }

    const Ref<SharkStatsContent> mContent;
    SharkSpecialPowers mSharkSpecialPowers;

    SharkType currentShark = SharkType::reef;
    SharkType lastPlayedBasicShark = SharkType::reef;
    SharkType m_showSharkNotification = SharkType::none;
    std::vector<bool> PumpkinsCollected = std::vector<bool>(15);
    int SharkOfLibertyPieces = 0;
    bool CoinMultiplierEnabled = false;

    static inline bool m_AwardFirstPlayFreebies = false;  // set when a new game begins
    int Currency = 0;                                     // coins; writing it does not tell the display
    int PremiumCurrency = 0;                              // gems
    Event<int> CurrencyChanged;                           // neither is raised: changes go straight to the display
    Event<int> PremiumCurrencyChanged;

    // What RefreshCurrentSharkStats derives for the current shark
    Handle<GameObject> sharkPrefab;
    Handle<GameObject> PrimaryBabyPrefab;
    SharkType currentGameplaySharkType = SharkType::reef;
    SharkType currentSpawnPointType = SharkType::reef;
    float sharkSize = 1;  // metres
    float sharkScale = 1;
    float sharkHealth = 100;
    float sharkHealthDrainRate = 1;
    float sharkHealthDrainAmpPerSecond = 0;
    float sharkHealthDrainRateGhoulRush = 13;
    float sharkSpeed = 10;
    float sharkBitePower = 0;
    float sharkBoostDrainRate = 1;
    float sharkDamage = 10;
    float babySharkSize = 1;
    float babySharkScale = 1;
    float secondaryBabySharkScale = 1;
    float babyRelativeSize = 1;

private:
    void BookRun(int coins, int gems, float growth);
    void DeriveBody(const Stats& stats);
    void DeriveAbilities(const Stats& stats, float speedShare, float biteShare, float boostShare);
    void ApplySharkChanges(const NestedDictionary& block, const char* key);
    std::vector<SharkType> SharksAfter(SharkType current) const;

    static std::vector<SharkType> mSpecialSharkOrder;  // empty until remote settings give one

    std::vector<Ref<Stats>> m_allStats;
    SharkType m_lastPlayedNoveltyShark = SharkType::horror;
};
