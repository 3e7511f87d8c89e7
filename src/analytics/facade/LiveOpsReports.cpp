/*
 * Passes reports on invaders, seasonal events, battle pass, daily rewards and expeditions to the
 * providers, with enum arguments turned into their names. Invader battles are not sent at once:
 * they collect in mInvadersBattleStruct and leave together when the flush is called with the kill
 * streak, or are dropped unsent by the clean-up call. Collected Christmas gifts are only counted
 * here and not sent.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/rewards/DailyRewardManager.h"

namespace TarvoAnalytics {

void ReportInvadersCleanAllBattleResults() { mInvadersBattleStruct.clear(); }

void ReportInvadersBattleResult(InvaderArchetype invaderIA, SharkType sharkName, EInvadersBattleResult result,
                                std::string_view spawnerSku, std::string_view coordinates) {
    // The two texts are copied, because the views may point to memory that is gone by the time of
    // the flush.
    mInvadersBattleStruct.push_back({invaderIA, sharkName, result, std::string(spawnerSku), std::string(coordinates)});
}

void ReportInvadersFlushAllBattleResults(int killStreak) {
    // One streak serves the whole batch: three battles flushed with a streak of 5 give three
    // reports that each say "5".
    const std::string streak = std::to_string(killStreak);
    // An empty list sends nothing. No provider may record a battle or clear the list from within
    // its report, since that could invalidate the loop's iterator.
    for (const InvadersBattleStruct& battle : mInvadersBattleStruct) {
        Send(&Sender::ReportInvadersBattleResult, EnumName(battle.invaderIA), EnumName(battle.sharkName),
             EnumName(battle.result), streak, battle.spawnerSku, battle.coordinates);
    }
    // Without this the next flush would send the same battles again.
    mInvadersBattleStruct.clear();
}

void ReportInvadersRewards(EInvadersChallenge challengeID, std::string_view rewardType, int quantity) {
    Send(&Sender::ReportInvadersRewards, EnumName(challengeID), rewardType, quantity);
}

void ReportInvadersPopups(EInvadersPopupName popUpName, EInvadersPopupAction action) {
    Send(&Sender::ReportInvadersPopups, EnumName(popUpName), EnumName(action));
}

void ReportXmasTreePartCollected(std::string_view partName) { Send(&Sender::ReportXmasTreePartCollected, partName); }

void ReportXmasGiftCollected(int giftsCollected) {
    // The count never falls below zero: 3 gifts and a change of -5 give 0, not -2.
    m_XmasGiftsCollected = std::max(m_XmasGiftsCollected + giftsCollected, 0);
}

void ReportXmasEnemyKilled() { Send(&Sender::ReportXmasEnemyKilled); }

void ReportXmasRewardCollected(std::string_view rewardSku, int rewardAmount, bool altReward) {
    Send(&Sender::ReportXmasRewardCollected, rewardSku, rewardAmount, altReward);
}

void ReportBattlePassPopup(std::string_view eventSku, EBattlePassPopupSource source) {
    Send(&Sender::ReportBattlePassPopup, eventSku, EnumName(source));
}

void ReportBattlePassTierUnlocked(std::string_view eventSku, int tier, bool premium, int timeToUnlock, int numRuns) {
    Send(&Sender::ReportBattlePassTierUnlocked, eventSku, tier, premium, timeToUnlock, numRuns);
}

// Tokens use the general currency report, with the source fixed to GameRun. The last argument is
// ignored, and an amount of 0 is sent too.
void ReportBattlePassTokensCollected(int amount, int balance, int) {
    Send(&Sender::ReportCurrencyCollected, EnumName(ECurrencyType::BattlePassToken), amount, balance,
         EnumName(CURRENCY_SOURCES::GameRun));
}

void ReportBattlePassRewardCollected(std::string_view eventSku, int tier, bool premium, bool premiumReward,
                                     std::string_view rewardSku, int rewardAmount, int rewardTier, bool isAlternative,
                                     int numRuns) {
    Send(&Sender::ReportBattlePassRewardCollected, eventSku, tier, premium, premiumReward, rewardSku, rewardAmount,
         rewardTier, isAlternative, numRuns);
}

void ReportDailyRewardCollected(ERewardsCycle rewardsCycle, int day, int overallDay, int cycleLength,
                                std::string_view currenty, int amount, bool doubleRewardApplied,
                                std::string_view doubleRewardSource, EDailyRewardOrigin origin) {
    // The flag travels beside the amount and does not change it: an amount of 50 goes out as 50
    // whether or not doubleRewardApplied is set.
    Send(&Sender::ReportDailyRewardCollected, EnumName(rewardsCycle), day, overallDay, cycleLength, currenty, amount,
         doubleRewardApplied, doubleRewardSource, EnumName(origin));
}

void ReportDailyRewardPopup(std::string_view popupAction, bool rewardAvailable, bool doubleRewardAvailable,
                            std::string_view origin) {
    Send(&Sender::ReportDailyRewardPopup, popupAction, rewardAvailable, doubleRewardAvailable, origin);
}

void ReportAFKExpedtionCreated(std::string_view expeditionSku, std::string_view expeditionCycleId, int expeditionOrder,
                               int expedtionNbShark, std::string_view expeditionsReward, int expeditionsDifficulty,
                               std::string_view expeditionDuration) {
    // Neighbouring arguments share a type, so a swapped pair would still compile and send values
    // in the wrong places; keep the order of the sender method.
    Send(&Sender::ReportAFKExpedtionCreated, expeditionSku, expeditionCycleId, expeditionOrder, expedtionNbShark,
         expeditionsReward, expeditionsDifficulty, expeditionDuration);
}

void ReportAFKDispatch(std::string_view action, std::string_view expedtionSku, std::string_view expeditionCycleId,
                       std::string_view expeditionShark) {
    Send(&Sender::ReportAFKDispatch, action, expedtionSku, expeditionCycleId, expeditionShark);
}

void ReportDAZ2GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) {
    Send(&Sender::ReportDAZ2GameEnded, eventId, startDate, endDate);
}

void ReportDAZRewardsCollected(int trashCollected, std::string_view sku, int amount, int numRuns, int numRunsDAZ,
                               bool isAlternative) {
    Send(&Sender::ReportDAZRewardsCollected, trashCollected, sku, amount, numRuns, numRunsDAZ, isAlternative);
}

void ReportDAZ23EventMilestone(std::string_view eventId, std::string_view eventStep, std::string_view eventAction,
                               int timeToMilestone) {
    Send(&Sender::ReportDAZ23EventMilestone, eventId, eventStep, eventAction, timeToMilestone);
}

void ReportDAZ23GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) {
    // Takes the same arguments as ReportDAZ2GameEnded but goes to a method of its own, so the two
    // events stay apart.
    Send(&Sender::ReportDAZ23GameEnded, eventId, startDate, endDate);
}

}  // namespace TarvoAnalytics
