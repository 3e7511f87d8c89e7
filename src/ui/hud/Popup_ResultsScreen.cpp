/*
 * Drives the results popup from its first frame to its close. Awake locks the buttons and reports
 * the run to the daily tasks; Update then waits for two finishes, the figures and the shark's
 * growth, before it unlocks the buttons, or skips ahead when m_exit is set. A watched
 * advertisement adds the bonus coins and starts a second count. Leaving goes from
 * OnButtonClicked_Close, which flies the coins once, to OnButtonClose, which may refuse or wait
 * for the duel's popup, and ends in Leave, which calls the base close.
 */
#include "ui/hud/Popup_ResultsScreen.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/DAZResultsPanel.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/QRVLogic.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "run/input/InputManager.h"
#include "run/kills/KillManager.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/ResultsSuperSharksView.h"

using TarvoAnalytics::EMultiplyEarnedCoinsResult;

namespace {

// Without a kill manager the treasures count as 0 and the report still goes out; without a task
// controller nothing is sent.
void ReportToDailyTasks() {
    const Handle<KillManager> kills = App::killManager();
    const auto treasures = kills ? std::ranges::count(kills->m_isCollectableCollected, true) : 0;
    const Handle<QRV::DailySharkController> tasks = QRV::QRVManager::Instance()->dailySharkController;
    if (!tasks) return;
    tasks->fireGameOver(GameLogic::m_sessionStandardCurrency, GameLogic::m_playerScore,
                        static_cast<int>(GameLogic::GameTime), GameLogic::numEats, GameLogic::mNumSaveMeDone,
                        static_cast<int>(treasures),
                        QRV::PVPUIManager::isPVP ? QRV::GameMode::PVP : QRV::GameMode::PVE);
}

}  // namespace

REGISTER(Popup_ResultsScreen) {
    FIELD(m_bestScore);
    FIELD(m_currentScore);
    FIELD(m_currentCoins);
    FIELD(m_survivalCoins);
    FIELD(m_collectablesCoins);
    FIELD(m_collectablesGot);
    FIELD(m_equipmentCoins);
    FIELD(m_equipmentPercent);
    FIELD(m_totalCoins);
    FIELD(m_superSharksKilled);
    FIELD(m_coinCurrentCoins);
    FIELD(m_coinSurvival);
    FIELD(m_coinCollectables);
    FIELD(m_coinEquipment);
    FIELD(m_coinTotalCoins);
    FIELD(m_fxCurrentCoins);
    FIELD(m_fxSurvival);
    FIELD(m_fxCollectables);
    FIELD(m_fxEquipment);
    FIELD(m_videoButton);
    FIELD(m_newBestCore);
    FIELD(m_adButton);
    FIELD(m_empty);
    FIELD(m_superSharsArea);
    FIELD(m_battlePassPanel);
    FIELD(m_AdsTitle);
    FIELD(m_noAdsTitle);
    FIELD(m_sharkProgress);
    FIELD(m_nextButton);
    FIELD(m_leaderboardButton);
    FIELD(m_textX2);
    FIELD(m_textAdDescription);
    FIELD(m_battlePassTokens);
    FIELD(m_battlePassTitle);
    FIELD(m_battlePassTokenImage);
    FIELD(m_totalCoinsTween);
    FIELD(m_superSharsView);
    FIELD(m_superSharksMultiKills);
    FIELD(m_dazPanel);
    FIELD(m_tweenTime);
    FIELD(m_tweenTimeBest);
    MESSAGE(OnTab_Exit);
    MESSAGE(OnButtonClicked_Close);
    MESSAGE(OnButton_Leaderboard);
    MESSAGE(OnButton_PlayAd);
    MESSAGE(OnShowVideoClicked);
}

