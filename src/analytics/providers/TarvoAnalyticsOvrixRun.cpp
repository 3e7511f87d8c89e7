/*
 * Turns gameplay, economy, live-event and ad moments into named analytics events, each a set of
 * key and value pairs passed to SendEvent. Values come from three places: the caller's arguments,
 * shared state such as m_GameLoopCount and m_GameRunId, and managers queried at the moment of the
 * call. The methods here only read that shared state, so whatever changes it has to run before the
 * matching report. m_GameRunId goes out with the start, end and power-up events of a run, which
 * lets them be joined later. File-local helpers shape text and numbers and add the larger groups
 * of fields before the event is sent.
 */
#include <cmath>

#include "analytics/facade/AnalyticsSenders.h"
#include "analytics/providers/OvrixEventValues.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/SystemInfo.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "save/PersistenceManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"
#include "services/native/TarvoNativeBinding.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

using namespace OvrixEventValues;
using namespace TarvoAnalytics;
using Params = TarvoAnalyticsOvrix::Params;

// Compared for equality with m_CountObjectsFound when a run ends: 15 found sends allBonusObjects
// as true, 14 sends false. It has to change together with the number of objects a run can count.
constexpr int kAllBonusObjects = 15;
// Positions 0 to 3 become the keys Baby2 to Baby5. Baby1 belongs to AddEquipment, which is why the
// numbering starts at 2.
constexpr int kSecondaryBabyPositions = 4;
// Has to stay a floating-point constant. TwoDecimals divides an int by it, and an integer constant
// would make that an integer division, turning 123 / 100 into 1 instead of 1.23.
constexpr double kHundredths = 100;

// Shared by the game-end and session-start events, so both describe the device quality with the
// same text under DeviceType.
std::string DeviceTier() {
    return Tarvo::ToStringRetrocompatible(Tarvo::DevicePerformanceManager::Instance().DeviceQuality());
}

/// Two decimals, cut toward zero: 1.239 is 1.23 and -1.239 is -1.23.
float TwoDecimals(float value) {
    // The inner cast to int does the cutting: 1.239 scales to about 123.9, becomes 123 and is
    // divided back to 1.23. The scaled value has to fit in an int, which limits the input to
    // roughly 21 million either way.
    return static_cast<float>(static_cast<int>(static_cast<double>(value) * kHundredths) / kHundredths);
}

// Asks for the invariant culture, so that the text of a coordinate does not follow the language
// settings of the player's device. The death and map events both use it and therefore write
// positions alike.
std::string Coordinate(float value) { return ToText(value, "N2", Culture::Invariant()); }

// Applied to shop ids before they are sent, so "Blue Baby" goes out as "BlueBaby". The lookups in
// the inventory use the untouched id, so strip the spaces only for the event.
std::string WithoutSpaces(std::string_view id) { return Text::Replace(id, " ", ""); }

// Gives null both when there is no controller and when the controller holds no manager. Callers
// have to test the result before using it, and they skip their event when it is null.
Ref<GameEventManager> CurrentGameEvent() {
    const Ref<GameEventsManagersController> controller = GameEventsManagersController::Instance();
    return controller ? controller->GameEventManager : nullptr;
}

// Walks the whole shop catalogue once and splits what is equipped into one baby for Baby1 and a
// comma-separated list for ItemsEquipped. Needs Rozu::_Instance with its inventory and shop
// managers in place, since they are dereferenced directly.
void AddEquipment(Params& event) {
    std::string baby;
    std::string equipped;
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        // Secondary babies are left out here even when equipped, because AddSecondaryBabies
        // reports them by squad position. Without this test they would also show up in
        // ItemsEquipped.
        if (!inventory.IsEquipped(item->id) || item->itemtype == ShopItem::ItemType::SecondaryBabyShark) continue;
        // An equipped baby counts as Baby1 only while it is enabled as well. One that is equipped
        // but not enabled falls to the other branch and is listed with the ordinary items. Should
        // several babies qualify, the last one in catalogue order is kept.
        if (item->itemtype == ShopItem::ItemType::BabyShark && inventory.IsEnabled(item->id)) {
            baby = WithoutSpaces(item->id);
        } else {
            // The comma goes in front of every item but the first, so the list has no leading or
            // trailing separator: "Hat", then "Jet Pack", gives "Hat,JetPack".
            equipped += (equipped.empty() ? "" : ",") + WithoutSpaces(item->id);
        }
    }
    // Both keys are written on every call. With nothing equipped, Baby1 is the word NoBaby, while
    // ItemsEquipped is simply an empty string.
    event["Baby1"] = baby.empty() ? "NoBaby" : baby;
    event["ItemsEquipped"] = equipped;
}

