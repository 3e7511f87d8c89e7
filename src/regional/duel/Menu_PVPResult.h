#pragma once

#include "engine/core/Color.h"
#include "engine/core/Value.h"
#include "regional/duel/MenuPoint.h"

namespace engine {
class Label;
}  // namespace engine
class SharkLoader;

namespace QRV {
class ProfileInfo;
class QRVCurrencyUI;
class QRVMatchVO;
class QRVPlayerVO;
}  // namespace QRV

/// Who won a duel: both sides' cards, sharks and scores, and what each receives. While the opponent is still playing
/// it waits; once the match has ended it claims the reward from the server and pays it, once, also across a restart
/// between the claim and the payout.
class Menu_PVPResult : public QRV::MenuPoint {
public:
    static constexpr Color ColorDraw = Color::FromBytes(170, 238, 255, 255);
    static constexpr Color ColorDefeat = Color::FromBytes(199, 199, 222, 255);
    static constexpr Color ColorVictory = Color::FromBytes(255, 198, 54, 255);

    void Setup(const Ref<QRV::QRVMatchVO>& match);
    /// Claims an ended match's reward unless it was paid already, then shows the result.
    void checkResult(const Ref<QRV::QRVMatchVO>& match);
    /// With `isClaiming` the player's amount is paid and counted up.
    void showResult(bool isClaiming, const Ref<QRV::QRVMatchVO>& match);

    void OnGetPointClick();
    void OnClickMatchAgain();
    void OnBackButtonClicked() override;

    Handle<QRV::ProfileInfo> m_ProfileMe;
    Handle<QRV::ProfileInfo> m_ProfileOp;
    Handle<SharkLoader> sharkMe;
    Handle<SharkLoader> sharkOp;
    Handle<GameObject> m_WaitingOp;
    Handle<GameObject> m_HideRootIfWaitingOp;
    Handle<GameObject> m_ResultImageVictory;
    Handle<GameObject> m_ResultImageDefeat;
    Handle<GameObject> m_ResultImageDraw;
    Handle<GameObject> m_ResultIconVictory;
    Handle<GameObject> m_ResultIconDefeat;
    Handle<Label> m_ScoreMe;
    Handle<Label> m_ScoreOp;
    Handle<QRV::QRVCurrencyUI> qrvCurrencyMe;
    Handle<QRV::QRVCurrencyUI> qrvCurrencyOp;
    Handle<Transform> bgUnderShark;

private:
    void Awake() override;
    void OnDestroy() override;
    static void ShowSide(QRV::QRVPlayerVO& side, QRV::ProfileInfo& card, SharkLoader& loader, Vector3 position);
    void OnPointAnswered(bool answered, const Ref<QRV::QRVMatchVO>& match);
    void SendClaim(bool saved, const Ref<QRV::QRVMatchVO>& match);
    void OnClaimAnswered(const Value& reply, const Ref<QRV::QRVMatchVO>& match);
    void ShowClaimFailure();
    void ShowOutcome(const QRV::QRVMatchVO& match);
    void ShowAmounts(bool isClaiming, const QRV::QRVMatchVO& match);
    void PayOut(const QRV::QRVMatchVO& match);
    void OpenLobbyUnlessBlocked();

    Handle<Transform> m_markMe;  // where the mark beside the player's score stands
    Handle<Transform> m_markOp;  // and the one beside the opponent's

    REGISTERED(Menu_PVPResult, QRV::MenuPoint);
};
