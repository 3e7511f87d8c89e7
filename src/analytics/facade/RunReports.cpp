/*
 * Reports what happens from the start of a run to its end. ReportGameStartedTarvo counts the run
 * first, sends the start event with the new number, and then clears the per-run counters and any
 * upsell left open. ReportGameEnded books time and score through AccumulateRunEnd before sending
 * its own event, so the queued level-ups go out ahead of it. The remaining reports forward their
 * values, a few of them raising a counter first.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "run/areas/Area.h"
#include "shop/catalog/ShopItem.h"
#include "shop/inventory/AccessoriesSetManager.h"

namespace TarvoAnalytics {
namespace {

std::string FullSetEquipped() { return Rozu::_Instance->_AccessoriesSetManager->GetFullEquippedSku(); }

// Whole minutes decide the name: 59 seconds is still under 1 minute, 60 to 119 give the second
// name, 120 to 299 the 2-5 range, and 300 starts the last one.
const char* DeathEventName(int seconds) {
    const int minutes = seconds / 60;
    if (minutes == 0) return "DeathPositionUnder1min";
    if (minutes == 1) return "DeathPosition1-2mins";
    return minutes >= 5 ? "DeathPosition5+mins" : "DeathPosition2-5mins";
}

void CountNewRun() {
    m_KilledBy = EnumName(KILLED_BY::Unknown);
    m_AreaPortalName.clear();
    ++m_GamesSinceLastLevelUp;
    m_bossesKilled.clear();
    // Tested before the count rises, so the player stays in the first-time funnel during the first
    // run and leaves it when the second begins.
    if (m_GameLoopCount > 0) m_IsUserInFirstTimeFunnel = false;
    ++m_GameLoopCount;
    BattlePassManager::Instance()->IncreaseBattlePassGameLoop();
    m_XmasGiftsCollected = 0;
    ++m_NonPersistentGameLoopCount;
    // Drops level-ups that no run end has sent; they would otherwise go out with this run's.
    m_LevelUpDatas.clear();
    m_GameRunId = Concat(m_UserGUID, DateTime::Now());
}

// Sets the marks for the per-level differences back to 0, where the new run's figures begin. Left
// in place, the old marks would be subtracted from the first level of the new run.
void ResetRunAccumulators() {
    m_CountObjectsFound = 0;
    m_NamesObjectsFound.clear();
    m_LevelScorePrevious = m_LevelTimePrevious = m_LevelCoinsPrevious = m_LevelGemsPrevious = 0;
    m_GameCoinsSpent = m_GameLevelCoinsSpent = m_GameGemsSpent = m_GameLevelGemsSpent = 0;
    m_GiantCrabCaveFound = false;
    m_nbGoldRushDone = m_nbMapUsed = 0;
}

// Without this, an upsell begun with no setup in the new run would carry the source and item of an
// earlier one.
void ResetUpsell() {
    m_UpsellSource = m_UpSellItem = kNoUpsell;
    m_UpsellCurrencyType.clear();
    m_UpsellCurrencyAmount = 0;
    m_UpsellPreviousAction = EUpsellAction::None;
}

}  // namespace

// The shark argument is not used; the name and upgrade levels come from the active shark and the
// current stats.
void ReportGameStartedTarvo(SharkType) {
    CountNewRun();
    const SharkProgress& progress = SharkStats::OfRoot()->CurrentStats()->m_progress;
    Send(&Sender::ReportGameStarted, ActiveSharkName(), ToText(m_GameLoopCount), progress.biteLevel,
         progress.speedLevel, progress.boostLevel, progress.sizeLevel, FullSetEquipped());
    ResetRunAccumulators();
    ResetUpsell();
    // The day number wraps around the array: with 7 slots, day 9 would count in slot 2.
    ++m_sessionsPerDay[m_RealDay % m_sessionsPerDay.size()];
}

// One death sends two events with the same position. The second is named after the length of the
// run, so deaths can be told apart by how long the player survived.
void ReportDeath(float x, float y, int time_this_game) {
    Send(&Sender::ReportDeath, ActiveSharkName(), x, y);
    Send(&Sender::ReportDeathPosition, DeathEventName(time_this_game), ActiveSharkName(), x, y);
}

void ReportGameEnded(int time, int64_t score, int64_t coinsCollected, int64_t gemsCollected, int64_t continuesUsed,
                     const AreaTimes& areaGameTimes, float gameLoadDuration, float averageFps, float minFps,
                     float maxFps) {
    AccumulateRunEnd(time, score);
    Send(&Sender::ReportGameEnded, ActiveSharkName(), score, time, coinsCollected, gemsCollected, continuesUsed,
         PostPurchaseFlag(), areaGameTimes.GetOr(Area::Arctic), areaGameTimes.GetOr(Area::AlienWorld),
         areaGameTimes.GetOr(Area::VolcanoIsland), areaGameTimes.GetOr(Area::Titanic), gameLoadDuration, averageFps,
         minFps, maxFps, FullSetEquipped());
    // Cleared only after sending, so the run's spending is still there while the end event is
    // handled.
    m_GameCoinsSpent = m_GameGemsSpent = 0;
}

void ReportAreaPortalEntered(std::string_view portalName) {
    ++m_AreaPortalsEntered;
    Send(&Sender::ReportAreaPortalEntered, portalName, "-1", ToText(m_AreaPortalsEntered));
    // Stored after sending, so during the event the field still holds the portal entered before
    // this one, or nothing if this is the run's first.
    m_AreaPortalName = portalName;
}

void ReportMissionCompleted(std::string_view mission) {
    Send(&Sender::ReportMissionCompleted, ActiveSharkName(), mission);
}

void ReportSaveMeUsed(int saveMeCount, ESaveMeUsing saveMeUsing, int gemsCost, bool iapDone, bool adsButtonShown,
                      bool adsFailedToShown) {
    ++m_SaveMeUseCount;
    Send(&Sender::ReportSaveMeUsed, saveMeCount, EnumName(saveMeUsing), gemsCost, iapDone, adsButtonShown,
         adsFailedToShown);
}

void ReportItemStatus(const ShopItem& shopItem, bool isEquiping) {
    // Baby sharks are let through even if they do not count as equipable; other items that cannot
    // be equipped are not reported.
    if (!shopItem.IsEquipable() && shopItem.itemtype != ShopItem::ItemType::BabyShark) return;
    Send(&Sender::ReportItemStatus, shopItem.id, EnumName(shopItem.m_category), isEquiping ? "equip" : "unequip");
}

void ReportPlayerProgression(std::string_view progression) { Send(&Sender::ReportPlayerProgression, progression); }

void ReportMapUsed(float x, float y) { Send(&Sender::ReportMapUsed, x, y); }

void ReportGameRunRecoveryPopup(int run, std::string_view type, int multiplier, int coins, int gems, int tokens) {
    Send(&Sender::ReportGameRunRecoveryPopup, run, type, multiplier, coins, gems, tokens);
}

void ReportPowerUpsEquipped(std::string_view power1Sku, std::string_view power1Group, std::string_view power2Sku,
                            std::string_view power2Group, std::string_view power3Sku, std::string_view power3Group,
                            std::string_view power4Sku, std::string_view power4Group) {
    Send(&Sender::ReportPowerUpsEquiped, power1Sku, power1Group, power2Sku, power2Group, power3Sku, power3Group,
         power4Sku, power4Group);
}

void ReporAccessoriesSetPopup(std::string_view popupAction, std::string_view setSku, std::string_view origin,
                              int setItemsOwned, int setItemsEquipped, std::string_view setBonus) {
    Send(&Sender::ReporAccessoriesSetPopup, popupAction, setSku, origin, setItemsOwned, setItemsEquipped, setBonus);
}

}  // namespace TarvoAnalytics