// Describes the squad of the shark selected in SharkStats, not of a shark passed in by the caller.
// The selected shark has to be up to date before the start of the run is reported.
void AddSecondaryBabies(Params& event) {
    const int index = SharkStats::GetBasicIndex(SharkStats::OfRoot()->currentShark);
    // A shark with no entry in the squad table, or a negative index, leaves Baby2 to Baby5 out of
    // the event altogether. That differs from an empty slot, which is reported with a word. The
    // size is cast to int so that the comparison with a signed index stays signed.
    if (index < 0 || index >= static_cast<int>(InventoryManager::sharkSquadOrder.size())) return;
    const InventoryManager::Squad& squad = InventoryManager::sharkSquadOrder[index];
    const int allowed = Rozu::_Instance->_InventoryManager->GetMaxSecondaryBabySharksAllowed();
    for (int position = 0; position < kSecondaryBabyPositions; ++position) {
        const std::string key = Concat("Baby", position + 2);
        // A squad may hold fewer entries than there are positions, so the size is tested before
        // the element is read. A filled slot is reported whatever the allowed count says; that
        // count only matters for slots that are empty.
        if (position < static_cast<int>(squad.size()) && !squad[position].empty()) {
            event[key] = WithoutSpaces(squad[position]);
        } else {
            // Separates a slot the player could fill from one not open yet. With 2 allowed and a
            // squad of just "Red Baby", Baby2 is RedBaby, Baby3 is NoBaby, and Baby4 and Baby5 are
            // NotAvailable.
            event[key] = position < allowed ? "NoBaby" : "NotAvailable";
        }
    }
}

// Builds the fields that the two event-run endings have in common, and sends nothing itself. The
// callers add their own figures to the returned set and then send it, so a key changed here
// changes in both events.
Params GameEventEnd(std::string_view eventId, std::string_view startDate, std::string_view endDate) {
    return {{"eventName", TextOrAbsent(eventId)},           {"eventStartDate", TextOrAbsent(startDate)},
            {"eventEndDate", TextOrAbsent(endDate)},        {"shark", CurrentSharkType()},
            {"maxSharkProgress", GetMaxSharkProgression()}, {"GameLoop", m_GameLoopCount}};
}

}  // namespace

// Reports the summary of a finished run under Gameplay.GameEnd. The caller supplies score, time,
// currency, area times and frame rates, while starting stats, bosses, found objects and the
// death-related counters are read from shared state. Call it before that state is reset for
// another run, or the summary would mix two runs. The unnamed argument after gemsCollected is
// accepted but not sent.
void TarvoAnalyticsOvrix::ReportGameEnded(std::string_view shark, int64_t score, int gameDuration,
                                          int64_t coinsCollected, int64_t gemsCollected, int64_t,
                                          std::string_view postPurchase, float areaArtic, float areaXeno,
                                          float areaVolcano, float areaTitanic, float gameLoadDuration,
                                          float averageFps, float minFps, float maxFps,
                                          std::string_view fullSetEquipped) {
    // The power-up manager may be missing. The event still goes out then, with a selected count of
    // 0 and an empty list handed to TextOrAbsent.
    const Handle<PowerUpsManager>& powerUps = PowerUpsManager::Instance();
    const int powerUpsSelected = powerUps ? powerUps->PowerUpsSelected : 0;
    // PowerUpsAvailable is a pointer of its own and can be null although the manager exists, so
    // both are tested before it is dereferenced. The text is kept in a local string, which stays
    // alive while the event is being built.
    const std::string powerUpsAvailable =
        powerUps && powerUps->PowerUpsAvailable ? *powerUps->PowerUpsAvailable : std::string();
    // Lowest and highest frame rates are cut to whole numbers, so 29.8 is sent as 29, while the
    // average keeps its fraction. The starting stats pass through TwoDecimals, but the area times
    // and the load time are sent as received. FriendBonus and FPSData are sent with fixed values,
    // so the keys are present in the event without carrying run data.
    SendEvent("Gameplay.GameEnd", {{"Shark", TextOrAbsent(shark)},
                                   {"GameDuration", gameDuration},
                                   {"GameScore", score},
                                   {"CoinsCollected", coinsCollected},
                                   {"GemsCollected", gemsCollected},
                                   {"UsedContinue", SavesUsed()},
                                   {"PostPurchaseFlag", TextOrAbsent(postPurchase)},
                                   {"FriendBonus", 0},
                                   {"UnitsSwam", static_cast<int>(GameLogic::distSwamThisTime())},
                                   {"SessionCount", m_SessionNum},
                                   {"GameLoop", m_GameLoopCount},
                                   {"TimeInArctic", areaArtic},
                                   {"TimeInXeno", areaXeno},
                                   {"TimeInVolcanoIsland", areaVolcano},
                                   {"TimeInTitanic", areaTitanic},
                                   {"DeviceModel", SystemInfo::Current().deviceModel},
                                   {"DeviceType", DeviceTier()},
                                   {"LoadTime", gameLoadDuration},
                                   {"Min", static_cast<int>(minFps)},
                                   {"Max", static_cast<int>(maxFps)},
                                   {"Average", averageFps},
                                   {"FPSData", ""},
                                   {"BatteryLevel", BatteryLevel()},
                                   {"ControlChoice", ControlChoice()},
                                   {"MaxSharkProgression", GetMaxSharkProgression()},
                                   {"Mode", Mode()},
                                   {"nbMapUsed", m_nbMapUsed},
                                   {"nbGoldRushDone", m_nbGoldRushDone},
                                   {"fullSetEquipped", TextOrNone(fullSetEquipped)},
                                   {"initHealth", TwoDecimals(m_initHealth)},
                                   {"initHealthDrainRate", TwoDecimals(m_initHealthDrain)},
                                   {"initSpeed", TwoDecimals(m_initSpeed)},
                                   {"initBoostTime", TwoDecimals(m_initBoostTime)},
                                   {"initGoldRushDuration", TwoDecimals(m_initGoldRushDuration)},
                                   {"initGoldRushPointsMultiplier", TwoDecimals(m_initGoldRushPointsMultiplier)},
                                   {"allBonusObjects", m_CountObjectsFound == kAllBonusObjects},
                                   {"bonusObjects", m_NamesObjectsFound},
                                   {"bossesSpawn", GetBossesSpawnedData()},
                                   {"bossesKilled", GetBossesKilledData()},
                                   {"crabCaveFound", m_GiantCrabCaveFound},
                                   {"runId", m_GameRunId},
                                   {"nbPowerUpsEquipped", powerUpsSelected},
                                   {"PowerUpsAvailable", TextOrAbsent(powerUpsAvailable)}});
}

