/*
 * Takes a finished duel from score upload to the result screen, and works out what each side of a
 * match receives. checkResultPopup uploads the score, then refreshes the match and calls back; a
 * failure leads to a popup that can start the upload again. showResultUI carries the outcome of
 * that sequence to gotoPVPFromGame, so the sequence has to finish first. Amounts come from the
 * configuration of a side's shark, with the wager's currency choosing between coins and gems.
 * Pending claims are kept as match ids and pass through save and load.
 */
#include "regional/duel/PVPUIManager.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/duel/DuelProtocols.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/identity/QRVProtocolManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/popups/QRVPopupMessageCountdown.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "run/state/GameLogic.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"

namespace QRV {
namespace {

// Any other currencyType is counted as coins.
constexpr int kGemCurrency = 1;
// The value of a match's winner when nobody won; otherwise winner is compared with the player's
// own userIndex.
constexpr int kRewardDraw = -1;
// Stands in the same map as the ids, whose keys are "0", "1" and so on.
constexpr const char* kCountKey = "Count";

/// The side's configuration is that of its own shark; its currency that of its own wager.
int SideAmount(const QRVPlayerVO& side, int (QRVPvpSharkConfig::*coins)() const,
               int (QRVPvpSharkConfig::*gems)() const) {
    const Ref<QRVPvpSharkConfig> configure = QRVPVPManager::Instance()->GetSharkConfig(side.sharkType);
    // A shark without a configuration yields 0 instead of failing, so callers cannot tell it from
    // a configured amount of 0.
    if (!configure) return 0;
    return side.currencyType == kGemCurrency ? ((*configure).*gems)() : ((*configure).*coins)();
}

// The caller picks the currency here by the getter it passes; no match or wager is involved.
int ConfigAmount(SharkType shark, int (QRVPvpSharkConfig::*amount)() const) {
    const Ref<QRVPvpSharkConfig> configure = QRVPVPManager::Instance()->GetSharkConfig(shark);
    return configure ? ((*configure).*amount)() : 0;
}

constexpr float kRefreshDelaySeconds = 1;

}  // namespace

REGISTER(PVPUIManager) {}

void PVPUIManager::checkResultPopup(Action<> callback) {
    // Cleared at the start of every attempt, so that giving up after a failure leads to the lobby
    // and not to a result screen.
    showResultUI = false;
    if (!Tarvo::TarvoUtilities::InternetReachable()) return ShowUploadFailure(std::move(callback));
    // The spinner stays up across the upload and the refresh. It is taken down in OnScoreUploaded
    // on failure, or at the end of RefreshMatchThenClose.
    ZQEAPI::SetIsSpinnerRunning(true);
    const QRVPVPManager& duel = *QRVPVPManager::Instance();
    QRVProtocolManager::Instance()->result->request(
        duel.UserID(), duel.currentMatchId(), GameLogic::playerScore(),
        {this, [this, callback](const Value&, const Value& reply) { OnScoreUploaded(reply, callback); }});
}

void PVPUIManager::OnScoreUploaded(const Value& reply, Action<> callback) {
    if (!IsDuelReplySuccess(reply)) {
        ZQEAPI::SetIsSpinnerRunning(false);
        return ShowUploadFailure(std::move(callback));
    }
    // The uploaded result is stored before the refresh, so the match already has it if the refresh
    // brings an error.
    if (const Ref<QRVMatchVO>& match = QRVPVPManager::Instance()->currentMatchVo())
        match->SetMatchResult(reply["data"]);
    StartRoutine(RefreshMatchThenClose(std::move(callback)));
}

// Pauses for a second, asks for the match, and waits until OnMatchRefreshed has flagged an answer.
// Only then does the spinner go and the callback run.
Routine PVPUIManager::RefreshMatchThenClose(Action<> callback) {
    co_await Seconds(kRefreshDelaySeconds);
    const QRVPVPManager& duel = *QRVPVPManager::Instance();
    // Must be cleared before the request is sent: clearing it afterwards could erase the mark of
    // an answer that came at once, and the wait would not end.
    m_refreshAnswered = false;
    QRVProtocolManager::Instance()->matchInfo->request(
        duel.UserID(), std::to_string(duel.currentMatchId()),
        {this, [this](const Value&, const Value& reply) { OnMatchRefreshed(reply); }});
    co_await Until([this] { return m_refreshAnswered; });
    // Set even when the refresh was answered with an error, because the upload itself succeeded.
    showResultUI = true;
    ZQEAPI::SetIsSpinnerRunning(false);
    callback();
}

void PVPUIManager::OnMatchRefreshed(const Value& reply) {
    // An error reply holds no match: refilling from it would wipe the uploaded scores.
    if (IsDuelReplySuccess(reply)) QRVPVPManager::Instance()->SetMatchInfo(reply["data"]);
    // Set for error replies too, since the waiting routine has no other way to go on.
    m_refreshAnswered = true;
}

// Offers three ways out: the cancel button uploads again, another close action gives up and calls
// back, and the countdown running out closes the popup by itself.
void PVPUIManager::ShowUploadFailure(Action<> callback) {
    const Handle<QRVPopupMessageCountdown> popup = QRVPopupMessageCountdown::show(
        QRVPVPManager::secondsToUploadScore, "QRV_PVP_RESULT", "QRV_PVP_UPLOAD_FAIL",
        QRVPopupMessage::ContentIconType::Interrupt, "QRV_GIVE_UP_R", "QRV_ONLINE_NOW",
        QRVPopupMessage::TitleIconType::Warning, false, {this, [this, callback](ECloseAction action) {
                                                             // Here the cancel button means retry, and the
                                                             // callback is handed on to the new attempt instead
                                                             // of being run now.
                                                             if (action == ECloseAction::CancelButton)
                                                                 return checkResultPopup(callback);
                                                             callback();
                                                         }});
    if (!popup) return;
    popup->CountdownComplete() += {this, [this, popup] {
                                       // Set before the popup is closed, because closing leads to
                                       // the callback, which may read it. Closing as AcceptButton
                                       // avoids the retry branch.
                                       showResultUI = true;
                                       if (popup) popup->closeNow(ECloseAction::AcceptButton);
                                   }};
}

void PVPUIManager::gotoPVPFromGame() {
    isPVP = false;
    // A raised flag without a current match still ends in the lobby, as the result screen needs a
    // match to show.
    if (showResultUI && QRVPVPManager::Instance()->currentMatchVo())
        return MenuManager::Instance()->OpenPVPResult(QRVPVPManager::Instance()->currentMatchVo());
    MenuManager::Instance()->OpenPVP();
}

bool PVPUIManager::isEnablePVPMode() {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    return std::ranges::any_of(SharkStats::basicTypes(), [&sharks](SharkType shark) {
        return shark != SharkType::reef && !sharks->GetStats(shark)->m_progress.playLocked;
    });
}

// A shark that wears nothing serializes to an empty text, which comes back as one empty element
// and not as an empty list, so callers must expect an empty id.
std::vector<std::string> PVPUIManager::parseEquipments(const std::string& text) { return Text::Split(text, comma); }

std::string PVPUIManager::serializeEquipmentsOn(SharkType sharkType) {
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    std::vector<std::string> worn;
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        // One condition covers both cases, so an item that is equipped and also equipable is
        // listed once. The ids follow the catalogue's order.
        if (inventory.IsEquipped(sharkType, item->id) || ZQEAPI::isFlakJacketEquipable(sharkType, item))
            worn.push_back(item->id);
    }
    return Text::Join(std::string(1, comma), worn);
}

