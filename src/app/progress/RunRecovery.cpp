// A run that the process did not live to finish is paid out at the next launch. Its record is never deleted: it goes
// stale when the count of finished runs reaches its number.

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/data/TypedReads.h"
#include "app/flow/FlowManager.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_GameRunRecovery.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "run/areas/Area.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace GameProgress {

namespace {

using GameDataUtils::GetValue;
using Mode = SharkStats::EAddCurrencyMode;

constexpr const char* kRecordKey = "RunRecovery";
constexpr float kGrowthScale = 100'000;
constexpr float kLoadTimeScale = 10'000;
// Differs from 0, which means a pass without tokens. PayTokens ignores it, Settle reports it as 0,
// and the popup receives it as it is.
constexpr int kNoBattlePass = -1;

/// The stored record, and the figures that decide what it is worth.
struct LostRun {
    explicit LostRun(Value stored) : record(std::move(stored)) {}

    /// The run itself was paid, but the video that would have multiplied its coins was cut short.
    bool IsMultiplication() const { return multiplier > 1; }

    // Must stay the first member. The fields below are initialised from it in the order of
    // declaration, and the constructor's argument has been moved from by then.
    Value record;
    int number = GetValue(record, "r", 0);
    int multiplier = GetValue(record, "m", 0);
    int coins = GetValue(record, "c", 0);
    int gems = GetValue(record, "g", 0);
    int tokens = GetValue(record, "o", 0);
    int seconds = GetValue(record, "t", 0);
    int64_t score = GetValue<int64_t>(record, "s");
    SharkType shark = SharkStats::ParseSharkType(GetValue<std::string>(record, "h"));
};

// Missing or broken text gives an empty Value, which callers detect with IsMap.
Value ReadRecord() { return Json::TryParse(Preferences::GetString(kRecordKey)).value_or(Value()); }

// Saved at once, because the process may die before any later chance.
void WriteRecord(const Value& record) {
    Preferences::SetString(kRecordKey, Json::Write(record));
    Preferences::Save();
}

Ref<BattlePassEvent> ActiveBattlePass() {
    const Ref<BattlePassEvent> pass = BattlePassManager::Instance()->GetCurrentEvent();
    return pass && pass->IsActive() ? pass : nullptr;
}

int SecondsIn(Area area) {
    for (const auto& [visited, seconds] : GameLogic::m_areaGameTimes) {
        if (visited == area) return ToInt(seconds);
    }
    return 0;
}

// The product is formed as a double, as two ints could overflow: 2,000,000,000 times 2 does not
// fit an int.
int Multiplied(int coins, int factor) { return ToInt(static_cast<double>(coins) * factor); }

// An ordinary run is owed while fewer runs are finished than its number: run 8 with 7 done. A
// multiplication belongs to a run that was already counted, so there 8 must be done, and the last
// recovered run must be below 8 or the coins would be paid twice.
bool IsOwed(const LostRun& run) {
    const int done = TarvoAnalytics::m_GameLoopDone;
    if (!run.IsMultiplication()) return done < run.number;
    return !mMultiplyCoinsRecoveryDisabled && done == run.number && BizLogic::m_lastGameRunRecovered < done;
}

void RestoreGrowth(const LostRun& run) {
    if (!SharkStats::IsPlayable(run.shark) || !SharkStats::IsBasicShark(run.shark)) return;
    SharkStats::OfRoot()->GetStats(run.shark)->GrowTo(GetValue(run.record, "gr", 0.0f) / kGrowthScale);

    // The growth is already stored at this point; what follows only brings an open main menu up to
    // date.
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::Main) return;
    const auto menu = MenuManager::Instance()->GetCurrentMenu()->GetComponent<UIMenu_Main>();
    if (menu->CurrentShark == run.shark) {
        menu->UpdateSharkProgress();
    } else {
        menu->OnTryScrollToShark(run.shark);
    }
}

