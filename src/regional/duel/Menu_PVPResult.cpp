/*
 * Shows the outcome of a duel and settles its reward. Setup draws both sides and makes sure the
 * point balance is known, then checkResult decides between waiting, showing and claiming. A claim
 * runs through a chain of callbacks: mark the match as pending, save, ask the server, show the
 * result, pay, remove the mark and save again. A failure before the payout ends in a message that
 * leads to the lobby, and a mark already set stays, so the next check claims again.
 */
#include "regional/duel/Menu_PVPResult.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "regional/duel/DuelProtocols.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVCurrencyUI.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPointAmount.h"
#include "regional/duel/QRVPointController.h"
#include "regional/duel/QRVSharkPosition.h"
#include "regional/duel/SharkLoader.h"
#include "regional/duel/UIUnderShark.h"
#include "regional/identity/QRVProtocolManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

using namespace QRV;

namespace {

// Compared as a whole with the user ID appended, so it must match the server's text exactly, colon
// included.
constexpr const char* kAlreadyWithdrawn = "reward already withdrawn:";
constexpr const char* kPointsKey = "pvppoint";
constexpr int kWin = 1;
// A match that is neither a win nor a draw counts as a defeat.
constexpr int kDraw = 0;

QRVPointController& Points() { return *QRVManager::Instance()->pointController; }

/// What each side of the match receives: coins or gems, and points.
struct Rewards {
    int amountMe = 0, amountOp = 0, pointsMe = 0, pointsOp = 0;
};

// Both the display and the payout take their amounts from here, so what is shown and what is paid
// come from the same calculation.
Rewards RewardsOf(const QRVMatchVO& match) {
    Rewards rewards;
    PVPUIManager::rewardQuantities(match, rewards.amountMe, rewards.amountOp);
    PVPUIManager::rewardPoint(match, rewards.pointsMe, rewards.pointsOp);
    return rewards;
}

/// A repeated claim of a match whose reward the server has handed out already counts as a claim.
bool IsClaimAnswered(const Value& reply) {
    if (IsDuelReplySuccess(reply)) return true;
    // The fields are looked up only in a map; a reply of any other shape yields null and is not
    // taken as a claim.
    const Value* data = reply.IsMap() ? reply.Find("data") : nullptr;
    const Value* error = reply.IsMap() ? reply.Find("err") : nullptr;
    // For user 42 the error must read "reward already withdrawn:42". Data must be present too,
    // because the caller goes on to read the point balance from it.
    return data && !data->IsNull() && error && error->IsString() &&
           error->AsString() == kAlreadyWithdrawn + QRVPVPManager::Instance()->UserID();
}

}  // namespace

REGISTER(Menu_PVPResult) {
    FIELD(m_ProfileMe);
    FIELD(m_ProfileOp);
    FIELD(sharkMe);
    FIELD(sharkOp);
    FIELD(m_WaitingOp);
    FIELD(m_HideRootIfWaitingOp);
    FIELD(m_ResultImageVictory);
    FIELD(m_ResultImageDefeat);
    FIELD(m_ResultImageDraw);
    FIELD(m_ResultIconVictory);
    FIELD(m_ResultIconDefeat);
    FIELD(m_ScoreMe);
    FIELD(m_ScoreOp);
    FIELD(qrvCurrencyMe);
    FIELD(qrvCurrencyOp);
    FIELD(bgUnderShark);
    MESSAGE(OnGetPointClick);
    MESSAGE(OnClickMatchAgain);
    MESSAGE(OnBackButtonClicked);
}

void Menu_PVPResult::Awake() {
    MenuPoint::Awake();
    UIUnderShark::Instance()->add(bgUnderShark);
    // The parents are noted now because ShowOutcome moves the icons; afterwards an icon's parent
    // no longer tells whose side it is. As laid out, the victory icon stands on the player's side
    // and the defeat icon on the opponent's.
    m_markMe = m_ResultIconVictory->GetTransform()->Parent();
    m_markOp = m_ResultIconDefeat->GetTransform()->Parent();
}

void Menu_PVPResult::OnDestroy() {
    if (bgUnderShark) UIUnderShark::Instance()->Delete(bgUnderShark);
    MenuPoint::OnDestroy();
}