// A pending claim counts even if the record already says claimed, because the reward has not been
// paid out yet. A match that has not ended never counts.
bool PVPUIManager::hasAwaitReward(const QRVMatchVO& record) const {
    return record.status == MatchStatus::end && (!record.hasClaimedReward() || isPendingMatch(record));
}

bool PVPUIManager::hasAwaitReward() const {
    return std::ranges::any_of(QRVPVPManager::Instance()->historyMatchList(),
                               [this](const Ref<QRVMatchVO>& match) { return hasAwaitReward(*match); });
}

bool PVPUIManager::isPendingMatch(const QRVMatchVO& record) const {
    return std::ranges::find(pending2ClaimMatchs, record.matchId) != pending2ClaimMatchs.end();
}

void PVPUIManager::addPendingMatch(const QRVMatchVO& record) {
    // Keeps each id in the list once, however often a claim is sent.
    if (!isPendingMatch(record)) pending2ClaimMatchs.push_back(record.matchId);
}

void PVPUIManager::removePendingMatch(const QRVMatchVO& record) { std::erase(pending2ClaimMatchs, record.matchId); }

bool PVPUIManager::hasClaimedGemAndCoinOnVersion660(int64_t matchId) {
    // A match without a mark reads as 0, and only the value 1 means paid.
    return QRVTool::getUserDataByKey(UserDataKey::pvpClaimedReward(std::to_string(matchId)), 0) == 1;
}

