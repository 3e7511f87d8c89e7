/*
 * Keeps track of which random shark packs still owe the player a roll of gems, and opens the popup
 * that performs it. Debts live in a map in the user data, keyed by pack, so they can be found
 * again in a later launch. A debt is added for a product of the offer and removed once its roll
 * has been recorded.
 */
#include "regional/shell/randomshark/NewRandomSharkManager.h"

#include "app/boot/Rozu.h"
#include "engine/core/Value.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"
#include "regional/shell/save/QRVTool.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr float kGemsPanelDelay = 0.5f;

}  // namespace

// Debts, recorded amounts and currentPackStr share this form of key, so product "a.b" is "new_a.b"
// in all of them. Changing the prefix would orphan entries already saved.
std::string NewRandomSharkManager::packKey(std::string_view productId) { return "new_" + std::string(productId); }

bool NewRandomSharkManager::isRandomSharkPack(std::string_view productId) {
    return std::ranges::find(NewRandomSharkCell::giftPackList, productId) != std::end(NewRandomSharkCell::giftPackList);
}

// The routine runs on the application object, so the wait goes on after the offer and its cells
// have closed.
void NewRandomSharkManager::OpenRandomGemsPanel() { Rozu::_Instance->StartRoutine(WaitTimeFun(kGemsPanelDelay)); }

Routine NewRandomSharkManager::WaitTimeFun(float seconds) {
    co_await Seconds(seconds);
    PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkRandomGames);
}

void NewRandomSharkManager::oweRoll(std::string_view productId) {
    if (!isRandomSharkPack(productId)) return;
    Value owed = QRV::QRVTool::getUserDataDictionaryByKey(owedRollsKey);
    if (!owed.IsMap()) owed = Value::NewMap();
    // Owing the same pack twice leaves one entry, and so one roll.
    owed.Set(packKey(productId), true);
    QRV::QRVTool::setUserDataDictionaryByKey(owedRollsKey, owed);
}

bool NewRandomSharkManager::owesRoll(const std::string& key) const {
    const Value owed = QRV::QRVTool::getUserDataDictionaryByKey(owedRollsKey);
    return owed.Contains(key);
}

std::string NewRandomSharkManager::firstOwedRoll() const {
    const Value owed = QRV::QRVTool::getUserDataDictionaryByKey(owedRollsKey);
    // An empty string means that nothing is owed. With several debts, the map's own order decides
    // which comes first, not the order of purchase.
    if (!owed.IsMap() || owed.AsMap().empty()) return {};
    return owed.AsMap().begin()->first;
}

void NewRandomSharkManager::clearOwedRoll(const std::string& key) {
    Value owed = QRV::QRVTool::getUserDataDictionaryByKey(owedRollsKey);
    // A key that was not owed changes nothing, so the write is skipped.
    if (!owed.IsMap() || !owed.Remove(key)) return;
    QRV::QRVTool::setUserDataDictionaryByKey(owedRollsKey, owed);
}