// Opens the reporting of a run with the build, the player's progress, the shark's levels and the
// equipment. The fields known at once go into the initializer, then the helpers add the baby and
// item keys, and the rest is assigned before sending. The second argument is not sent.
void TarvoAnalyticsOvrix::ReportGameStarted(std::string_view shark, std::string_view, int biteLevel, int speedLevel,
                                            int boostLevel, int sharkLevel, std::string_view fullSetEquipped) {
    const Ref<PersistenceManager>& persistence = Rozu::PersistenceManager();
    // Without a persistence manager TarvoID is an empty string, and the event is still sent. The
    // null test has to stay in front of the call, because the id is asked from that object.
    Params event{{"AppVersion", TarvoNativeBinding::GetBundleVersion()},
                 {"TarvoID", persistence ? persistence->GetCloudUserId() : std::string()},
                 {"GameLoop", m_GameLoopCount},
                 {"GameTime", GetRealGamePlayTime()},
                 {"MaxSharkProgression", GetMaxSharkProgression()},
                 {"SessionCount", m_SessionNum},
                 {"SharkProgression", GetSharkProgression()},
                 {"BiteLevel", biteLevel},
                 {"BoostLevel", boostLevel},
                 {"SpeedLevel", speedLevel},
                 {"SharkLevel", sharkLevel},
                 {"Shark", TextOrAbsent(shark)}};
    // Both helpers write into the same event by key, and together they cover Baby1 to Baby5. They
    // have to run before SendEvent, and their key names must not be reused further down, or the
    // later assignment would replace what they stored.
    AddEquipment(event);
    AddSecondaryBabies(event);
    event["BatteryLevel"] = BatteryLevel();
    event["ControlChoice"] = ControlChoice();
    // Derived from the end of the shark's name alone: "TigerEvolved" gives 1, and "Tiger" or
    // "EvolvedTiger" gives -1. The match is case-sensitive, and an empty name also gives -1.
    event["EvolutionNumber"] = shark.ends_with("Evolved") ? 1 : -1;
    event["Mode"] = Mode();
    event["fullSetEquipped"] = TextOrNone(fullSetEquipped);
    // The same id is sent by the game-end and power-up events, so it has to be set for the new run
    // before this report and stay unchanged until the run has ended.
    event["runId"] = m_GameRunId;
    SendEvent("Gameplay.GameStart", event);
}

// Sends where and by what the shark was killed. The cause is not an argument but comes from
// m_KilledBy, which must already hold this death's cause when the method is called. The position
// goes out twice, once as a joined pair and once as separate x and y fields, all formatted by
// Coordinate so that the texts agree.
void TarvoAnalyticsOvrix::ReportDeathPosition(std::string_view, std::string_view shark, float x, float y) {
    SendEvent("Gameplay.KilledBy", {{"Shark", TextOrAbsent(shark)},
                                    {"KilledBy", m_KilledBy},
                                    {"DeathPosition", Coordinate(x) + "," + Coordinate(y)},
                                    {"xcoordinate", Coordinate(x)},
                                    {"ycoordinate", Coordinate(y)},
                                    {"SessionCount", m_SessionNum},
                                    {"GameLoop", m_GameLoopCount},
                                    {"UsedContinue", SavesUsed()},
                                    {"GameDuration", RunTime()}});
}

// Expects the new level and works out the finished one by subtracting 1, so reaching level 5
// reports level 4 as completed. The remaining figures are passed through in two groups, those for
// the level just done and those since the first level. The balances come from the caller here,
// while other events look them up themselves.
void TarvoAnalyticsOvrix::ReportSharkLevelUp(std::string_view shark, int levelReached, int64_t scorePerLevel,
                                             int timePerLevel, int coinsPerLevel, int gemsPerLevel,
                                             int64_t scoreSinceFirstLevel, int timeSinceFirstLevel,
                                             int coinsSinceFirstLevel, int gemsSinceFirstLevel, int coinsBalance,
                                             int gemsBalance) {
    SendEvent("Gameplay.LevelUp", {{"Shark", TextOrAbsent(shark)},
                                   {"LevelReached", levelReached},
                                   {"LevelCompleted", levelReached - 1},
                                   {"TimePerLevel", timePerLevel},
                                   {"ScorePerLevel", scorePerLevel},
                                   {"CoinsPerLevel", coinsPerLevel},
                                   {"GemsPerLevel", gemsPerLevel},
                                   {"TimeSinceFirstLevel", timeSinceFirstLevel},
                                   {"ScoreSinceFirstLevel", scoreSinceFirstLevel},
                                   {"CoinsSinceFirstLevel", coinsSinceFirstLevel},
                                   {"GemsSinceFirstLevel", gemsSinceFirstLevel},
                                   {"CoinsBalance", coinsBalance},
                                   {"GemsBalance", gemsBalance}});
}

