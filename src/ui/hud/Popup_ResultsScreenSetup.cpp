/*
 * Fills the results popup from the finished run's figures. Setup hands over to SetupTarvo, which
 * writes the takings, weighs up the video ad, starts the label routine and then fills the super
 * shark and token panels. The takings have to come before the ad decision, because they compute
 * m_totalCoinsCollected, which that decision reads. The figures come from GameLogic's static state
 * and from the event and ad managers, and each panel with nothing to show is hidden.
 */
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/progress/BizLogic.h"
#include "app/utilities/MyUtils.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/popups/PopupTexts.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "run/kills/BonusMultiplier.h"
#include "run/state/GameLogic.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/Atlas.h"
#include "ui/hud/Popup_ResultsScreen.h"
#include "ui/hud/ResultsSuperSharksView.h"

using namespace PopupTexts;
using TarvoAnalytics::EMultiplyEarnedCoinsResult;
namespace BizLogic = GameProgress::BizLogic;

namespace {

constexpr float kHeightWithoutTokens = 700;

// An active battle pass turns this off even when the event has a score waiting. The null test on
// the event comes first, so having no current event simply gives false.
bool HasScoreToPost() {
    const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    return event && event->ScoreToPost() > 0 && !BattlePassManager::Instance()->IsActive();
}

// The first reason that applies wins, so the order matters for what is reported: an ads-free
// player who collected 0 coins counts as UserOwnsAdsFree, not NoCoinsCollected. VideoAdIgnored is
// the one result that means an ad can be offered.
EMultiplyEarnedCoinsResult AdSituation(int coins) {
    using enum EMultiplyEarnedCoinsResult;
    if (BizLogic::IsAdsFree()) return UserOwnsAdsFree;
    if (!VideoAdsManager::Instance()->IsAvailableForThisPlatform()) return NoVideoAdsSupported;
    if (coins <= 0) return NoCoinsCollected;
    if (MyUtils::internetReachability() == NetworkReachability::NotReachable) return NoInternetReady;
    return VideoAdsManager::Instance()->CanShowAdNow(AdLocationName::DailyReward) ? VideoAdIgnored : NoVideoAdToShow;
}

}  // namespace

void Popup_ResultsScreen::Setup() {
    SetupTarvo();
    // This has to follow SetupTarvo, since DecideOnAd writes the same flag there.
    m_videoAdAvailable = false;  // this edition does not multiply coins for a video
}

void Popup_ResultsScreen::SetupTarvo() {
    ShowTakings();
    m_leaderboardButton->GetGameObject()->SetActive(HasScoreToPost());
    DecideOnAd();

    const SharkType shark = SharkStats::OfRoot()->currentShark;
    m_sharkProgress->SetupOld(shark);
    if (SharkStats::IsNoveltyShark(shark)) m_sharkProgress->DisableGraphics();
    m_labelRoutine = StartRoutine(ShowLabels());

    ShowSuperSharks();
    ShowTokens();
}

void Popup_ResultsScreen::ShowTakings() {
    // This label receives the length of the run, cut down to whole seconds, not a score.
    m_bestScore->SetText(Util::TimeLeftToString(static_cast<int>(GameLogic::GameTime)));
    m_currentScore->SetText("0");
    m_totalScore = GameLogic::m_playerScore;

    m_currentCoins->SetText(Amount(GameLogic::m_sessionStandardCurrency));
    m_survivalCoins->SetText("+" + Amount(GameLogic::survivalBonus));
    m_collectablesCoins->SetText("+" + Amount(GameLogic::bonusObjBonus));
    m_collectablesGot->SetText(Concat(BonusMultiplier::Instance()->AmountCollected(), "/15"));
    m_equipmentCoins->SetText("+" + Amount(GameLogic::accessoryBonus));
    // The gold effect is a factor, so 1.25 becomes 0.25, then 25, and reads "+25%". Rounding is
    // needed because a float such as 1.1 less 1 does not give exactly 0.1.
    m_equipmentPercent->SetText("+" + Amount(RoundToInt((GameLogic::accessoryEffects().m_gold - 1) * 100)) + "%");
    m_totalCoinsCollected = GameLogic::m_sessionStandardCurrency + GameLogic::survivalBonus + GameLogic::bonusObjBonus +
                            GameLogic::accessoryBonus;
    m_totalCoins->SetText("0");

    // The bar starts without the run's coins, which fly into it at the end.
    const int earned = m_totalCoinsCollected * (BizLogic::IsAdsFree() ? BizLogic::mResultsAdsFreeMultiplier : 1);
    // The subtraction relies on the stored balance already including the run's coins. With 5000
    // stored, 400 collected and an ads-free multiplier of 2, earned is 800 and the bar opens at
    // 4200; without ads-free it opens at 4600.
    CurrencyManager::Instance()->SetCurrency(SharkStats::OfRoot()->Currency - earned, ECurrencyType::Coins);
    CurrencyManager::Instance()->SetCurrency(SharkStats::OfRoot()->PremiumCurrency, ECurrencyType::Gems);
}