void Menu_PVPResult::Setup(const Ref<QRVMatchVO>& match) {
    ShowSide(*match->player(), *m_ProfileMe, *sharkMe, QRVSharkPosition::left(match->player()->sharkType));
    ShowSide(*match->opponent(), *m_ProfileOp, *sharkOp, QRVSharkPosition::right(match->opponent()->sharkType));
    // The waiting state is the starting point and stays until showResult replaces it, so
    // checkResult can simply return for an unfinished match.
    m_WaitingOp->SetActive(true);
    m_HideRootIfWaitingOp->SetActive(false);
    // With a known balance the check runs at once; otherwise it waits for the answer behind a
    // spinner.
    if (Points().hasPoint()) return checkResult(match);
    ZQEAPI::SetIsSpinnerRunning(true);
    Points().requestPoint({this, [this, match](bool answered) { OnPointAnswered(answered, match); }});
}

void Menu_PVPResult::ShowSide(QRVPlayerVO& side, ProfileInfo& card, SharkLoader& loader, Vector3 position) {
    card.set(side.UserName, side.UserIcon(), side.UserIconLevel, side.UserPropertyIndex(), side.UserPropertyLevel);
    // The card is filled either way; only the shark gives way to a tip.
    if (!side.canDisplayShark) return loader.showTip();
    loader.showShark(side.sharkType, position, PVPUIManager::parseEquipments(side.equipments));
}

void Menu_PVPResult::OnPointAnswered(bool answered, const Ref<QRVMatchVO>& match) {
    ZQEAPI::SetIsSpinnerRunning(false);
    // This comes before any claim, so no pending mark has been set yet.
    if (!answered) return ShowClaimFailure();
    checkResult(match);
    if (pointAmount) pointAmount->updateAmount();
}

void Menu_PVPResult::checkResult(const Ref<QRVMatchVO>& match) {
    if (match->status == MatchStatus::waiting) return;
    PVPUIManager& duel = *PVPUIManager::Instance();
    // The claimed flag alone does not prove the payout. Claimed and not pending means it is done,
    // so the result is shown without paying; claimed but still pending means the payout was cut
    // short, and the claim is sent again.
    if (match->hasClaimedReward() && !duel.isPendingMatch(*match)) return showResult(false, match);
    // The spinner runs through the save and the request; SendClaim stops it if the save fails,
    // OnClaimAnswered once the server has replied.
    ZQEAPI::SetIsSpinnerRunning(true);
    duel.addPendingMatch(*match);
    // The mark must be on the disk before the claim goes out: a stop after the server has paid then claims again,
    // and the server's "already withdrawn" completes the payout.
    Rozu::SaveGame(false, {this, [this, match](bool written) { SendClaim(written, match); }});
}

void Menu_PVPResult::SendClaim(bool saved, const Ref<QRVMatchVO>& match) {
    // Without the mark on the disk no claim goes out, since a restart could then lose the reward.
    if (!saved) {
        ZQEAPI::SetIsSpinnerRunning(false);
        return ShowClaimFailure();
    }
    QRVProtocolManager::Instance()->claim->request(
        QRVPVPManager::Instance()->UserID(), match->matchId,
        {this, [this, match](const Value&, const Value& reply) { OnClaimAnswered(reply, match); }});
}

void Menu_PVPResult::OnClaimAnswered(const Value& reply, const Ref<QRVMatchVO>& match) {
    ZQEAPI::SetIsSpinnerRunning(false);
    // The pending mark is kept on this path, so opening the match again repeats the claim.
    if (!IsClaimAnswered(reply)) return ShowClaimFailure();
    match->SetHasClaimedReward(true);
    // The new point balance comes from the server's reply, while coins and gems are added locally
    // in PayOut.
    Points().parsePoint(reply["data"], kPointsKey);
    if (pointAmount) pointAmount->updateAmount();
    showResult(true, match);
}

void Menu_PVPResult::ShowClaimFailure() {
    // Closing the message leads to the lobby whatever the close action was.
    PopupManager::Instance()->showMessage("MSG_ERROR_CLOUDSAVE_TIMEOUT_TITLE", "QRV_PVP_CLAIM_FAIL",
                                          {this, [](ECloseAction) { MenuManager::Instance()->OpenPVP(); }}, true);
}

