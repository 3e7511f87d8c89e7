#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "ui/transitions/ComponentView.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UILocalizePro;

namespace QRV {

class QRVMatchVO;
class QRVPlayerVO;

/// One battle record as its row tells it: who the opponent was, how the match ended for this player, and what it pays.
class QRVPVPRecordModel : public Model<QRVPVPRecordModel> {
public:
    static Ref<QRVPVPRecordModel> parse(const Ref<QRVMatchVO>& match);

    const Ref<QRVPlayerVO>& opponent() const;
    bool hasResult() const;
    bool isWinner() const;
    bool isLoser() const;
    /// A match still waiting counts as claimed: there is nothing to claim yet.
    bool hasClaimed() const;
    bool isGemWager() const;
    /// A win's reward, a draw's wager back, "0" for a loss; in the player's wager currency.
    std::string rewardAmount() const;
    /// The player's duel points for the shark and wager currency, whatever the outcome.
    std::string rewardPoint() const;

    Ref<QRVMatchVO> matchEntry;
};

/// A row of the battle records: the opponent, the outcome by colour and mark, and what the match gave or will give.
class QRVPVPBattleRecordView : public Component {
public:
    static inline const Color colorVictory = Color::FromBytes(211, 156, 17, 255);
    static inline const Color colorDraw = Color::FromBytes(52, 158, 186, 255);
    static inline const Color colorDefeat = Color::FromBytes(149, 134, 119, 255);
    static inline const Color colorWait = Color::FromBytes(55, 91, 107, 255);

    void Setup(const Ref<QRVMatchVO>& match);
    /// Opens the match's result screen, where an unclaimed reward is claimed.
    void OnFindClick();

    Handle<Image> m_imageProfileIcon;
    Handle<Label> m_textProfileName;
    Handle<GameObject> m_textWaitResult;
    Handle<Image> bgRight;
    Handle<GameObject> m_result;
    Handle<GameObject> m_imageTopPoint;
    Handle<GameObject> m_imageTopGems;
    Handle<GameObject> m_imageTopCoins;
    Handle<GameObject> imageTopLight;
    Handle<GameObject> m_imageRewardPoint;
    Handle<GameObject> m_imageRewardGems;
    Handle<GameObject> m_imageRewardCoins;
    Handle<Label> m_textRewardAmount;
    Handle<UILocalizePro> m_textLabelReward;
    Handle<GameObject> m_textUnclaimedLabel;
    Handle<GameObject> m_resultVictory;
    Handle<GameObject> m_resultDefeat;
    Handle<GameObject> m_resultDraw;
    Handle<GameObject> m_resultTip;
    Ref<QRVMatchVO> matchInfo;

private:
    void ShowEnded(const QRVPVPRecordModel& record);

    REGISTERED(QRVPVPBattleRecordView, Component);
};

/// The battle records popup's content: one row for each match of the history, in the server's order.
class Popup_PVPBattleRecord : public Component {
public:
    Handle<QRVPVPBattleRecordView> m_qrvPVPBattleRecordView;  // the row template, which is also the first row

private:
    void OnEnable() override;

    bool m_filled = false;

    REGISTERED(Popup_PVPBattleRecord, Component);
};

}  // namespace QRV