void PayMultiplication(const LostRun& run) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    // The run's coins were paid before, so only the rest is added: 100 coins at a multiplier of 3
    // bring 200 more.
    sharks->AddCurrency(Multiplied(run.coins, run.multiplier - 1), Mode::Animated);
    // Offer lowered this figure by the run's coins, and here it is set to the real balance again.
    CurrencyManager::Instance()->SetCurrency(sharks->Currency, ECurrencyType::Coins);
    const int reported = BizLogic::IsAdsFree() ? BizLogic::mResultsAdsFreeMultiplier : run.multiplier;
    TarvoAnalytics::ReportMultiplyEarnedCoinsByVideoAdWatch(TarvoAnalytics::EMultiplyEarnedCoinsResult::VideoAdShown,
                                                            static_cast<float>(reported), run.coins);
}

void PayTokens(int tokens) {
    const Ref<BattlePassEvent> pass = ActiveBattlePass();
    if (tokens <= 0 || !pass) return;
    // Tokens are handed in one at a time, and the loop ends early when the pass has none left to
    // collect.
    for (int token = 0; token < tokens && pass->m_tokensAvailable > 0; ++token) pass->CollectableCollected(true);
    // Adds the tokens of the completed levels to those of the present one: at level 3 with 10 per
    // level and 4 collected, 4 + 10 * 2 = 24.
    const int balance = pass->m_totalTokensCollected + pass->m_tokensPerLevel * (pass->m_level - 1);
    TarvoAnalytics::ReportBattlePassTokensCollected(tokens, balance, pass->m_battlePassGameLoop);
    pass->GetCurrentTokensAvailable();
}

void ReportRun(const LostRun& run) {
    if (const Value& levelUps = run.record["lu"]; levelUps.IsList()) {
        for (const Value& levelUp : levelUps.AsList()) {
            TarvoAnalytics::ReportGameRunRecoveryLevelUps(run.shark, Text::Split(levelUp.ToString(), ';'));
        }
    }
    const TarvoAnalytics::AreaTimes areaTimes{{Area::VolcanoIsland, GetValue(run.record, "av", 0.0f)},
                                              {Area::Titanic, GetValue(run.record, "at", 0.0f)}};
    // Undoes the scaling from the backup: 15000 stands for 1.5 seconds.
    const float loadSeconds = GetValue(run.record, "ld", 0.0f) / kLoadTimeScale;
    TarvoAnalytics::ReportGameEnded(run.seconds, run.score, run.coins, run.gems, GetValue(run.record, "sm", 0),
                                    areaTimes, loadSeconds, 0, 0, 0);
}

void PayRun(const LostRun& run) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    sharks->AddCurrency(run.coins, Mode::Animated);
    sharks->AddPremiumCurrency(run.gems, Mode::Animated);
    TarvoAnalytics::ReportCoinsCollected(run.coins, TarvoAnalytics::CURRENCY_SOURCES::GameRun);
    TarvoAnalytics::ReportGemsCollected(run.gems, TarvoAnalytics::CURRENCY_SOURCES::GameRun);
    PayTokens(run.tokens);
    Rozu::_Instance->_GameStats->RaiseStat(GameStats::StatsType::highestScore, run.score);
    ReportRun(run);
}

// Takes its own copy, since the coins may be raised for players without ads. The raised amount is
// then used for the payment, the game-end report and the popup report alike.
void Settle(LostRun run) {
    if (run.IsMultiplication()) {
        PayMultiplication(run);
    } else {
        if (BizLogic::IsAdsFree()) run.coins = Multiplied(run.coins, BizLogic::mResultsAdsFreeMultiplier);
        PayRun(run);
    }
    // Keeps a multiplication from being owed again. It has to be set before the save, so that the
    // payment and this mark are stored together.
    BizLogic::m_lastGameRunRecovered = TarvoAnalytics::m_GameLoopDone;
    Rozu::SaveGame(false);
    const char* kind = run.IsMultiplication() ? "multiplyCoinsRecovery" : "runProgressRecovery";
    TarvoAnalytics::ReportGameRunRecoveryPopup(run.number, kind, run.multiplier, run.coins, run.gems,
                                               std::max(run.tokens, 0));
}

