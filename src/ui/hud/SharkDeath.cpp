/*
 * Offers a second life for gems or a video ad while a countdown runs, and reports the answer
 * through a callback. ShowSaveMeButtons stores the callback, sets the result to Waitting and
 * slides the panel in; Update then runs the time down. A click either settles the offer or
 * suspends the panel under a top-up popup or an ad, after which the offer is settled or resumed
 * with some extra time. Clicks count only while the result is Waitting, and every answer passes
 * through OnSaveMeResult.
 */
#include "ui/hud/SharkDeath.h"
#include "shop/currency/AffordablePrice.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/logging/ZQ.h"
#include "offers/ads/AdLocationName.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "run/state/GameLogic.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

using namespace TarvoAnalytics;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vector2 kPanelClosedPos{0, -497};
// Resume adds these seconds to the countdown, so that a panel suspended just before the end does
// not expire the moment it returns.
constexpr float kExtraAfterTopUp = 0.5f;
constexpr float kExtraAfterAd = 2;

// This is the stored balance alone; gems picked up during the run are added separately in CanPay.
int GemBalance() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }

// All four conditions must hold. The limit is exclusive: with a maximum of 2, the video is offered
// at counts of 0 and 1 but not at 2.
bool CanOfferVideo() {
    return VideoAdsManager::Instance()->IsAvailableForThisPlatform() &&
           GameLogic::mNumSaveMeDone < GameProgress::BizLogic::mSaveMe_MaxVideoAdsAllowed &&
           MyUtils::internetReachability() != NetworkReachability::NotReachable && !GameProgress::BizLogic::IsAdsFree();
}

}  // namespace

REGISTER(SharkDeath) {
    FIELD(m_gemsButton);
    FIELD(m_saveMeVideoButton);
    FIELD(m_gemsMultiplierGO);
    FIELD(m_gemsFreeLiveGO);
    FIELD(m_gemsButtonLabel);
    FIELD(m_gemsAmountLabel);
    FIELD(m_countdownFill);
    FIELD(m_panelOpenedPos);
    MESSAGE(OnClickBuyWithGems);
    MESSAGE(OnClickSaveMeVideo);
}

void SharkDeath::Start() {
    // An offer may already have been opened before Start runs. The callback shows that, and hiding
    // the panel then would lose the offer.
    if (!m_callback) GetGameObject()->SetActive(false);
}

void SharkDeath::ShowSaveMeButtons(float seconds, int gems, Action<SaveMeResult> callback) {
    using namespace QRV::ChannelFeatureManager;
    ShowSaveMeButtonsTarvo(seconds, gems, std::move(callback), isActive(ChannelFeature::noAd));
}

void SharkDeath::ShowSaveMeButtonsTarvo(float seconds, int gems, Action<SaveMeResult> callback, bool noAd) {
    m_gemsAmount = gems;
    // The slide's time is added so that the player has the full offer once the panel is in place:
    // 5 seconds become 5.3. Both fields start equal, which makes the fill start at 1.
    m_deathTime = m_offeredTime = seconds + kSlideSeconds;
    m_callback = std::move(callback);
    mIapDone = false;
    mAdsFailedToShown = false;
    m_saveMeResult = SaveMeResult::Waitting;
    GetGameObject()->SetActive(true);
    ShowPrice();
    ArrangeButtons(!noAd && CanOfferVideo());
    // The panel is put back at its closed place first, because an earlier offer may have left it
    // elsewhere.
    RectTransform::Require(*this)->SetAnchoredPosition(kPanelClosedPos);
    SlideTo(m_panelOpenedPos);
    if (const Handle<ScreenMessage> screen = UIHudManager::ScreenMessage()) {
        screen->KeepClearOf(RectTransform::Require(*this));  // the news of the death stays readable over the offer
    }
}

void SharkDeath::ShowPrice() {
    // A price of 0 or less counts as free, which swaps the button's text and shows the free mark
    // instead of the amount.
    const bool isFree = m_gemsAmount < 1;
    m_gemsButtonLabel->SetText(
        Localization::instance()->Get(isFree ? "FE_FREE_CONTINUE" : "IG_POPUP_SHARKDEATH_CONTINUE"));
    if (!isFree) m_gemsAmountLabel->SetText(ToText(m_gemsAmount));
    if (!isFree) AffordablePrice::Watch(m_gemsAmountLabel, m_gemsAmount, true);
    m_gemsFreeLiveGO->SetActive(isFree);
    m_gemsMultiplierGO->SetActive(!isFree);
}

/// The two buttons stand side by side, mirrored about the middle; the gem button alone stands in it.
void SharkDeath::ArrangeButtons(bool offerVideo) {
    // Resume uses this to restore the same layout without asking again whether an ad is available.
    mAdsButtonShown = offerVideo;
    m_saveMeVideoButton->SetActive(offerVideo);
    Vector3 position = m_gemsButton->GetTransform()->LocalPosition();
    // If the video button stands at x = 180, the gem button goes to -180.
    position.x = offerVideo ? -m_saveMeVideoButton->GetTransform()->LocalPosition().x : 0;
    m_gemsButton->GetTransform()->SetLocalPosition(position);
    // With both buttons up, nothing is selected unless the input works by focus. The gem button
    // alone is selected in either case.
    if (offerVideo && !UIJoystickLayer::UsesFocus()) return;
    // The boost key also submits, so the focus starts on the button that costs nothing.
    GUIRoot::Instance()->GetEventSystem()->SetSelected(offerVideo ? m_saveMeVideoButton : m_gemsButton);
}

