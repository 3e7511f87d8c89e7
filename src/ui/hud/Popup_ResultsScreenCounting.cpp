/*
 * Counts the results up on screen in a routine, and jumps to the end when the player skips.
 * ShowLabels reveals the score, the coin rows, the tokens and the total in turn, then offers the
 * advertisement or applies the ads-free multiplier; FinishLabels hands on to the jam panel or to
 * the counter that Update watches. The counts share one clock, m_timer, which has to be zero
 * before each begins. SkipLabels stops the routine and sets the final figures itself, so a step
 * added to one belongs in the other.
 */
#include "app/progress/BizLogic.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/PopupTexts.h"
#include "liveops/jam/DAZResultsPanel.h"
#include "run/state/GameLogic.h"
#include "ui/hud/Popup_ResultsScreen.h"

using PopupTexts::Amount;
namespace BizLogic = GameProgress::BizLogic;

namespace {

constexpr float kOpeningPause = 0.2f;
constexpr float kLongestCount = 1;  // seconds
constexpr float kCoinsPerSecond = 10'000;
constexpr float kRevealScale = 1.5f;

// 2,500 coins take 0.25 seconds, and 10,000 or more take the full second. No coins take 0, and
// then the counting loops are not entered, so StepCount does not divide by zero.
float CountingTime(int coins) { return std::clamp(static_cast<float>(coins) / kCoinsPerSecond, 0.f, kLongestCount); }

}  // namespace

void Popup_ResultsScreen::ActivateTweens(const Handle<Graphic>& graphic, float duration) {
    graphic->SetEnabled(true);
    graphic->GetTransform()->SetLocalScale(Vector3(kRevealScale));
    Tweens::Scale(graphic->GetTransform(), 1, duration)->SetEase(Ease::Linear);
    graphic->SetAlpha(0);
    Tweens::Fade(graphic, 1, duration);
}

// The order is the order of appearance. The first two rows have no detail, so it must be tested
// before use.
std::array<Popup_ResultsScreen::CoinRow, 4> Popup_ResultsScreen::CoinRows() const {
    return {{{m_currentCoins, m_coinCurrentCoins, nullptr, m_fxCurrentCoins},
             {m_survivalCoins, m_coinSurvival, nullptr, m_fxSurvival},
             {m_collectablesCoins, m_coinCollectables, m_collectablesGot, m_fxCollectables},
             {m_equipmentCoins, m_coinEquipment, m_equipmentPercent, m_fxEquipment}}};
}

void Popup_ResultsScreen::EnableFigures(bool enabled) {
    for (const CoinRow& row : CoinRows()) {
        row.amount->SetEnabled(enabled);
        row.coin->SetEnabled(enabled);
        if (row.detail) row.detail->SetEnabled(enabled);
    }
    const Handle<Graphic> others[] = {m_bestScore, m_totalCoins, m_coinTotalCoins, m_battlePassTokens,
                                      m_battlePassTokenImage};
    for (const Handle<Graphic>& figure : others) figure->SetEnabled(enabled);
}

// The share stops at 1, so the step that passes the duration gives exactly the target: from 0 to
// 800 in one second, the figure is 200 at 0.25 and 800 at 1.1.
int64_t Popup_ResultsScreen::StepCount(int64_t from, int64_t to, float duration) {
    m_timer += Time::Delta();
    const double share = std::min(m_timer / duration, 1.f);
    return from + static_cast<int64_t>(static_cast<double>(to - from) * share);
}

Routine Popup_ResultsScreen::ShowLabels() {
    EnableFigures(false);
    co_await Seconds(kOpeningPause);
    BeginLevelUp();

    // This count relies on the clock's initial 0, as the routine does not reset it before.
    while (m_timer < kLongestCount) {
        m_currentScore->SetText(Amount(StepCount(0, m_totalScore, kLongestCount)));
        co_await NextFrame();
    }
    co_await Seconds(m_tweenTime);
    if (IsNewBest()) {
        co_await Seconds(m_tweenTimeBest);
        m_newBestCore->SetActive(true);
    }

    ActivateTweens(m_bestScore, m_tweenTime);
    co_await Seconds(m_tweenTime);
    for (const CoinRow& row : CoinRows()) {
        ActivateTweens(row.amount, m_tweenTime);
        ActivateTweens(row.coin, m_tweenTime);
        if (row.detail) row.detail->SetEnabled(true);
        row.effect->SetActive(true);
        co_await Seconds(m_tweenTime);
    }
    if (m_showBPPanel) {
        ActivateTweens(m_battlePassTokenImage, m_tweenTime);
        ActivateTweens(m_battlePassTokens, m_tweenTime);
        co_await Seconds(m_tweenTime);
    }

    m_coinTotalCoins->SetEnabled(true);
    m_totalCoins->SetEnabled(true);
    // A copy, because ApplyAdsFreeMultiplier raises the field and the second count must start from
    // the old total: 3,000 coins at a multiplier of 2 run on to 6,000 in 0.6 seconds.
    const int total = m_totalCoinsCollected;
    for (BeginCoinCount(); m_timer < CountingTime(total);) {
        m_totalCoins->SetText(Amount(StepCount(0, total, CountingTime(total))));
        co_await NextFrame();
    }
    m_totalCoinsTween->Rewind();

    if (m_videoAdAvailable) {
        co_await Seconds(m_tweenTimeBest);
        ShowAdOffer(true);
    } else if (BizLogic::IsAdsFree()) {
        co_await Seconds(m_tweenTimeBest);
        ApplyAdsFreeMultiplier();
        co_await Seconds(m_tweenTimeBest);
        const float duration = CountingTime(m_totalCoinsCollected);
        for (BeginCoinCount(); m_timer < duration;) {
            m_totalCoins->SetText(Amount(StepCount(total, m_totalCoinsCollected, duration)));
            co_await NextFrame();
        }
        m_totalCoinsTween->Pause();
    }
    co_await Seconds(m_tweenTimeBest);
    FinishLabels();
}