// Reports one use of the offer to continue after death, including how it was paid for and how the
// ad button behaved. m_KilledBy has to hold the cause of the current death by now. The balances
// are read at the moment of the call, so whether they include the gem cost depends on reporting
// before or after the payment.
void TarvoAnalyticsOvrix::ReportSaveMeUsed(int saveMeCount, std::string_view saveMeUsing, int gemsCost, bool iapDone,
                                           bool adsButtonShown, bool adsFailedToShown) {
    // GameTime here is the stored play time plus the running time of this run: 600 and 90 are sent
    // as 690. The start event sends the stored part alone, because its run has only begun.
    // GameDuration repeats the run's share separately, so the two can be told apart.
    SendEvent("Gameplay.SaveMeUsed", {{"GameLoop", m_GameLoopCount},
                                      {"saveMeCount", saveMeCount},
                                      {"saveMeUsing", TextOrAbsent(saveMeUsing)},
                                      {"saveMeGemsCost", gemsCost},
                                      {"GameTime", GetRealGamePlayTime() + RunTime()},
                                      {"GameDuration", RunTime()},
                                      {"Shark", CurrentSharkType()},
                                      {"KilledBy", m_KilledBy},
                                      {"iapDone", iapDone},
                                      {"adsButtonShown", adsButtonShown},
                                      {"adsFailedToShown", adsFailedToShown},
                                      {"ownAdsFreePack", GameProgress::BizLogic::IsAdsFree()},
                                      {"coinsBalance", CoinsBalance()},
                                      {"gemsBalance", GemsBalance()},
                                      {"maxSharkProgress", GetMaxSharkProgression()}});
}

// The shark's name comes from ActiveSharkName(), as in the item status event, whereas the save-me
// event uses CurrentSharkType(). Keep the source when editing, so that values under one event stay
// comparable over time.
void TarvoAnalyticsOvrix::ReportMapUsed(float x, float y) {
    SendEvent("Gameplay.MapUsed", {{"xcoordinate", Coordinate(x)},
                                   {"ycoordinate", Coordinate(y)},
                                   {"GameLoop", m_GameLoopCount},
                                   {"Shark", ActiveSharkName()}});
}

// The origin is whatever m_AreaPortalName holds at the time of the call, and an empty name stands
// for the main map. Report before that name is changed to the new area, or origin and destination
// would come out the same. The two unnamed arguments are not sent.
void TarvoAnalyticsOvrix::ReportAreaPortalEntered(std::string_view portalName, std::string_view, std::string_view) {
    SendEvent("Gameplay.PortalEntered", {{"Origin", m_AreaPortalName.empty() ? "MainMap" : m_AreaPortalName},
                                         {"Destination", TextOrAbsent(portalName)}});
}

void TarvoAnalyticsOvrix::ReportMissionCompleted(std::string_view shark, std::string_view mission) {
    SendEvent("Gameplay.MissionComplete", {{"Shark", TextOrAbsent(shark)}, {"MissionName", TextOrAbsent(mission)}});
}

// Takes the time since the previous step ready-made from the caller and keeps no clock or step
// order of its own.
void TarvoAnalyticsOvrix::ReportFirstTimeFunnelStage(std::string_view stage, int timeSinceLastFunnel) {
    SendEvent("Gameplay.FirstTimeFunnel", {{"Step", TextOrAbsent(stage)}, {"TimeSinceLastStep", timeSinceLastFunnel}});
}

// Capitalizes the first letter before sending, so "hammerhead" goes out as "Hammerhead" and the
// rest of the name is untouched. An empty name is sent as an empty string, without going through
// TextOrAbsent as the other text arguments do.
void TarvoAnalyticsOvrix::ReportSharkUnlocked(std::string_view sharkName) {
    // A copy is needed because the string_view argument cannot be written to.
    std::string unlocked(sharkName);
    // The test for empty comes first because there would be no first letter to change. The cast to
    // unsigned char is required by toupper, whose behaviour is undefined for negative char values
    // such as the bytes of non-ASCII letters.
    if (!unlocked.empty()) unlocked[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(unlocked[0])));
    SendEvent("Gameplay.SharkUnlocked", {{"Unlocked", unlocked}});
}

// Sends the day counters as the text the caller built, not as numbers, while the friend figures
// stay numeric. Both balances are read when the method runs, so it has to be called once the
// player's save is loaded for them to reflect it.
void TarvoAnalyticsOvrix::ReportRetentionCounters(std::string_view spenderType, std::string_view gameDay,
                                                  std::string_view realDay, std::string_view daysInARow,
                                                  std::string_view shark, std::string_view sharkProgression,
                                                  int FriendBonus, bool loggedInFacebook, int facebookFriends) {
    SendEvent("Retention.SessionStart", {{"GameDay", TextOrAbsent(gameDay)},
                                         {"SharkProgression", TextOrAbsent(sharkProgression)},
                                         {"DayInARow", TextOrAbsent(daysInARow)},
                                         {"RealDay", TextOrAbsent(realDay)},
                                         {"Shark", TextOrAbsent(shark)},
                                         {"SpenderType", TextOrAbsent(spenderType)},
                                         {"GemsBalance", GemsBalance()},
                                         {"CoinsBalance", CoinsBalance()},
                                         {"FriendBonus", FriendBonus},
                                         {"Facebook", loggedInFacebook},
                                         {"Friends", facebookFriends},
                                         {"DeviceType", DeviceTier()}});
}