Ref<Tween> SharkDeath::SlideTo(Vector2 position) {
    return Tweens::AnchoredMove(RectTransform::Require(*this), position, kSlideSeconds)->SetEase(Ease::OutQuad);
}

void SharkDeath::Update() {
    // Zero or less means that no countdown is running, so the expiry below happens once per offer.
    if (m_deathTime <= 0) return;
    m_deathTime -= Time::Delta();
    m_countdownFill->SetFillAmount(m_deathTime / m_offeredTime);
    if (m_deathTime > 0) return;
    RectTransform::Require(*this)->SetAnchoredPosition({0, 0});
    if (m_saveMeResult != SaveMeResult::Waitting) return;
    // The result changes before the slide begins, so clicks on the departing panel are ignored.
    // The callback has to wait until the panel has gone.
    m_saveMeResult = SaveMeResult::NotClicked;
    SlideTo(kPanelClosedPos)->OnComplete({this, [this] {
                                              GetGameObject()->SetActive(false);
                                              OnSaveMeResult(SaveMeResult::NotClicked);
                                          }});
}

void SharkDeath::OnSaveMeResult(SaveMeResult result) {
    UIHudManager::AppWasPaused = false;
    m_saveMeResult = result;
    // The callback runs last, so whatever it reaches already finds the result settled.
    m_callback(result);
}

// Gems from the current run count too: 3 stored and 2 from the run cover a price of 5.
bool SharkDeath::CanPay() const { return GemBalance() + GameLogic::sessionPremiumCurrency() >= m_gemsAmount; }

// Each call needs a matching removal from the pause stack, made either by Resume or by the handler
// that settles the offer.
void SharkDeath::Suspend() {
    App::AddToPauseStack(GetGameObject());
    GetGameObject()->SetActive(false);
}

void SharkDeath::Resume(float extraSeconds) {
    m_deathTime += extraSeconds;
    App::RemoveFromPauseStack(GetGameObject());
    GetGameObject()->SetActive(true);
    ArrangeButtons(mAdsButtonShown);  // a popup has taken the focus meanwhile
}

void SharkDeath::OnClickBuyWithGems() {
    if (m_saveMeResult != SaveMeResult::Waitting) return;
    // Too few gems leads to the top-up popup, with the result still Waitting so that the offer can
    // go on afterwards. No gems are deducted here; the callback is only told that gems were
    // chosen.
    if (!CanPay()) return OpenTopUp();
    GetGameObject()->SetActive(false);
    OnSaveMeResult(SaveMeResult::Gems);
}

void SharkDeath::OpenTopUp() {
    Suspend();
    // The exchange passes on the old value and clears the flag, so a second visit to the popup
    // reports false.
    ReportTopUpFunnelStart(std::exchange(mTopUpFunnelStart, false));
    ReportTopUpFunnel(ETopUpAction::ConfirmPopup_viewed, ETopUpOrigin::BuySaveMe, "none", "none");
    ReportUpsellSetup_SaveMe();
    // The balance is captured before the popup opens, since OnTopUpClosed works out the purchase
    // from the difference.
    const auto closed = [this, gemsBefore = GemBalance()](ECloseAction) { OnTopUpClosed(gemsBefore); };
    PopupManager::Instance()->OpenIAPTopUp(true, m_gemsAmount, EIAPStoreOrigin::SaveMeButton, ETopUpOrigin::BuySaveMe,
                                           {this, closed});
}

void SharkDeath::OnTopUpClosed(int gemsBefore) {
    // With 10 gems before and 60 after, 50 are added to the HUD. A balance that has not grown adds
    // nothing.
    if (const int bought = GemBalance() - gemsBefore; bought > 0) {
        UIHudManager::Instance()->AddGems(bought);
        mIapDone = true;
    }
    // If the gems now suffice, the offer is settled at once without a second click; otherwise the
    // panel comes back.
    if (!CanPay()) return Resume(kExtraAfterTopUp);
    App::RemoveFromPauseStack(GetGameObject());
    OnSaveMeResult(SaveMeResult::Gems);
}

void SharkDeath::OnClickSaveMeVideo() {
    // On this channel no ad is requested: the click just opens the failure message, and the
    // countdown is not suspended.
    if (QRV::Channel::type() != QRV::ChannelType::m233) return OnClickSaveMeVideoTarvo();
    if (m_saveMeResult == SaveMeResult::Waitting) PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
}

void SharkDeath::OnClickSaveMeVideoTarvo() {
    if (m_saveMeResult != SaveMeResult::Waitting) return;
    // The spinner stays up until OnAdResult takes it down, which it does first, whatever the
    // outcome.
    GUIRoot::Instance()->SetSpinner(true);
    Suspend();
    VideoAdsManager::Instance()->ShowAd(AdLocationName::SaveMe, {this, &SharkDeath::OnAdResult});
}

void SharkDeath::OnAdResult(const AdResult& result) {
    ZQ::Player.Log(Format("Save me with video ads result {0}", result.Type));
    GUIRoot::Instance()->SetSpinner(false);
    mAdsFailedToShown = result.Type != AdResultType::Success;
    // On success the panel stays hidden, as Suspend left it, and only the pause has to be lifted.
    if (result.Type == AdResultType::Success) {
        App::RemoveFromPauseStack(GetGameObject());
        OnSaveMeResult(SaveMeResult::VideoAds);
    } else if (result.Type == AdResultType::Cancelled) {
        Resume(kExtraAfterAd);
    } else {
        // The panel resumes from the message's own callback, so the countdown does not run on
        // behind it.
        PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed({this, [this] { Resume(kExtraAfterAd); }});
    }
}