void Popup_ResultsScreen::DecideOnAd() {
    m_textX2->SetText(
        Concat("X", BizLogic::IsAdsFree() ? BizLogic::mResultsAdsFreeMultiplier : BizLogic::mResultsVideoAdMultiplier));
    m_textAdDescription->SetText(Localized(BizLogic::mResultsVideoAdMultiplierTID));

    mMultiplyEarnedCoinsResult = AdSituation(m_totalCoinsCollected);
    // Every other result names a reason for having no ad, so exactly one of the two titles below
    // is active.
    m_videoAdAvailable = mMultiplyEarnedCoinsResult == EMultiplyEarnedCoinsResult::VideoAdIgnored;
    m_noAdsTitle->SetActive(!m_videoAdAvailable);
    m_AdsTitle->SetActive(m_videoAdAvailable);
}

void Popup_ResultsScreen::ShowSuperSharks() {
    const int beaten = ReduvIvudirodManager::Instance()->mInvadersKilledInCurrentRun;
    const std::vector<Ref<Invader>> top = ReduvIvudirodManager::Instance()->GetTop3();
    m_superSharksKilled->SetText(ToText(beaten));
    m_superSharsArea->SetActive(!top.empty());

    const int markers = static_cast<int>(m_superSharksMultiKills.size());
    for (int index = 0; index < markers; ++index) {
        // Only the marker for the number beaten lights up, and the last one stands for all higher
        // numbers. With 3 markers, 2 kills light index 1, 5 kills light index 2, and 0 kills light
        // none.
        m_superSharksMultiKills[index]->SetActive(index + 1 == std::min(beaten, markers));
    }
    for (size_t place = 0; place < m_superSharsView.size(); ++place) {
        ResultsSuperSharksView& view = *m_superSharsView[place];
        view.GetGameObject()->SetActive(place < top.size());
        // Views beyond the end of the top list have just been hidden; going on would read past
        // that list.
        if (place >= top.size()) continue;
        view.m_name->SetText(top[place]->mDef()->GetName());
        view.m_kills->SetText(Concat("x", top[place]->mLastRunKills));
        view.m_avatarSprite->SetSprite(Atlas::GetSuperSharkAvatar(top[place]->mDef()->avatar));
    }
}

// A jam takes precedence over a battle pass when both are running, because it is tested first.
void Popup_ResultsScreen::ShowTokens() {
    const auto pass = BattlePassManager::Instance();
    if (ShowsJamResults()) {
        m_battlePassTokens->SetText(Amount(m_dazManager->CurrentTokensAmount));
        m_battlePassTokenImage->SetSprite(Atlas::GetDAZGoodAction());
        m_battlePassTitle->SetText(Localized("MENU_SEEDS_COLLECTED"));
    } else if (pass->IsActive()) {
        m_battlePassTokens->SetText(Amount(pass->GetCurrentEvent()->m_tokensCollectedInCurrentGameRun));
        // If no sprite loads from the path, the image keeps the one it already has.
        if (const auto icon = Resources::Load<Sprite>(pass->GetIconPath())) m_battlePassTokenImage->SetSprite(icon);
        m_battlePassTitle->SetText(Localized("TID_BATTLEPASS_RESULTS"));
    } else {
        // With neither event the panel goes and the popup shrinks to the height that fits without
        // it.
        m_battlePassPanel->SetActive(false);
        mPopupRoot->SetSize(kVertical, kHeightWithoutTokens);
        m_showBPPanel = false;
    }
}

// The null test on m_dazManager must stay ahead of the read of its flag. ShowTokens also depends
// on it, as it uses the manager without a check of its own.
bool Popup_ResultsScreen::ShowsJamResults() const {
    return GameEventsManagersController::Instance()->IsPlayingGameEvent && m_dazManager && !m_dazManager->mIs4Roviz;
}