// PopupVersion is a fixed 1 that marks which popup an answer belongs to, so it does not change
// with the result.
void TarvoAnalyticsOvrix::ReportRateThisApp(std::string_view result) {
    SendEvent("Gameplay.RateThisApp",
              {{"SharkProgression", GetSharkProgression()}, {"RateResult", TextOrAbsent(result)}, {"PopupVersion", 1}});
}

void TarvoAnalyticsOvrix::ReportItemStatus(std::string_view itemName, std::string_view itemCategory,
                                           std::string_view itemStatus) {
    SendEvent("game.itemStatus", {{"itemName", TextOrAbsent(itemName)},
                                  {"itemCategory", TextOrAbsent(itemCategory)},
                                  {"itemStatus", TextOrAbsent(itemStatus)},
                                  {"Shark", ActiveSharkName()}});
}

// Always sends four pairs of sku and group, and a slot without a power-up still has its keys, with
// TextOrAbsent deciding the value. runId ties the selection to the start and end of the run, so
// the id of that run has to be set before this is called.
void TarvoAnalyticsOvrix::ReportPowerUpsEquiped(std::string_view power1Sku, std::string_view power1Group,
                                                std::string_view power2Sku, std::string_view power2Group,
                                                std::string_view power3Sku, std::string_view power3Group,
                                                std::string_view power4Sku, std::string_view power4Group) {
    SendEvent("Gameplay.PowerUpsEquipped", {{"runId", m_GameRunId},
                                            {"power1Sku", TextOrAbsent(power1Sku)},
                                            {"power1Group", TextOrAbsent(power1Group)},
                                            {"power2Sku", TextOrAbsent(power2Sku)},
                                            {"power2Group", TextOrAbsent(power2Group)},
                                            {"power3Sku", TextOrAbsent(power3Sku)},
                                            {"power3Group", TextOrAbsent(power3Group)},
                                            {"power4Sku", TextOrAbsent(power4Sku)},
                                            {"power4Group", TextOrAbsent(power4Group)}});
}

// The balance is the caller's figure and is sent unchanged, so the caller decides whether it
// already includes the amount earned. setSku goes through TextOrNone and not TextOrAbsent, the
// same choice as for fullSetEquipped in the run events.
void TarvoAnalyticsOvrix::ReportVirtualGoodEarned(int amount, std::string_view item, std::string_view source,
                                                  std::string_view type, int virtualGoodBalance,
                                                  std::string_view sourceType, std::string_view setSku) {
    SendEvent("Economies.VirtualGoods.Earned", {{"amount", amount},
                                                {"Item", TextOrAbsent(item)},
                                                {"source", TextOrAbsent(source)},
                                                {"sourceType", TextOrAbsent(sourceType)},
                                                {"type", TextOrAbsent(type)},
                                                {"virtualGoodBalance", virtualGoodBalance},
                                                {"setSku", TextOrNone(setSku)}});
}

void TarvoAnalyticsOvrix::ReportConsumableUsed(std::string_view item_name) {
    SendEvent("Economies.VirtualGoods.UsedItem", {{"Item", TextOrAbsent(item_name)}});
}

// Operating system and device model come from SystemInfo and the version from the native bundle,
// so the caller only names the loading step and its time. The time is sent in the caller's unit,
// without conversion.
void TarvoAnalyticsOvrix::ReportLoadingTimes(std::string_view action, float time) {
    const SystemInfo& system = SystemInfo::Current();
    SendEvent("game.loadingTimes", {{"action", TextOrAbsent(action)},
                                    {"time", time},
                                    {"osVersion", system.operatingSystem},
                                    {"hardware", system.deviceModel},
                                    {"gameversion", TarvoNativeBinding::GetBundleVersion()}});
}

// GameLoop is taken from the run argument here and not from m_GameLoopCount, so the event can
// describe a run other than the one the shared counter stands at.
void TarvoAnalyticsOvrix::ReportGameRunRecoveryPopup(int run, std::string_view type, int multiplier, int coins,
                                                     int gems, int tokens) {
    SendEvent("game.runRecoveryPopup", {{"GameLoop", run},
                                        {"type", TextOrAbsent(type)},
                                        {"coinsMultiplier", multiplier},
                                        {"CoinsCollected", coins},
                                        {"GemsCollected", gems},
                                        {"TokensCollected", tokens}});
}

// Reports the outcome of the offer to multiply coins for watching a video, with the result both as
// text and as a flag.
void TarvoAnalyticsOvrix::ReportMultiplyEarnedCoinsByVideoAdWatch(std::string_view multiplyEarnedCoinsResult,
                                                                  float coinsMultiplier, int earnedCoins) {
    // The flag is true only when the result text equals the name of the VideoAdShown value, and
    // any other text gives false. The caller therefore has to build its text from the same enum
    // name, or a watched video would be counted as not done.
    SendEvent("game.multiplyRewardAd",
              {{"multiplyRewardResult", TextOrAbsent(multiplyEarnedCoinsResult)},
               {"multiplyRewardDone", multiplyEarnedCoinsResult == EnumName(EMultiplyEarnedCoinsResult::VideoAdShown)},
               {"coinsMultiplier", coinsMultiplier},
               {"totalCoins", earnedCoins},
               {"MaxSharkProgression", GetMaxSharkProgression()}});
}

