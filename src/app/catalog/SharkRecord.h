#pragma once

#include "app/catalog/SharkStatsContent.h"
#include "foundation/text/CachedLocalization.h"

ENUM(SecretSharkVisibility, invalid, invisible, siluette, shark);

/// What the player has achieved with one shark.
struct SharkProgress {
    bool buyLocked = false;   // cannot be bought yet
    bool playLocked = false;  // not owned
    int speedLevel = 0, biteLevel = 0, boostLevel = 0;
    float currentLevelGrowth = 0;  // the grown share of the current size level
    int sizeLevel = 1;
    bool hasBeenUnlocked = false;
    bool hasBeenVisited = false;

    /// The grown share of the full size.
    float growth() const { return m_growth; }
    void SetGrowth(float value) { m_growth = value < 1 ? value : 1; }

private:
    float m_growth = 0;
};

/// One shark of the catalogue, known elsewhere as `SharkStats::Stats`: the designers' numbers beside the player's
/// progress.
class SharkRecord : public Object {
public:
    explicit SharkRecord(Ref<SharkStatsContent::Stats> content);

    /// A shared record of defaults.
    static Ref<SharkRecord> Nop();

    /// The discount label for a fraction: 0.257 shows 26, or 25 when cut down.
    static std::string FormatDiscount(float discount);
    static std::string FormatDiscountToDown(float discount);

    const std::string& LocalisedName() const { return m_cachedName.Get(); }
    const std::string& LocalisedShortName() const { return m_cachedShortName.Get(); }
    std::string LocalisedDescription() const;
    std::string LocalisedPanelDescription() const;

    /// The template that swims in a run; nothing, and an error in the log, when it is missing.
    Handle<GameObject> modelPrefab() const;
    bool isSecretShark() const;
    /// Metres, at the current growth.
    float size() const;
    bool HasEvolution() const { return !IsEvolved && evolvedSharkType() != SharkType::none; }
    /// The buy lock as the shop sees it: a high score lifts that of a novelty shark.
    bool IsBuyLocked() const;

    float GetTotalGrowthForLevel(int level) const;
    float GetTotalGrowth();
    /// Sets the growth that the first `level` size levels take.
    void SetGrowthLevel(int level, bool keepLevelGrowth);
    /// Sets the growth, and the size level and progress that follow from it.
    void GrowTo(float growth);

    Vector3 m_babySharkPivot() const { return mContent->m_babySharkPivot.ToVector3(); }
    void SetBabySharkPivot(const Vector3& pivot) { mContent->m_babySharkPivot.FromVector3(pivot); }
    std::array<Vector3, 4> m_sharkSquadPivots() const;
    void SetSharkSquadPivots(int index, const Vector3& pivot);
    void SetMaxNumLevels(int levels) { mContent->maxNumLevels = levels; }

    SharkType sharkType() const { return mContent->sharkType; }
    const std::string& name() const { return mContent->name; }
    const std::string& shortName() const { return mContent->shortName; }
    const std::string& description() const { return mContent->description; }
    const std::string& panelDescription() const { return mContent->panelDescription; }
    const std::string& spriteName() const { return mContent->spriteName; }
    const std::vector<std::string>& eatIconsName() const { return mContent->eatIconsName; }
    bool isEvolution() const { return mContent->isEvolution; }
    SharkType evolvedSharkType() const { return mContent->evolvedSharkType; }
    SharkType baseSharkType() const { return mContent->baseSharkType; }
    SharkType gameplayType() const { return mContent->gameplayType; }
    SharkType spawnPointType() const { return mContent->spawnPointType; }
    float sizeMetresMin() const { return mContent->sizeMetresMin; }
    float sizeMetresMax() const { return mContent->sizeMetresMax; }
    float actualModelSizeMetres() const { return mContent->actualModelSizeMetres; }
    float babyRelativeSize() const { return mContent->babyRelativeSize; }
    float m_babySharkHomeZ() const { return mContent->m_babySharkHomeZ; }
    float m_babySharkAttackZ() const { return mContent->m_babySharkAttackZ; }
    float healthMin() const { return mContent->healthMin; }
    float healthMax() const { return mContent->healthMax; }
    float healthDrainRate() const { return mContent->healthDrainRate; }
    float healthDrainAmpPerSecond() const { return mContent->healthDrainAmpPerSecond; }
    float healthDrainRateGhoulRush() const { return mContent->healthDrainRateGhoulRush; }
    int PriceInCoins() const { return mContent->priceInCoins; }
    int PriceInGems() const { return mContent->priceInGems; }
    bool CanBeBoughtWithAds() const { return mContent->canBeBoughtWithAds; }
    int UnlockSpecialSharkAtScore() const { return mContent->unlockSpecialSharkAtScore; }
    float speedMin() const { return mContent->speedMin; }
    float speedMax() const { return mContent->speedMax; }
    float bitePowerMin() const { return mContent->bitePowerMin; }
    float bitePowerMax() const { return mContent->bitePowerMax; }
    float boostTimeMin() const { return mContent->boostTimeMin; }
    float boostTimeMax() const { return mContent->boostTimeMax; }
    float invaderDamageMin() const { return mContent->invaderDamageMin; }
    float invaderDamageMax() const { return mContent->invaderDamageMax; }
    const std::vector<int>& costPerLevel() const { return mContent->costPerLevel; }
    const std::vector<float>& growthPerLevel() const { return mContent->growthPerLevel; }
    float growthMultiplier() const { return mContent->growthMultiplier; }
    int maxNumLevels() const { return mContent->maxNumLevels; }
    float healthDrainDepthMin() const { return mContent->healthDrainDepthMin; }
    float healthDrainMultiplierMin() const { return mContent->healthDrainMultiplierMin; }
    float healthDrainDepthMax() const { return mContent->healthDrainDepthMax; }
    float healthDrainMultiplierMax() const { return mContent->healthDrainMultiplierMax; }
    int goldRushPointsBarrier() const { return mContent->goldRushPointsBarrier; }
    float goldRushDuration() const { return mContent->goldRushDuration; }
    int goldRushPointsMultiplier() const { return mContent->goldRushPointsMultiplier; }
    float goldRushSpeedMultiplier() const { return mContent->goldRushSpeedMultiplier; }
    int minSecondsToPlaySharnyata() const { return mContent->minSecondsToPlaySharnyata; }
    bool m_eatMines() const { return mContent->m_eatMines; }
    bool m_eatUltramines() const { return mContent->m_eatUltramines; }
    int m_destroyerSharkRange() const { return mContent->m_destroyerSharkRange; }

    bool IsEvolved = false;  // its evolved form has taken its place
    bool ShowEvolved = true;
    bool ShowEvolveNotification = true;
    SecretSharkVisibility m_lastVisibility = SecretSharkVisibility::shark;
    std::vector<float> levelBands = std::vector<float>(10);  // the total growth at the end of each size level
    SharkProgress m_progress;
    Handle<GameObject> PrimaryBabyPrefab;
    const Ref<SharkStatsContent::Stats> mContent;

private:
    float m_totalGrowth = 0;
    Tarvo::CachedLocalization m_cachedName;
    Tarvo::CachedLocalization m_cachedShortName;
};