void Menu_PVPResult::showResult(bool isClaiming, const Ref<QRVMatchVO>& match) {
    m_WaitingOp->SetActive(false);
    m_HideRootIfWaitingOp->SetActive(true);
    m_ScoreMe->SetText(std::to_string(match->player()->score));
    m_ScoreOp->SetText(std::to_string(match->opponent()->score));
    ShowOutcome(*match);
    ShowAmounts(isClaiming, *match);
    // Showing an already paid match ends here, which keeps a second viewing from paying again.
    if (!isClaiming) return;
    PayOut(*match);
}

void Menu_PVPResult::ShowOutcome(const QRVMatchVO& match) {
    const int outcome = match.isWinner();
    const bool draw = outcome == kDraw;
    const bool won = outcome == kWin;
    m_ScoreMe->SetColor(draw ? ColorDraw : won ? ColorVictory : ColorDefeat);
    // The opponent's colour mirrors the player's: on a win the player gets ColorVictory and the
    // opponent ColorDefeat, while a draw gives both ColorDraw.
    m_ScoreOp->SetColor(draw ? ColorDraw : won ? ColorDefeat : ColorVictory);
    m_ResultImageVictory->SetActive(won);
    m_ResultImageDefeat->SetActive(!won && !draw);
    m_ResultImageDraw->SetActive(draw);
    // A draw shows neither icon.
    m_ResultIconVictory->SetActive(!draw);
    m_ResultIconDefeat->SetActive(!draw);
    // The crown goes to the winner's side and the cross to the loser's, each side's spot placed for the window's shape.
    m_ResultIconVictory->GetTransform()->SetParent(won || draw ? m_markMe : m_markOp, false);
    // Only a defeat swaps the icons. A win or a draw puts them back under their own parents, so an
    // earlier swap does not linger.
    m_ResultIconDefeat->GetTransform()->SetParent(won || draw ? m_markOp : m_markMe, false);
}

void Menu_PVPResult::ShowAmounts(bool isClaiming, const QRVMatchVO& match) {
    const Rewards rewards = RewardsOf(match);
    // Each side's currency is asked for separately, as one may have wagered gems and the other
    // coins.
    qrvCurrencyOp->showQuantities(rewards.amountOp, match.isOpponentCostGem(), isClaiming, rewards.pointsOp);
    qrvCurrencyMe->showQuantities(rewards.amountMe, match.isPlayerCostGem(), isClaiming, rewards.pointsMe);
}

void Menu_PVPResult::PayOut(const QRVMatchVO& match) {
    const Rewards rewards = RewardsOf(match);
    // If the gems or coins of this match count as received already, only they are skipped; the
    // mark is still removed, the game saved and the points tracked.
    if (!PVPUIManager::hasClaimedGemAndCoinOnVersion660(match.matchId)) {
        if (match.isPlayerCostGem())
            Currency::addGems(rewards.amountMe, TarvoAnalytics::CURRENCY_SOURCES::PVP,
                              SharkStats::EAddCurrencyMode::None);
        else
            Currency::addCoins(rewards.amountMe, TarvoAnalytics::CURRENCY_SOURCES::PVP,
                               SharkStats::EAddCurrencyMode::None);
        qrvCurrencyMe->showEffect();
    }
    // The mark goes after the currency is added, and one save then writes both. A stop before that
    // save finds the old balance with the mark and pays on the next claim; a stop after it finds
    // the new balance and no mark.
    PVPUIManager::Instance()->removePendingMatch(match);
    Rozu::SaveGame();
    QRVTracking::Instance()->earnPoint(rewards.pointsMe);
}

void Menu_PVPResult::OpenLobbyUnlessBlocked() {
    // The buttons for points, another match and going back all share this check and lead to the
    // lobby.
    if (IsMenuTouchBlocked()) return;
    MenuManager::Instance()->OpenPVP();
}

void Menu_PVPResult::OnGetPointClick() { OpenLobbyUnlessBlocked(); }

void Menu_PVPResult::OnClickMatchAgain() { OpenLobbyUnlessBlocked(); }

void Menu_PVPResult::OnBackButtonClicked() { OpenLobbyUnlessBlocked(); }