// Combines the caller's account of the reward with the pack name held by DailyRewardManager. That
// manager is dereferenced without a test, so it has to exist before a reward is reported, and its
// pack name should still be the one the reward came from.
void TarvoAnalyticsOvrix::ReportDailyRewardCollected(std::string_view rewardsCycle, int day, int overallDay,
                                                     int cycleLength, std::string_view currenty, int amount,
                                                     bool doubleRewardApplied, std::string_view doubleRewardSource,
                                                     std::string_view origin) {
    SendEvent("Gameplay.DailyRewardCollected", {{"rewardsCycle", TextOrAbsent(rewardsCycle)},
                                                {"day", day},
                                                {"overallDay", overallDay},
                                                {"cycleLength", cycleLength},
                                                {"virtualGood", TextOrAbsent(currenty)},
                                                {"amount", amount},
                                                {"doubleRewardApplied", doubleRewardApplied},
                                                {"doubleRewardSource", TextOrAbsent(doubleRewardSource)},
                                                {"origin", TextOrAbsent(origin)},
                                                {"rewardsPackName", DailyRewardManager::Instance()->mRewardsPackName},
                                                {"MaxSharkProgression", GetMaxSharkProgression()}});
}

void TarvoAnalyticsOvrix::ReportDailyRewardPopup(std::string_view popupAction, bool rewardAvailable,
                                                 bool doubleRewardAvailable, std::string_view origin) {
    SendEvent("game.DailyRewardPopUp", {{"popupAction", TextOrAbsent(popupAction)},
                                        {"rewardAvailable", rewardAvailable},
                                        {"doubleRewardAvailable", doubleRewardAvailable},
                                        {"origin", TextOrAbsent(origin)}});
}

// Provider and placement are both free text from the caller, so one spelling per provider has to
// be kept at the call sites for the counts to add up.
void TarvoAnalyticsOvrix::ReportInGameAds(std::string_view provider, std::string_view placement) {
    SendEvent("game.inGameAds", {{"provider", TextOrAbsent(provider)}, {"placement", TextOrAbsent(placement)}});
}

void TarvoAnalyticsOvrix::ReportGooglePlayPass(bool playPassUser, bool playPassActive) {
    SendEvent("game.GooglePlayPass", {{"play_pass_user", playPassUser}, {"play_pass_is_active", playPassActive}});
}

// The tier is sent as text, so tier 3 becomes "3", while the currency amount stays a number. The
// battle pass reward event treats its RewardTier the same way, and changing the type in one place
// would split the key into two kinds of value.
void TarvoAnalyticsOvrix::ReportLiveEventPrizeCollected(std::string_view eventID, std::string_view messageID,
                                                        std::string_view currencyType, int currencyAmount,
                                                        std::string_view virtualGood, int rewardTier) {
    SendEvent("Gameplay.Event.PrizeCollected", {{"LiveEventID", TextOrAbsent(eventID)},
                                                {"MessageID", TextOrAbsent(messageID)},
                                                {"CurrencyType", TextOrAbsent(currencyType)},
                                                {"CurrencyAmount", currencyAmount},
                                                {"VirtualGood", TextOrAbsent(virtualGood)},
                                                {"RewardTier", std::to_string(rewardTier)}});
}

// The score is 64 bits wide, like the run score in the game-end event. Narrowing it to int would
// cut off large totals.
void TarvoAnalyticsOvrix::ReportLiveEventScoreUpdated(std::string_view eventID, std::string_view eventType,
                                                      int64_t score) {
    SendEvent("Gameplay.Event.LiveEventScoreUpdated",
              {{"LiveEventID", TextOrAbsent(eventID)}, {"LiveEventType", TextOrAbsent(eventType)}, {"Score", score}});
}

// The same event id that the score and prize events send as LiveEventID goes out as Event here and
// in the leaderboard report. The key names differ from event to event and have to be kept exactly
// as written.
void TarvoAnalyticsOvrix::ReportViewedLiveEventInfo(std::string_view eventId, std::string_view context) {
    SendEvent("Gameplay.Event.InfoViewed", {{"Event", TextOrAbsent(eventId)}, {"Referrer", TextOrAbsent(context)}});
}

void TarvoAnalyticsOvrix::ReportViewedLiveEventLeaderboard(std::string_view eventId) {
    SendEvent("Gameplay.Event.LeaderboardViewed", {{"Event", TextOrAbsent(eventId)}});
}

void TarvoAnalyticsOvrix::ReportLiveOpsCalendar(std::string_view eventType, std::string_view nameKey) {
    SendEvent("General.LiveOpsCalendar",
              {{"sourceEvent", TextOrAbsent(eventType)}, {"nameKey", TextOrAbsent(nameKey)}});
}

// The counter sent as gameLoopXmas is the general m_GameLoopCount, the one other events send as
// GameLoop, and not a separate count of seasonal runs.
void TarvoAnalyticsOvrix::ReportXmasTreePartCollected(std::string_view partName) {
    SendEvent("game.xmas.part.collect", {{"partName", TextOrAbsent(partName)}, {"gameLoopXmas", m_GameLoopCount}});
}

// Takes no arguments and reads everything at the time of the call. The number sent as
// enemyKilledNb is the totalEats statistic, so it depends on whether the kill has been added to
// the statistics before this runs. Needs Rozu::_Instance and its game stats to exist.
void TarvoAnalyticsOvrix::ReportXmasEnemyKilled() {
    SendEvent("Gameplay.christmasEnemy.Killed",
              {{"GameLoop", m_GameLoopCount},
               {"sharkName", CurrentSharkType()},
               {"MaxSharkProgression", GetMaxSharkProgression()},
               {"enemyKilledNb", Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::totalEats)}});
}