void Popup_ResultsScreen::BeginCoinCount() {
    m_timer = 0;
    if (m_totalCoinsCollected > 0) m_totalCoinsTween->Play();
}

Routine Popup_ResultsScreen::MultiplyCoins(int from, int to) {
    while (m_timer < kLongestCount) {
        m_totalCoins->SetText(Amount(StepCount(from, to, kLongestCount)));
        co_await NextFrame();
    }
    m_totalCoinsTween->Pause();
    // The empty handle tells Skip that this count is over.
    m_multiplyRoutine.reset();
}

void Popup_ResultsScreen::BeginLevelUp() {
    if (!std::exchange(m_levelUpBegun, true)) m_sharkProgress->PlayLevelUp(UIMenu_Main::m_previousSharkTotalGrowth);
}

void Popup_ResultsScreen::ApplyAdsFreeMultiplier() {
    m_textX2->GetGameObject()->SetActive(true);
    // A skip during the second count arrives when the routine has already multiplied; without the
    // flag, 500 at a multiplier of 2 would go to 1,000 and then to 2,000.
    if (!std::exchange(m_adsFreeMultiplierApplied, true)) m_totalCoinsCollected *= BizLogic::mResultsAdsFreeMultiplier;
}

void Popup_ResultsScreen::ShowTotal() {
    m_totalCoins->SetText(Amount(m_totalCoinsCollected));
    m_totalCoinsTween->Pause();
}

void Popup_ResultsScreen::ShowAdOffer(bool shown) {
    m_adButton->SetActive(shown);
    m_textX2->GetGameObject()->SetActive(shown);
    m_textAdDescription->GetGameObject()->SetActive(shown);
}

void Popup_ResultsScreen::FinishLabels() {
    m_labelRoutine.reset();
    const Action<> countAsFinished{this, [this] { ++m_finishedAnimation; }};
    if (!ShowsJamResults()) return countAsFinished();
    m_dazPanel->GetGameObject()->SetActive(true);
    // The panel receives the callback, so the buttons wait for the jam results as well.
    m_dazPanel->Play(countAsFinished);
}

bool Popup_ResultsScreen::IsNewBest() const {
    // A start score of 0 gives no best to beat, and an equal score is not a new one: after 500, it
    // takes 501.
    return GameLogic::m_sessionStartScore >= 1 && m_totalScore > GameLogic::m_sessionStartScore;
}

// One call ends the first stage still running, in this order: the figures, the advertisement's
// count, the shark's growth.
void Popup_ResultsScreen::Skip() {
    if (m_labelRoutine) {
        SkipLabels();
    } else if (m_multiplyRoutine) {
        std::exchange(m_multiplyRoutine, std::nullopt)->Stop();
        ShowTotal();
    } else if (!m_sharkProgress->AnimFinished) {
        m_sharkProgress->StopLevelUp();
    }
    if (!ShowsJamResults()) return;
    m_dazPanel->GetGameObject()->SetActive(true);
    m_dazPanel->ShowFinal();
}

void Popup_ResultsScreen::SkipLabels() {
    std::exchange(m_labelRoutine, std::nullopt)->Stop();
    m_newBestCore->SetActive(IsNewBest());
    m_currentScore->SetText(Amount(m_totalScore));
    EnableFigures(true);
    for (const CoinRow& row : CoinRows()) row.effect->SetActive(true);
    // A skip in the opening pause comes before ShowLabels has begun the growth, so it is begun
    // here and then stopped; if it had begun already, this call does nothing.
    BeginLevelUp();
    m_sharkProgress->StopLevelUp();

    if (m_videoAdAvailable) {
        ShowAdOffer(true);
    } else if (BizLogic::IsAdsFree()) {
        ApplyAdsFreeMultiplier();
    }
    // Has to follow the multiplier, whose result it prints.
    ShowTotal();
    // The stopped routine does not reach FinishLabels, so Update's counter would lack the figures'
    // finish; the buttons are unlocked directly instead.
    ActivateButtons();
}
