#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Graphic;
class Label;
class TweenAnimation;
}  // namespace engine
class DAZManager;
class DAZResultsPanel;
class ResultsSuperSharksView;
class UIMenu_Main_SharkProgress;
struct AdResult;

/// Sums up a run that has ended: it counts the score, the coins and the shark's growth up, unlocks its buttons, and
/// flies the coins into the currency bar as it closes. The balance already holds them; this is only the show.
class Popup_ResultsScreen : public UIPopup {
public:
    void Setup();
    void ActivateButtons() { ActivateButtonsTarvo(nullptr); }
    void ActivateButtonsTarvo(Action<> onActivated);
    /// Fades a label or an icon in while it shrinks to its size.
    static void ActivateTweens(const Handle<Graphic>& graphic, float duration);
    /// The icon that its rivals' heading shows, which its code sets.
    static Ref<Sprite> RivalsIcon();

    /// Skips the counting.
    void OnTab_Exit() { m_exit = true; }
    void OnButtonClicked_Close();
    void OnButton_Leaderboard();
    void OnButton_PlayAd();
    void OnShowVideoClicked() {}
    void OnButtonClose() override;
    /// Hides or shows the shark of the progress panel, for a popup that opens over the results.
    void ShowProgressShark(bool show);

    // The flow reads these two in its close callback.
    int m_totalCoinsCollected = 0;
    TarvoAnalytics::EMultiplyEarnedCoinsResult mMultiplyEarnedCoinsResult =
        TarvoAnalytics::EMultiplyEarnedCoinsResult::NoVideoAdsSupported;

private:
    /// One source of coins.
    struct CoinRow {
        Handle<Label> amount;
        Handle<Image> coin;
        Handle<Label> detail;  // may be empty
        Handle<GameObject> effect;
    };

    void Awake() override;
    void Update() override;
    void AwakeTarvo();

    // Filling in: Popup_ResultsScreenSetup.cpp
    void SetupTarvo();
    void ShowTakings();
    void DecideOnAd();
    void ShowSuperSharks();
    void ShowTokens();

    // Counting up: Popup_ResultsScreenCounting.cpp
    std::array<CoinRow, 4> CoinRows() const;
    void EnableFigures(bool enabled);
    Routine ShowLabels();
    Routine MultiplyCoins(int from, int to);
    void BeginLevelUp();
    void BeginCoinCount();
    /// Moves the count-up clock on by a frame, and gives the figure that it has reached.
    int64_t StepCount(int64_t from, int64_t to, float duration);
    void ApplyAdsFreeMultiplier();
    void ShowTotal();
    void ShowAdOffer(bool shown);
    void FinishLabels();
    void Skip();
    void SkipLabels();
    bool IsNewBest() const;
    bool ShowsJamResults() const;

    void OnAdResult(const AdResult& result);
    void PayForWatchedAd();
    void ShowSharkAgain();
    void Leave() { UIPopup::OnButtonClose(); }

    Handle<Label> m_bestScore;  // despite its name, the survival time
    Handle<Label> m_currentScore;
    Handle<Label> m_currentCoins, m_survivalCoins, m_collectablesCoins, m_equipmentCoins, m_totalCoins;
    Handle<Label> m_collectablesGot, m_equipmentPercent;
    Handle<Label> m_superSharksKilled;
    Handle<Image> m_coinCurrentCoins, m_coinSurvival, m_coinCollectables, m_coinEquipment, m_coinTotalCoins;
    Handle<GameObject> m_fxCurrentCoins, m_fxSurvival, m_fxCollectables, m_fxEquipment;
    Handle<GameObject> m_videoButton;
    Handle<GameObject> m_newBestCore;
    Handle<GameObject> m_adButton;
    Handle<GameObject> m_empty;  // takes every tap until the buttons unlock
    Handle<GameObject> m_superSharsArea;
    Handle<GameObject> m_battlePassPanel;
    Handle<GameObject> m_AdsTitle, m_noAdsTitle;
    Handle<UIMenu_Main_SharkProgress> m_sharkProgress;
    Handle<Button> m_nextButton, m_leaderboardButton;
    Handle<Label> m_textX2, m_textAdDescription;
    Handle<Label> m_battlePassTokens, m_battlePassTitle;
    Handle<Image> m_battlePassTokenImage;
    Handle<TweenAnimation> m_totalCoinsTween;
    std::vector<Handle<ResultsSuperSharksView>> m_superSharsView;
    std::vector<Handle<GameObject>> m_superSharksMultiKills;
    Handle<DAZResultsPanel> m_dazPanel;
    float m_tweenTime = 0.5f;  // seconds between two figures
    float m_tweenTimeBest = 0.2f;

    int64_t m_totalScore = 0;
    float m_timer = 0;
    std::optional<RoutineHandle> m_labelRoutine;
    std::optional<RoutineHandle> m_multiplyRoutine;
    bool m_videoAdAvailable = false;
    int m_finishedAnimation = 0;  // of two: the figures and the growth
    bool m_checkAnimationFinished = true;
    bool m_exit = false;
    bool m_showBPPanel = true;
    bool m_buttonsActivated = false;
    bool m_levelUpBegun = false;
    bool m_adsFreeMultiplierApplied = false;
    bool m_coinsFlown = false;
    Ref<DAZManager> m_dazManager;

    REGISTERED(Popup_ResultsScreen, UIPopup);
};
