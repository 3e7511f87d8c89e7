#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Pending.h"

namespace TarvoAnalytics {

void ReportInvadersCleanAllBattleResults() { PENDING(); }

void ReportInvadersBattleResult(InvaderAI invaderIA, SharkType sharkName, EInvadersBattleResult result,
                                std::string_view spawnerSku, std::string_view coordinates) {
    PENDING();
}

void ReportInvadersFlushAllBattleResults(int killStreak) { PENDING(); }

void ReportInvadersRewards(EInvadersChallenge challengeID, std::string_view rewardType, int quantity) { PENDING(); }

void ReportInvadersPopups(EInvadersPopupName popUpName, EInvadersPopupAction action) { PENDING(); }

void ReportXmasTreePartCollected(std::string_view partName) { PENDING(); }

void ReportXmasGiftCollected(int giftsCollected) { PENDING(); }

void ReportXmasEnemyKilled() { PENDING(); }

void ReportXmasRewardCollected(std::string_view rewardSku, int rewardAmount, bool altReward) { PENDING(); }

void ReportBattlePassPopup(std::string_view eventSku, EBattlePassPopupSource source) { PENDING(); }

void ReportBattlePassTierUnlocked(std::string_view eventSku, int tier, bool premium, int timeToUnlock, int numRuns) {
    PENDING();
}

void ReportBattlePassTokensCollected(int amount, int balance, int numRuns) { PENDING(); }

void ReportBattlePassRewardCollected(std::string_view eventSku, int tier, bool premium, bool premiumReward,
                                     std::string_view rewardSku, int rewardAmount, int rewardTier, bool isAlternative,
                                     int numRuns) {
    PENDING();
}

void ReportDailyRewardCollected(ERewardsCycle rewardsCycle, int day, int overallDay, int cycleLength,
                                std::string_view currenty, int amount, bool doubleRewardApplied,
                                std::string_view doubleRewardSource, EDailyRewardOrigin origin) {
    PENDING();
}

void ReportDailyRewardPopup(std::string_view popupAction, bool rewardAvailable, bool doubleRewardAvailable,
                            std::string_view origin) {
    PENDING();
}

void ReportAFKExpedtionCreated(std::string_view expeditionSku, std::string_view expeditionCycleId, int expeditionOrder,
                               int expedtionNbShark, std::string_view expeditionsReward, int expeditionsDifficulty,
                               std::string_view expeditionDuration) {
    PENDING();
}

void ReportAFKDispatch(std::string_view action, std::string_view expedtionSku, std::string_view expeditionCycleId,
                       std::string_view expeditionShark) {
    PENDING();
}

void ReportDAZ2GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) { PENDING(); }

void ReportDAZRewardsCollected(int trashCollected, std::string_view sku, int amount, int numRuns, int numRunsDAZ,
                               bool isAlternative) {
    PENDING();
}

void ReportDAZ23EventMilestone(std::string_view eventId, std::string_view eventStep, std::string_view eventAction,
                               int timeToMilestone) {
    PENDING();
}

void ReportDAZ23GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) { PENDING(); }

}  // namespace TarvoAnalytics
