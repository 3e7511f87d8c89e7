#pragma once

#include "regional/shell/menus/Menu.h"
#include "sharks/SharkType.h"

namespace engine {
class Label;
}

namespace QRV {
class DiscoveringTip;
class PubTaskTip;
class QRVPvpSharkConfig;
class Tween;
}  // namespace QRV

/// The duels' home: over the shark carousel, limited to the sharks that may duel, it shows what a coin duel and a gem
/// duel with the chosen shark cost, pay and score, with a way into each; and the ways to the battle records and the
/// point shop, marked while a finished match still owes a reward.
class Menu_PVP : public QRV::Menu {
public:
    static constexpr int minPVPSharkIndex = 1;  // lowest carousel index an arrow goes to
    static constexpr int maxPVPSharkIndex = 17;

    /// Not reef, no novelty shark, not evolved, playable, and given a duel configuration.
    static bool canSharkBeSelected(SharkType sharkType);

    void onSharkSelect();
    void hiddenUI();
    void checkHasUnClaimedReward();
    void promptBackMenuMain();
    void backMenuMain();
    /// The battle records, fetched again at most every 11 seconds.
    Routine getBattleRecord();

    void OnEnterCoinsClick();
    void OnEnterGemsClick();
    void onArrowLeft();
    void onArrowRight();
    void OnBattleRecordClick();
    void OnBattleShopClick();
    void OnBackButtonClicked() override;

    Handle<Label> m_textCostAmountCoins;
    Handle<Label> m_textRewardAmountCoins;
    Handle<Label> m_textPointCoins;
    Handle<Label> m_textCostAmountGems;
    Handle<Label> m_textRewardAmountGems;
    Handle<Label> m_textPointGems;
    Handle<QRV::Tween> m_EnterGridAnimation;
    Handle<GameObject> m_tips;
    Handle<GameObject> arrowLeft;
    Handle<GameObject> arrowRight;
    Ref<QRV::QRVPvpSharkConfig> m_pvpSharkConfig;
    Handle<QRV::DiscoveringTip> discoveringTip;
    Handle<QRV::PubTaskTip> m_PubTaskTip;

    static inline int64_t reqTime = 0;  // device clock, whole seconds, of the last records fetch

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine doStart();
    /// The shark to show first: the current one, or else the first basic one, that may duel.
    static std::optional<SharkType> FirstSharkToShow();
    void EnterDuel(bool isGems);
    void ShowNeedNetwork(bool leaveAfter);
    /// A swipe moves the carousel by one shark, any shark: one that may not duel is passed on to the next duel shark
    /// that way, or back to the last one. False when there is nowhere to go.
    bool PassOverNonDuelShark();

    int m_duelSharkIndex = -1;  // carousel index of the last duel shark selected

    REGISTERED(Menu_PVP, QRV::Menu);
};