void Popup_ResultsScreen::Awake() {
    AwakeTarvo();
    ReportToDailyTasks();
    // The heading is reached through the parent of the kill count's label, so the label must stay
    // a child of the object that holds "IcShark".
    const Handle<GameObject> heading = m_superSharksKilled->GetTransform()->Parent()->GetGameObject();
    Util::FindSubObject<Image>(heading, "IcShark")->SetSprite(RivalsIcon());
}

Ref<Sprite> Popup_ResultsScreen::RivalsIcon() { return Resources::Load<Sprite>("Textures/IconSuperShark"); }

void Popup_ResultsScreen::AwakeTarvo() {
    UIPopup::Awake();
    // Both buttons stay locked, and m_empty stays up, until ActivateButtonsTarvo undoes all three.
    m_nextButton->SetInteractable(false);
    m_leaderboardButton->SetInteractable(false);
    m_empty->SetActive(true);
    m_newBestCore->SetActive(false);
    ShowAdOffer(false);
    m_videoButton->SetActive(false);
    m_dazPanel->GetGameObject()->SetActive(false);
    m_dazManager = GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>();
}

void Popup_ResultsScreen::Update() {
    UIPopup::Update();
    if (IsDestroyed() || mPopupAlreadyClosed) return;

    // Once Next is unlocked, the back key leaves through OnButtonClose directly, without the coin
    // flight; before that it only asks for a skip.
    if (Rozu::IsBackButtonPressed()) {
        if (m_nextButton->Interactable()) return OnButtonClose();
        m_exit = true;
    }
    // The flag falls at the first finish, or every later frame would add to the counter and the
    // buttons would unlock without the figures.
    if (m_checkAnimationFinished && m_sharkProgress->AnimFinished) {
        m_checkAnimationFinished = false;
        ++m_finishedAnimation;
    }
    // A counter of 1 keeps waiting for the other finish; the exchange lets this path unlock the
    // buttons a single time.
    if (m_finishedAnimation > 1 && !std::exchange(m_buttonsActivated, true)) ActivateButtons();

    if (HasGamepad()) m_exit = InputManager::Instance()->IsBoosting();
    if (std::exchange(m_exit, false)) Skip();
}

void Popup_ResultsScreen::ActivateButtonsTarvo(Action<> onActivated) {
    // While Next is unlocked a further call does nothing, so it brings no second rating request or
    // callback.
    if (!m_nextButton || m_nextButton->Interactable()) return;
    m_nextButton->SetInteractable(true);
    m_leaderboardButton->SetInteractable(true);
    m_empty->SetActive(false);
    SetButtonSelectedForJoystick(m_nextButton->GetGameObject());
    QRV::QRVLogic::RateMe();
    onActivated();
}

// Next locks itself at once, so a second press during the coin flight is ignored; the flight's
// callback does the closing.
void Popup_ResultsScreen::OnButtonClicked_Close() {
    if (!m_nextButton->Interactable()) return;
    m_nextButton->SetInteractable(false);
    if (m_adButton->ActiveSelf()) m_adButton->GetComponent<Button>()->SetInteractable(false);

    if (m_totalCoinsCollected <= 0) {
        OnButtonClose();
        if (const auto carousel = SharksCarouselManager::Instance()) Destroy(carousel->GetGameObject());
    } else if (std::exchange(m_coinsFlown, true)) {
        // OnButtonClose may have refused after the flight and unlocked Next; the next press then
        // leaves without flying the same coins again.
        OnButtonClose();
    } else {
        CurrencyManager::Instance()->PlayCurrencies(m_coinTotalCoins->GetTransform()->Position(), m_totalCoinsCollected,
                                                    ECurrencyType::Coins, {this, &Popup_ResultsScreen::OnButtonClose});
    }
}

