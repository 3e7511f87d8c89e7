/*
 * Fills the battle record popup with one row for each match in the history. Popup_PVPBattleRecord
 * clones its template row, and each row's Setup wraps its match in a QRVPVPRecordModel, which
 * answers questions about the result and the reward. A row shows either a waiting state or,
 * through ShowEnded, a result with its reward claimed or unclaimed. Whether a reward is claimed
 * comes from PVPUIManager, so a pending claim affects the row as well. A tap on a row leaves the
 * popup for that match's result screen.
 */
#include "regional/duel/Popup_PVPBattleRecord.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/Popup_UpdateName.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UILocalizePro.h"

namespace QRV {
namespace {

constexpr int kRecordDraw = -1;

int RecordConfigAmount(const QRVMatchVO& match, int (QRVPvpSharkConfig::*coins)() const,
                       int (QRVPvpSharkConfig::*gems)() const) {
    // Looks at the player's own shark and wager only; the opponent's side does not enter. A
    // missing configuration gives 0.
    const Ref<QRVPvpSharkConfig> config = QRVPVPManager::Instance()->GetSharkConfig(match.player()->sharkType);
    if (!config) return 0;
    return match.isPlayerCostGem() ? ((*config).*gems)() : ((*config).*coins)();
}

void ShowIf(const Handle<GameObject>& object, bool shown) { object->SetActive(shown); }

}  // namespace

REGISTER(QRVPVPBattleRecordView) {
    FIELD(m_imageProfileIcon);
    FIELD(m_textProfileName);
    FIELD(m_textWaitResult);
    FIELD(bgRight);
    FIELD(m_result);
    FIELD(m_imageTopPoint);
    FIELD(m_imageTopGems);
    FIELD(m_imageTopCoins);
    FIELD(imageTopLight);
    FIELD(m_imageRewardPoint);
    FIELD(m_imageRewardGems);
    FIELD(m_imageRewardCoins);
    FIELD(m_textRewardAmount);
    FIELD(m_textLabelReward);
    FIELD(m_textUnclaimedLabel);
    FIELD(m_resultVictory);
    FIELD(m_resultDefeat);
    FIELD(m_resultDraw);
    FIELD(m_resultTip);
    MESSAGE(OnFindClick);
}

REGISTER(Popup_PVPBattleRecord) { FIELD(m_qrvPVPBattleRecordView); }

// The model keeps a reference to the match and copies nothing, so its answers follow later changes
// to the match.
Ref<QRVPVPRecordModel> QRVPVPRecordModel::parse(const Ref<QRVMatchVO>& match) {
    Ref<QRVPVPRecordModel> record = New<QRVPVPRecordModel>();
    record->matchEntry = match;
    return record;
}

const Ref<QRVPlayerVO>& QRVPVPRecordModel::opponent() const { return matchEntry->opponent(); }

bool QRVPVPRecordModel::hasResult() const { return matchEntry->status == MatchStatus::end; }

// Does not look at the status, so the answer means something only once hasResult is true. The same
// holds for isLoser.
bool QRVPVPRecordModel::isWinner() const { return matchEntry->winner == matchEntry->userIndex; }

bool QRVPVPRecordModel::isLoser() const {
    return matchEntry->winner != matchEntry->userIndex && matchEntry->winner != kRecordDraw;
}

// Also true for a match that has not ended, since such a match awaits no reward; check hasResult
// first.
bool QRVPVPRecordModel::hasClaimed() const { return !PVPUIManager::Instance()->hasAwaitReward(*matchEntry); }

bool QRVPVPRecordModel::isGemWager() const { return matchEntry->isPlayerCostGem(); }

// A win gives the reward, a draw gives the player's own stake back, and a loss gives "0". With a
// coinCost of 100 and a coinReward of 180, a coin wager reads "180" after a win and "100" after a
// draw.
std::string QRVPVPRecordModel::rewardAmount() const {
    if (isWinner())
        return std::to_string(
            RecordConfigAmount(*matchEntry, &QRVPvpSharkConfig::coinReward, &QRVPvpSharkConfig::gemReward));
    if (matchEntry->winner == kRecordDraw)
        return std::to_string(
            RecordConfigAmount(*matchEntry, &QRVPvpSharkConfig::coinCost, &QRVPvpSharkConfig::gemCost));
    return "0";
}

// Returns the configured points whatever the result; ShowEnded uses it only for a defeat.
std::string QRVPVPRecordModel::rewardPoint() const {
    return std::to_string(RecordConfigAmount(*matchEntry, &QRVPvpSharkConfig::pointCoin, &QRVPvpSharkConfig::pointGem));
}

void QRVPVPBattleRecordView::Setup(const Ref<QRVMatchVO>& match) {
    matchInfo = match;
    const Ref<QRVPVPRecordModel> record = QRVPVPRecordModel::parse(match);
    const QRVPlayerVO& opponent = *record->opponent();
    const std::string picture =
        Popup_UpdateName::m_profileHeadPath + Popup_UpdateName::profileName(opponent.UserIconIndex());
    const Ref<Sprite> head = Resources::Load<Sprite>(picture);
    // An opponent whose picture cannot be loaded gets the blank head, so the row does not keep the
    // template's image.
    m_imageProfileIcon->SetSprite(head ? head : Resources::Load<Sprite>(Popup_UpdateName::profileHeadPathBlank));
    m_textProfileName->SetText(opponent.UserName);

    const bool ended = record->hasResult();
    ShowIf(m_textWaitResult, !ended);
    ShowIf(m_result, ended);
    // The parts inside m_result are left as they are here, which does no harm while their parent
    // is hidden. The claim state must not be asked for at this point.
    if (!ended) {
        bgRight->SetColor(colorWait);
        return;
    }
    ShowEnded(*record);
}

// Sets each result part on or off explicitly, so nothing depends on the state the row was cloned
// in. The top icons belong to an unclaimed reward and the reward icons to a claimed one, and
// within each group exactly one is shown.
void QRVPVPBattleRecordView::ShowEnded(const QRVPVPRecordModel& record) {
    const bool won = record.isWinner();
    const bool drawn = record.matchEntry->winner == kRecordDraw;
    bgRight->SetColor(won ? colorVictory : drawn ? colorDraw : colorDefeat);
    ShowIf(m_resultVictory, won);
    ShowIf(m_resultDraw, drawn);
    ShowIf(m_resultDefeat, !won && !drawn);

    // A win or a draw is shown in the wager's currency, a defeat in points. A claimed draw on a
    // gem wager therefore lights only m_imageRewardGems.
    const bool paysWager = won || drawn;
    const bool gems = record.isGemWager();
    const bool claimed = record.hasClaimed();
    ShowIf(m_resultTip, !claimed);
    ShowIf(imageTopLight, !claimed);
    ShowIf(m_textUnclaimedLabel, !claimed);
    m_textRewardAmount->GetGameObject()->SetActive(claimed);
    ShowIf(m_imageTopCoins, !claimed && paysWager && !gems);
    ShowIf(m_imageTopGems, !claimed && paysWager && gems);
    ShowIf(m_imageTopPoint, !claimed && !paysWager);
    ShowIf(m_imageRewardCoins, claimed && paysWager && !gems);
    ShowIf(m_imageRewardGems, claimed && paysWager && gems);
    ShowIf(m_imageRewardPoint, claimed && !paysWager);
    // The amount and its label are filled in only for a claimed reward; the amount is hidden
    // otherwise.
    if (!claimed) return;
    m_textRewardAmount->SetText(paysWager ? record.rewardAmount() : record.rewardPoint());
    m_textLabelReward->SetKey(drawn ? "QRV_GAIN_BACK" : "QRV_GAIN_REWARD");
}

void QRVPVPBattleRecordView::OnFindClick() {
    // The popups are cleared before the screen changes, so that this one does not stay on top of
    // the result.
    GUIRoot::Instance()->CleanPopupLayer();
    MenuManager::Instance()->OpenPVPResult(matchInfo);
}

// Fills the list once in the popup's lifetime. Later openings keep the rows as first built, and an
// empty history is not asked for again either.
void Popup_PVPBattleRecord::OnEnable() {
    if (m_filled) return;
    m_filled = true;
    const std::vector<Ref<QRVMatchVO>> history = QRVPVPManager::Instance()->historyMatchList();
    if (history.empty()) return;
    const Handle<Transform> list = m_qrvPVPBattleRecordView->GetTransform()->Parent();
    // Starts at 1 because the template row itself serves history[0]. Each copy goes to the end, so
    // the rows keep the history's order.
    for (size_t i = 1; i < history.size(); ++i) {
        const Handle<QRVPVPBattleRecordView> row = Instantiate(m_qrvPVPBattleRecordView, list);
        row->GetTransform()->SetAsLastSibling();
        row->Setup(history[i]);
    }
    // The template is filled last, so the copies are made from its untouched state and not from
    // the first match's content.
    m_qrvPVPBattleRecordView->Setup(history[0]);
}

}  // namespace QRV