int PVPUIManager::rewardCoins(SharkType shark) { return ConfigAmount(shark, &QRVPvpSharkConfig::coinReward); }

int PVPUIManager::rewardGems(SharkType shark) { return ConfigAmount(shark, &QRVPvpSharkConfig::gemReward); }

int PVPUIManager::priceCoins(SharkType shark) { return ConfigAmount(shark, &QRVPvpSharkConfig::coinCost); }

int PVPUIManager::priceGems(SharkType shark) { return ConfigAmount(shark, &QRVPvpSharkConfig::gemCost); }

// A decided match pays one side only, and a draw returns both wagers. If the player staked coins
// at a coinCost of 100 and the opponent gems at a gemCost of 5, a draw gives player = 100 and
// opponent = 5; the two numbers can thus be in different currencies.
void PVPUIManager::rewardQuantities(const QRVMatchVO& record, int& player, int& opponent) {
    const QRVPlayerVO& me = *record.player();
    const QRVPlayerVO& other = *record.opponent();
    player = opponent = 0;
    if (record.winner == record.userIndex) {
        player = SideAmount(me, &QRVPvpSharkConfig::coinReward, &QRVPvpSharkConfig::gemReward);
    } else if (record.winner == kRewardDraw) {
        player = SideAmount(me, &QRVPvpSharkConfig::coinCost, &QRVPvpSharkConfig::gemCost);
        opponent = SideAmount(other, &QRVPvpSharkConfig::coinCost, &QRVPvpSharkConfig::gemCost);
    } else {
        opponent = SideAmount(other, &QRVPvpSharkConfig::coinReward, &QRVPvpSharkConfig::gemReward);
    }
}

// The winner matters only for ruling out a draw: each side's points depend on its own shark and
// currency, not on whether it won.
void PVPUIManager::rewardPoint(const QRVMatchVO& record, int& player, int& opponent) {
    player = opponent = 0;
    if (record.winner == kRewardDraw) return;
    player = SideAmount(*record.player(), &QRVPvpSharkConfig::pointCoin, &QRVPvpSharkConfig::pointGem);
    opponent = SideAmount(*record.opponent(), &QRVPvpSharkConfig::pointCoin, &QRVPvpSharkConfig::pointGem);
}

// Ids are written as text, which keeps all 64 bits. Pending matches 7001 and 7002 become Count =
// 2, "0" = "7001" and "1" = "7002".
Value PVPUIManager::save() const {
    const Value saved = Value::NewMap();
    saved.Set(kCountKey, static_cast<int>(pending2ClaimMatchs.size()));
    for (size_t i = 0; i < pending2ClaimMatchs.size(); ++i)
        saved.Set(std::to_string(i), std::to_string(pending2ClaimMatchs[i]));
    return saved;
}

void PVPUIManager::load(const Value& saved) {
    // Without a saved map the current list is left untouched; it is cleared only once there is
    // something to read.
    if (!saved.IsMap() || saved.Count() == 0) return;
    pending2ClaimMatchs.clear();
    // The stored count is capped by the number of entries in the map, so a damaged Count of
    // 1000000 in a map of three entries gives at most three rounds. A Count that is not a number
    // reads as 0.
    const int count = std::min(saved[kCountKey].IsNumber() ? saved[kCountKey].ToInt() : 0, saved.Count());
    for (int i = 0; i < count; ++i) {
        const Value& entry = saved[std::to_string(i)];
        const std::optional<int64_t> id = entry.IsString() ? TryParseInt64(entry.AsString()) : std::nullopt;
        // A missing or unreadable entry becomes -1 and is dropped after the loop, so one bad entry
        // does not cost the others.
        pending2ClaimMatchs.push_back(id.value_or(-1));
    }
    std::erase(pending2ClaimMatchs, -1);
}

}  // namespace QRV