void Offer(const LostRun& run) {
    // Counts the lost run as finished as soon as it is offered, which makes an ordinary record
    // stale for IsOwed. Settle relies on it too when it notes the last recovered run.
    TarvoAnalytics::m_GameLoopCount = TarvoAnalytics::m_GameLoopDone = run.number;
    RestoreGrowth(run);
    if (run.IsMultiplication()) {
        // Only the currency manager's figure drops; the balance in SharkStats stays as it is until
        // PayMultiplication adds to it.
        CurrencyManager::Instance()->SetCurrency(SharkStats::OfRoot()->Currency - run.coins, ECurrencyType::Coins);
    }
    const auto popup = PopupManager::Instance()->GetPopup<Popup_GameRunRecovery>(EPopupType::GameRunRecovery);
    popup->Setup(run.score, run.seconds, GetValue(run.record, "k", 0), run.coins, run.gems, run.tokens, run.multiplier);
    // The run is captured by value, because the popup closes after this function has returned.
    // Payment follows whichever way it is closed.
    popup->ShowPopup({kNoOwner, [run](ECloseAction) { Settle(run); }});
}

}  // namespace

void BackupGameRunProgress(int coins, int gems) {
    if (mGameRunRecoveryDisabled) return;
    const Ref<BattlePassEvent> pass = ActiveBattlePass();
    // Replaces the whole record, so a multiplier left by an earlier run disappears and this one
    // reads as an ordinary run. IsOwed later compares "r" with the count of finished runs.
    const Value record = ValueMap{
        {"r", TarvoAnalytics::m_GameLoopCount},
        {"h", EnumName(SharkStats::OfRoot()->currentShark)},
        {"c", coins},
        {"g", gems},
        {"o", pass ? pass->m_tokensCollectedInCurrentGameRun : 0},
        {"s", GameLogic::playerScore()},
        {"t", ToInt(GameLogic::GameTime)},
        {"k", ReduvIvudirodManager::Instance()->mInvadersKilledInCurrentRun},
        {"sm", GameLogic::mNumSaveMeDoneWithGems},
        {"gr", ToInt(GameLogic::player()->growthFactor() * kGrowthScale)},
        {"lu", Json::TryParse(TarvoAnalytics::GetLevelUpsDataForGameRunRecovery()).value_or(Value::NewList())},
        {"av", SecondsIn(Area::VolcanoIsland)},
        {"at", SecondsIn(Area::Titanic)},
        {"ld", ToInt(Rozu::_FlowManager->mLoadGamePlayTaskDuration * kLoadTimeScale)},
    };
    if (const auto events = GameEventsManagersController::Instance(); events->IsActive())
        record.Set("daz", events->Save());
    WriteRecord(record);
}

void BackupGameCoinsMultiply(int coins, int multiplier) {
    if (mGameRunRecoveryDisabled || mMultiplyCoinsRecoveryDisabled) return;
    // Builds on the record of the same run and changes just two entries, so the run's number
    // stays. A multiplier above 1 turns the record into a multiplication. Without a record there
    // is nothing to extend.
    const Value record = ReadRecord();
    if (!record.IsMap()) return;
    record.Set("c", coins);
    record.Set("m", multiplier);
    WriteRecord(record);
}

Task<bool> CheckGameRunRecoveryAsync(bool showPopup) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    // The switches are read before the record is judged, and the backup functions obey them from
    // then on. A missing key keeps the present setting.
    mGameRunRecoveryDisabled = config.GetVariableBoolean("GameRunRecovery.Disabled", mGameRunRecoveryDisabled);
    mMultiplyCoinsRecoveryDisabled =
        config.GetVariableBoolean("GameRunRecovery.DisableMultiplyCoins", mMultiplyCoinsRecoveryDisabled);
    LostRun run(ReadRecord());
    if (mGameRunRecoveryDisabled || !run.record.IsMap()) co_return false;

    co_await Yield();
    // Tested after the yield, so it sees the run counters as they are on resuming.
    if (!IsOwed(run)) co_return false;
    if (run.record["daz"].IsMap()) GameEventsManagersController::Instance()->Load(run.record["daz"]);
    // Tokens can't be paid without an active pass. Overwriting them here also keeps them from
    // making the run worth offering in the next test.
    if (!ActiveBattlePass()) run.tokens = kNoBattlePass;
    if (run.gems <= 0 && run.coins <= 0 && run.tokens <= 0) co_return false;
    // The task does not wait for the popup: it answers true while the payment is still to come,
    // when the popup closes.
    if (showPopup) Offer(run);
    co_return true;
}

}  // namespace GameProgress