void TarvoAnalyticsOvrix::ReportXmasRewardCollected(std::string_view rewardSku, int rewardAmount, bool altReward) {
    SendEvent("Gameplay.christmasEnemy.RewardsCollected", {{"rewardSku", TextOrAbsent(rewardSku)},
                                                           {"rewardAmount", rewardAmount},
                                                           {"MaxSharkProgression", GetMaxSharkProgression()},
                                                           {"GameLoop", m_GameLoopCount},
                                                           {"altReward", altReward}});
}

// Sends progress for the jam in three groups of current run, total and goal. The event uses its
// own vocabulary: points are the garbage collected, seeds are the tokens and trees are the good
// actions. Call it before the current-run counters are cleared, or they would no longer describe
// the run that ended.
void TarvoAnalyticsOvrix::ReportDAZ2GameEnded(std::string_view eventId, std::string_view startDate,
                                              std::string_view endDate) {
    // Reported only at the end of a jam run, so the current manager is the jam's.
    const Ref<DAZManager> jam = CurrentGameEvent().As<DAZManager>();
    // Sends nothing when no event is running or when the running one is of another type, since the
    // counters below exist only on DAZManager.
    if (!jam) return;
    Params event = GameEventEnd(eventId, startDate, endDate);
    event["mangroveGameLoop"] = jam->GameRunsDone;
    event["nbMangrovePointCurrentRun"] = jam->GarbageCollectedCurrentRun;
    event["nbMangrovePointTotal"] = jam->TotalGarbageCollected;
    event["nbMangrovePointGoal"] = jam->TotalGarbageToCollect;
    event["nbSeedCurrentRun"] = jam->TokensGotCurrentRun;
    event["nbSeedTotal"] = jam->FinalTokensGot;
    event["nbSeedGoal"] = jam->TotalTokensToGet;
    event["nbTreeCurrentRun"] = jam->GoodActionsDoneCurrentRun;
    event["nbTreeTotal"] = jam->GoodActionsDone;
    event["nbTreeGoal"] = jam->GoodActionsToDo;
    SendEvent("game.MangroveGameEnd", event);
}

// Unlike the jam report, this works with any kind of event manager, because it needs only the
// number of runs done. Without a manager the milestone is dropped and not sent with a zero.
void TarvoAnalyticsOvrix::ReportDAZ23EventMilestone(std::string_view eventId, std::string_view eventStep,
                                                    std::string_view eventAction, int timeToMilestone) {
    const Ref<GameEventManager> manager = CurrentGameEvent();
    if (!manager) return;
    SendEvent("game.daz23EventMilestone", {{"eventName", TextOrAbsent(eventId)},
                                           {"eventStep", TextOrAbsent(eventStep)},
                                           {"eventAction", TextOrAbsent(eventAction)},
                                           {"shark", CurrentSharkType()},
                                           {"maxSharkProgress", GetMaxSharkProgression()},
                                           {"GameLoop", m_GameLoopCount},
                                           {"daz23GameLoop", manager->GameRunsDone},
                                           {"timeToMilestone", timeToMilestone}});
}

// Shares its basic fields with the jam ending through GameEventEnd, but leaves the event-specific
// figures to the manager itself, so the manager and not this method decides which ones are added.
void TarvoAnalyticsOvrix::ReportDAZ23GameEnded(std::string_view eventId, std::string_view startDate,
                                               std::string_view endDate) {
    const Ref<GameEventManager> manager = CurrentGameEvent();
    if (!manager) return;
    Params event = GameEventEnd(eventId, startDate, endDate);
    // Has to come after the common fields are in place and before SendEvent, because the manager
    // works on this very set of parameters and anything it adds later would miss the event.
    manager->SetTrackingData(event);
    SendEvent("game.daz23GameEnd", event);
}

// Two run counts are passed side by side, numRuns and numRunsDAZ. Both are plain ints, so the
// compiler would not notice if a caller swapped them.
void TarvoAnalyticsOvrix::ReportDAZRewardsCollected(int trashCollected, std::string_view sku, int amount, int numRuns,
                                                    int numRunsDAZ, bool isAlternative) {
    SendEvent("game.DAZRewardsCollected", {{"trashCollected", trashCollected},
                                           {"rewardSku", TextOrAbsent(sku)},
                                           {"rewardAmount", amount},
                                           {"maxSharkProgress", GetMaxSharkProgression()},
                                           {"numRuns", numRuns},
                                           {"numRunsDAZ", numRunsDAZ},
                                           {"isAlternative", isAlternative}});
}

// The season comes from mInvadersSessionId, which also goes out with the battle results and
// rewards, so it has to be set before any of these reports for them to be grouped under one
// season.
void TarvoAnalyticsOvrix::ReportInvadersPopups(std::string_view popUpName, std::string_view action) {
    SendEvent("Gameplay.InvadersPopups", {{"seasonID", mInvadersSessionId},
                                          {"popupName", TextOrAbsent(popUpName)},
                                          {"action", TextOrAbsent(action)},
                                          {"MaxSharkProgression", GetMaxSharkProgression()}});
}

void TarvoAnalyticsOvrix::ReportBattlePassPopup(std::string_view eventSku, std::string_view origin) {
    SendEvent("game.battlepass.popup", {{"eventSku", TextOrAbsent(eventSku)},
                                        {"origin", TextOrAbsent(origin)},
                                        {"coinsBalance", CoinsBalance()},
                                        {"gemsBalance", GemsBalance()},
                                        {"MaxSharkProgression", GetMaxSharkProgression()}});
}