// A refusal leaves the popup open. In a duel Leave is handed over as a callback, so the popup
// closes when that is called; otherwise it closes at once.
void Popup_ResultsScreen::OnButtonClose() {
    ReduvIvudirodManager::Instance()->mEnabledInSettings = false;
    const bool duel = QRV::PVPUIManager::isPVP;
    if (QRV::QRVKidsValidate::checkGuestTimeOver() || (duel && QRV::ZQEAPI::isSpinnerRunning())) {
        m_nextButton->SetInteractable(true);  // the player must be able to try again
    } else if (duel) {
        m_sharkProgress->ShowShark(false);
        QRV::PVPUIManager::Instance()->checkResultPopup({this, &Popup_ResultsScreen::Leave});
    } else {
        Leave();
    }
}

void Popup_ResultsScreen::ShowSharkAgain() { m_sharkProgress->ShowShark(true); }

void Popup_ResultsScreen::ShowProgressShark(bool show) { m_sharkProgress->ShowShark(show); }

void Popup_ResultsScreen::OnButton_Leaderboard() {
    m_sharkProgress->ShowShark(false);
    Tarvo::LiveEventsManager::Instance()->OpenLeaderboardsPopup(true, {this, &Popup_ResultsScreen::ShowSharkAgain});
}

void Popup_ResultsScreen::OnButton_PlayAd() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    GUIRoot::Instance()->SetSpinner(true);
    // The pending bonus is recorded before the advertisement starts, and OnAdResult clears it with
    // zeros whatever the outcome. The spinner likewise stays until that result.
    if (VideoAdsManager::Instance()->CanShowAdNow(AdLocationName::RunReward)) {
        GameProgress::BackupGameCoinsMultiply(m_totalCoinsCollected, GameProgress::BizLogic::mResultsVideoAdMultiplier);
    }
    VideoAdsManager::Instance()->ShowAd(AdLocationName::RunReward, {this, &Popup_ResultsScreen::OnAdResult});
}

// Only Success pays. Error leaves the outcome field as it was, while Cancelled and Failure record
// theirs for the close callback; the offer stays up after all three.
void Popup_ResultsScreen::OnAdResult(const AdResult& result) {
    GameProgress::BackupGameCoinsMultiply(0, 0);
    GUIRoot::Instance()->SetSpinner(false);
    switch (result.Type) {
        case AdResultType::Success: return PayForWatchedAd();
        case AdResultType::Error: return;
        case AdResultType::Cancelled: mMultiplyEarnedCoinsResult = EMultiplyEarnedCoinsResult::VideoAdIgnored; return;
        case AdResultType::Failure:
            mMultiplyEarnedCoinsResult = EMultiplyEarnedCoinsResult::VideoAdFailedToPlay;
            m_sharkProgress->ShowShark(false);
            PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed({this, &Popup_ResultsScreen::ShowSharkAgain});
    }
}

// The balance already holds the plain total, so only the difference is added: 300 coins at a
// multiplier of 2 make 600, and 300 are paid in.
void Popup_ResultsScreen::PayForWatchedAd() {
    mMultiplyEarnedCoinsResult = EMultiplyEarnedCoinsResult::VideoAdShown;
    const int multiplied = m_totalCoinsCollected * GameProgress::BizLogic::mResultsVideoAdMultiplier;
    SharkStats::OfRoot()->AddCurrency(multiplied - m_totalCoinsCollected, SharkStats::EAddCurrencyMode::None);

    ShowAdOffer(false);
    m_totalCoinsTween->Play();
    // MultiplyCoins counts from wherever the shared clock stands, so the clock must be zeroed
    // first.
    m_timer = 0;
    m_AdsTitle->SetActive(false);
    m_noAdsTitle->SetActive(true);
    if (m_totalCoinsCollected > 0) m_multiplyRoutine = StartRoutine(MultiplyCoins(m_totalCoinsCollected, multiplied));

    Rozu::_Instance->_GameStats->AddToStat(GameStats::StatsType::totalCoins, m_totalCoinsCollected);
    Rozu::SaveGame(false);
    // Raised last, because the count above starts from the old total; from here on a skip shows
    // the multiplied one through ShowTotal.
    m_totalCoinsCollected = multiplied;
}
