/*
 * Decides whether a shark can be bought and shows a notification with the reason when it cannot.
 * Novelty sharks are held back by a high score, the others by their `buyLocked` flag, so at most
 * one of the two gates applies to a shark. Paying with gems passes both.
 */
#include "frontend/carousel/SharkBuyingLogic.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "run/state/GameStats.h"
#include "ui/framework/PopupManager.h"

namespace MENUS::SharkBuyingLogic {

namespace {

/// Names the forms of the shark before this one when it has several: the evolved ones, and last their base.
std::string LevelUpPreviousText(SharkType shark) {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    std::vector<std::string> names;
    // Walks back from the shark's predecessor and stops after the first form that is not an
    // evolution. For the first shark in the order the loop does not run.
    for (int index = SharkStats::indexOfBasicSharksOrder(shark) - 1; index >= 0; --index) {
        const Ref<SharkRecord> before = catalogue->GetStats(catalogue->m_basicSharksOrder()[index]);
        names.push_back(before->LocalisedShortName());
        if (!before->isEvolution()) break;
    }
    // One name or none gets the general text. With a base A and its evolution B before this shark,
    // the names are B and A: A is taken off as the base and B remains in the list.
    if (names.size() < 2) return Localization::instance()->Get("TID_LEVELUP_PREVIOUS_SHARK");
    const std::string base = names.back();
    names.pop_back();
    return Format(Localization::instance()->Get("TID_LEVELUP_PREVIOUS_SHARK_EVOLUTIONS"), JoinTexts(", ", names), base);
}

}  // namespace

bool CheckUnlockScore(const SharkRecord& shark, bool useGems) {
    if (useGems || !SharkStats::IsNoveltyShark(shark.sharkType())) return true;
    const int needed = shark.UnlockSpecialSharkAtScore();
    // Reaching the score exactly is enough.
    if (Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore) >= needed) return true;
    const Ref<Localization> texts = Localization::instance();
    const std::string score = ToText(needed, "N0", texts->CurrentCultureInfo());
    PopupManager::Instance()->ShowNotification(texts->Get("TID_UNLOCK_GET_SHARK_SCORE", score));
    return false;
}

bool WaitsForPreviousShark(const SharkRecord& shark, bool useGems) {
    return !useGems && shark.m_progress.buyLocked && !SharkStats::IsNoveltyShark(shark.sharkType());
}

bool CheckCanBuyWithCurrency(const SharkRecord& currentShark, bool useGems) {
    // The score check shows its own notification, so a failure returns at once without a second
    // one.
    if (!CheckUnlockScore(currentShark, useGems)) return false;
    if (!WaitsForPreviousShark(currentShark, useGems)) return true;
    PopupManager::Instance()->ShowNotification(LevelUpPreviousText(currentShark.sharkType()));
    return false;
}

}  // namespace MENUS::SharkBuyingLogic