// Tier is sent as a number here, and premium is passed on as the caller gives it. The time to
// unlock is also the caller's own measurement.
void TarvoAnalyticsOvrix::ReportBattlePassTierUnlocked(std::string_view eventSku, int tier, bool premium,
                                                       int timeToUnlock, int numRuns) {
    SendEvent("game.battlepass.tierUnlocked", {{"eventSku", TextOrAbsent(eventSku)},
                                               {"tier", tier},
                                               {"premium", premium},
                                               {"timeToUnlock", timeToUnlock},
                                               {"numRuns", numRuns}});
}

// Carries two tiers and two premium flags that are easily confused: tier and premium go out
// unchanged, while rewardTier becomes text and premiumReward has its own key. Adjacent arguments
// share types, so a call with two of them swapped still compiles.
void TarvoAnalyticsOvrix::ReportBattlePassRewardCollected(std::string_view eventSku, int tier, bool premium,
                                                          bool premiumReward, std::string_view rewardSku,
                                                          int rewardAmount, int rewardTier, bool isAlternative,
                                                          int numRuns) {
    SendEvent("game.battlepass.rewardCollected", {{"eventSku", TextOrAbsent(eventSku)},
                                                  {"tier", tier},
                                                  {"premium", premium},
                                                  {"premiumReward", premiumReward},
                                                  {"rewardSku", TextOrAbsent(rewardSku)},
                                                  {"rewardAmount", rewardAmount},
                                                  {"RewardTier", std::to_string(rewardTier)},
                                                  {"alternativeReward", isAlternative},
                                                  {"numRuns", numRuns},
                                                  {"MaxSharkProgression", GetMaxSharkProgression()}});
}

// Order, shark count and difficulty are numbers, but the duration is text prepared by the caller.
// The sku and cycle id are also sent by the dispatch report, so passing the same pair to both
// allows an expedition to be followed from being offered to being sent out.
void TarvoAnalyticsOvrix::ReportAFKExpedtionCreated(std::string_view expeditionSku, std::string_view expeditionCycleId,
                                                    int expeditionOrder, int expedtionNbShark,
                                                    std::string_view expeditionsReward, int expeditionsDifficulty,
                                                    std::string_view expeditionDuration) {
    SendEvent("game.expeditionAvailable", {{"expeditionSku", TextOrAbsent(expeditionSku)},
                                           {"expeditionCycleId", TextOrAbsent(expeditionCycleId)},
                                           {"expeditionOrder", expeditionOrder},
                                           {"expeditionNbShark", expedtionNbShark},
                                           {"expeditionReward", TextOrAbsent(expeditionsReward)},
                                           {"expeditionDifficulty", expeditionsDifficulty},
                                           {"expeditionDuration", TextOrAbsent(expeditionDuration)}});
}

// One event covers the different steps of a dispatch, told apart only by the action text.
void TarvoAnalyticsOvrix::ReportAFKDispatch(std::string_view action, std::string_view expeditionSku,
                                            std::string_view expeditionCycleId, std::string_view expeditionShark) {
    SendEvent("game.expeditionDispatched", {{"action", TextOrAbsent(action)},
                                            {"expeditionSku", TextOrAbsent(expeditionSku)},
                                            {"expeditionCycleId", TextOrAbsent(expeditionCycleId)},
                                            {"expeditionShark", TextOrAbsent(expeditionShark)}});
}

// One of two overloads with the same name; the six text arguments select this one, which reports a
// battle, while the version with a quantity reports a reward. Needs the ReduvIvudirodManager
// instance, which is asked for the time left in the season.
void TarvoAnalyticsOvrix::ReportInvadersBattleResultTarvo(std::string_view invaderIA, std::string_view sharkName,
                                                          std::string_view result, std::string_view killStreak,
                                                          std::string_view spawnerSku, std::string_view coordinates) {
    // The time left is held at 0 or above, so a battle finishing 30 seconds after the season
    // closes sends 0 and not -30. The other fields are sent as text, including the kill streak,
    // apart from the season id and the shark progression, which are read from shared sources.
    SendEvent("Gameplay.InvadersResults",
              {{"seasonID", mInvadersSessionId},
               {"seasonTimeLeft", std::max(ReduvIvudirodManager::Instance()->GetSeasonSecondsLeft(), 0)},
               {"invaderIA", TextOrAbsent(invaderIA)},
               {"sharkName", TextOrAbsent(sharkName)},
               {"result", TextOrAbsent(result)},
               {"killStreak", TextOrAbsent(killStreak)},
               {"spawnerSku", TextOrAbsent(spawnerSku)},
               {"coordinates", TextOrAbsent(coordinates)},
               {"MaxSharkProgression", GetMaxSharkProgression()}});
}

// The overload for rewards, chosen by two texts and an int. It sends a different event from the
// battle version, so changing the argument list can silently move a call from one event to the
// other or stop it compiling.
void TarvoAnalyticsOvrix::ReportInvadersBattleResultTarvo(std::string_view challengeID, std::string_view rewardType,
                                                          int quantity) {
    SendEvent("Gameplay.InvadersRewards", {{"seasonID", mInvadersSessionId},
                                           {"challengeID", TextOrAbsent(challengeID)},
                                           {"rewardType", TextOrAbsent(rewardType)},
                                           {"quantity", quantity},
                                           {"MaxSharkProgression", GetMaxSharkProgression()}});
}
