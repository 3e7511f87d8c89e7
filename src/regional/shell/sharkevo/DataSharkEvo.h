#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "regional/shell/QRVMonoSingleton.h"
#include "sharks/SharkType.h"

namespace QRV {

/// The evolved sharks' prices and trial runs: what "configEvo" allows each one, how many trials the player has had
/// today, and the start and end of a trial run, which lends the player an evolved shark for one run.
class DataSharkEvo : public QRVMonoSingleton<DataSharkEvo> {
public:
    /// What "configEvo" gives one evolved shark; 0 where it says nothing readable.
    struct SharkInfo {
        int trialAd = 0;    // trial runs a day paid by a video
        int trialGem = 0;   // trial runs a day paid in gems
        int gemTrial = 0;   // the gems of one trial run
        int gemPrice = 0;   // to buy the shark
        int coinPrice = 0;  // to buy it; 0 sells it for gems only
        int coinShark = 0;  // sharks to own before it sells for coins

        int totalTrialsAd() const { return trialAd; }
        bool enableTrialViaAd() const { return trialAd > 0; }
        int totalTrialsGem() const { return trialGem; }
        bool enableTrialViaGem() const { return trialGem > 0; }
        int priceGemTrial() const { return gemTrial; }
        int priceGems() const { return gemPrice; }
        int priceCoins() const { return coinPrice; }
        int sharksToBuyWithCoins() const { return coinShark; }
        bool disableBuyWithCoins() const;
    };

    /// The trial runs of one day, by shark. The day is "yyyyMMdd" of the server's clock.
    class DataEvo {
    public:
        int trialedCountAd(SharkType shark, DateTime now) { return trialedCount(shark, now, trialsAd); }
        int trialedCountGem(SharkType shark, DateTime now) { return trialedCount(shark, now, trialsGem); }
        void trialOnceAd(SharkType shark, DateTime now) { trialOnce(shark, now, trialsAd); }
        void trialOnceGem(SharkType shark, DateTime now) { trialOnce(shark, now, trialsGem); }
        int trialedCount(SharkType shark, DateTime now, std::map<SharkType, int>& tally);
        void trialOnce(SharkType shark, DateTime now, std::map<SharkType, int>& tally);
        /// A new day clears both tallies.
        void checkAndReset(DateTime now);

        std::string dateKey;
        std::map<SharkType, int> trialsAd;
        std::map<SharkType, int> trialsGem;
    };

    static constexpr const char* kConfigAsset = "configEvo";

    /// Throws `KeyError` for a shark that "configEvo" does not list.
    const SharkInfo& sharkInfo(SharkType shark) const;
    int remainingTrialsViaAd(SharkType shark, DateTime now);
    int remainingTrialsViaGem(SharkType shark, DateTime now);
    void trialedOnceViaAd(SharkType shark, DateTime now) { dataEvo.trialOnceAd(shark, now); }
    void trialedOnceViaGem(SharkType shark, DateTime now) { dataEvo.trialOnceGem(shark, now); }

    /// {"a": day, "b": {shark: video trials}, "c": {shark: gem trials}}. What does not read is skipped.
    void load(const Value& saved);
    Value save() const;

    /// Lends the shark for one run and starts it.
    void startGameTrial(SharkType shark);
    /// After the trial run: gives the player's own shark back and opens the trial's menu again.
    void gotoSharkEvoMenuFromGame();
    /// The current and last played basic shark to save: during a trial run, the player's own ones.
    SharkType currentSharkToSave() const;
    SharkType lastPlayedBasicSharkToSave() const;

    /// The first entry for a shark wins; a name that is no shark, or a value that is no object, is skipped.
    void readSettings(const Value& config);

    std::map<SharkType, SharkInfo> settings;
    DataEvo dataEvo;
    SharkType currentSharkBeforeTrial = SharkType::none;
    SharkType lastPlayedBasicSharkBeforeTrial = SharkType::none;
    bool isTrial = false;  // from the start of a trial run until the return to its menu; never saved

protected:
    void Awake() override;

    REGISTERED(DataSharkEvo, QRVMonoSingleton);
};

}  // namespace QRV
