// From the shark's death to the results screen.

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/flow/FlowManager.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "app/sound/SoundPlayer.h"
#include "liveops/gacha/GachaManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/kills/BonusMultiplier.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "ui/hud/UIHudManager.h"

namespace {

using Stat = GameStats::StatsType;

// In seconds, the gap between a refused rescue and the settling of the run.
constexpr float kSecondsBeforeResults = 1;

// The answer to the offer made in OnSharkDeathTarvo, from the HUD or from that method itself when
// there is no HUD. A refusal leads to OnPlayerDeath after the wait; a rescue revives the shark and
// leaves the run unsettled, so nothing is paid or recorded yet.
void OnSaveMeAnswered(bool sharkSaved, bool savedByVideoAd) {
    if (!sharkSaved) {
        Rozu::Wait(kSecondsBeforeResults, &GameLogic::OnPlayerDeath, true);
        return;
    }
    GameLogic::player()->ComeBackToLife(savedByVideoAd);
    // The jingle is an extra: without a sound player or a camera to play it from, the shark is
    // still revived.
    if (App::soundPlayer() && GameLogic::gameCamera()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_SaveMe, GameLogic::gameCamera()->jingleSource());
    }
}

/// Works out the three bonuses, and gives the coins that the run pays.
int SettleCoins() {
    // The coins picked up during the run, before any bonus. The accessory bonus is a share of this
    // figure alone, not of the other two bonuses.
    const int collected = GameLogic::sessionStandardCurrency();
    GameLogic::survivalBonus = BonusMultiplier::Instance()->GetSurvivalBonus(GameLogic::GameTime);
    GameLogic::bonusObjBonus = BonusMultiplier::Instance()->GetBonusObjectPoints();
    // The gold effect is a factor, so 1 gives no bonus. A part of a coin is rounded up: with 1.25
    // and 250 collected coins, 62.5 becomes 63.
    GameLogic::accessoryBonus = CeilToInt((GameLogic::accessoryEffects().m_gold - 1) * static_cast<float>(collected));
    const int total = collected + GameLogic::survivalBonus + GameLogic::bonusObjBonus + GameLogic::accessoryBonus;
    // The multiplier covers the bonuses too, but the three bonus fields keep their values from
    // before it. Their sum with the collected coins is therefore smaller than the payout whenever
    // the multiplier is above 1.
    return GameProgress::BizLogic::IsAdsFree() ? total * GameProgress::BizLogic::mResultsAdsFreeMultiplier : total;
}

// Without a frame rate runner the report still goes out, with zeros for the average, minimum and
// maximum.
void ReportRun(int coins, const Handle<AnalyticsFPSHeatmapRunner>& frameRates) {
    const float average = frameRates ? frameRates->GetAverage() : 0;
    if (frameRates) frameRates->Stop();
    TarvoAnalytics::ReportGameEnded(ToInt(GameLogic::GameTime), GameLogic::playerScore(), coins,
                                    GameLogic::sessionPremiumCurrency(), GameLogic::mNumSaveMeDoneWithGems,
                                    GameLogic::m_areaGameTimes, Rozu::_FlowManager->mLoadGamePlayTaskDuration, average,
                                    frameRates ? frameRates->Min : 0, frameRates ? frameRates->Max : 0);
}

}  // namespace

void GameLogic::OnSharkDeath(float seconds) {
    OnSharkDeathTarvo(seconds);
    QRV::QRVTracking::Instance()->saveMe(ToInt(seconds));
}

// Backs up before asking, so the backup holds the coins as collected, without bonuses. With no HUD
// to ask through, the offer counts as refused and the run still reaches its end.
void GameLogic::OnSharkDeathTarvo(float seconds) {
    GameProgress::BackupGameRunProgress(m_sessionStandardCurrency, m_sessionPremiumCurrency);
    if (UIHudManager::Instance()) {
        UIHudManager::Instance()->ShowSaveMe(seconds, &OnSaveMeAnswered);
    } else {
        OnSaveMeAnswered(false, false);
    }
}

void GameLogic::OnPlayerDeath() {
    // Only the first call gets past this line. A second one would add the same coins and gems to
    // the totals again.
    if (std::exchange(IsGameOver, true)) return;
    App::gameLogic()->StopSlowMotion();
    if (UIHudManager::Instance()) UIHudManager::Instance()->ActivateMoonRushEffect(false);

    // Settled once and kept, because the backup, the statistics, the report and the shark's own
    // record must all show the same sum.
    const int coins = SettleCoins();
    GameProgress::BackupGameRunProgress(coins, m_sessionPremiumCurrency);
    App::gameStats()->AddToStat(Stat::totalCoins, coins);
    // The record counts what the run paid, bonuses included, as the results screen and the total do.
    App::gameStats()->RaiseStat(Stat::mostCoins, coins);
    App::gameStats()->AddToStat(Stat::totalGems, m_sessionPremiumCurrency);
    GachaManager::Instance()->GiveSessionRewards();
    ReportRun(coins, m_analyticsFpsHeatmapRunner);
    if (const auto gameEvent = GameEventsManagersController::Instance()->GameEventManager) gameEvent->OnGameRunEnd();

    if (const Ref<SharkStats>& sharks = App::sharkStats()) {
        // Growth is what this run added, not the shark's whole growth: from 0.25 at the start to
        // 0.75 now counts as 0.5. A novelty shark is credited with coins and gems but no growth.
        const float growth = sharks->IsCurrentNoveltyShark() ? 0 : ms_player->growthFactor() - m_sessionStartGrowth;
        sharks->AddToSharkStats(coins, m_sessionPremiumCurrency, growth);
    }
    Rozu::_Instance->StartRoutine(Rozu::_FlowManager->Launch_ResultsScreen_FromGameplay());
}

// Records keep the better value while totals add up: after a best swim of 300, a run of 240 leaves
// the record alone and adds 240 to the total. The distance is cleared once counted, but GameTime
// is not, so each call adds the time again.
void GameLogic::CheckEndGameAchievements() {
    GameStats& stats = *App::gameStats();
    const int metres = ToInt(m_distTravelledThisTime);
    stats.RaiseStat(Stat::longestSwim, metres);
    stats.AddToStat(Stat::totalSwam, metres);
    SetDistSwamThisTime(0);

    const int seconds = ToInt(GameTime);
    stats.AddToStat(Stat::totalTime, seconds);
    stats.RaiseStat(Stat::bestSurvivalTime, seconds);
}
