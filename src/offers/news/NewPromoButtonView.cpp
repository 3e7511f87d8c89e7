/*
 * Keeps the main menu's offers button in step with the offers that NewsOfferManager holds. Start
 * forces a first refresh; after that UpdateTimeLeft gathers unscaled time until a period has
 * passed, reads the offers, and either hides the button or sets its timer and badge. A press opens
 * the store at its offers tab and reports the click.
 */
#include "offers/news/NewPromoButtonView.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/NewsOfferRules.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr float kRefreshPeriod = 1;  // seconds
constexpr float kFirstRefresh = 100;

}  // namespace

REGISTER(NewPromoButtonView) {
    FIELD(mTimerLabel);
    FIELD(mNotification);
    FIELD(mNotificationText);
    FIELD(mCircle);
    MESSAGE(OnButtonPressed);
}

void NewPromoButtonView::Start() {
    // Far above kRefreshPeriod, so the call below gets past its time gate at once.
    mTimePassed = kFirstRefresh;
    UpdateTimeLeft();
    mCircle->SetEnabled(true);
}

void NewPromoButtonView::UpdateTimeLeft() {
    mTimePassed += Time::UnscaledDelta();
    if (!(mTimePassed > kRefreshPeriod)) return;
    mTimePassed = 0;
    const DateTime now = DateTime::Now();
    int seconds = 0;
    int notShown = 0;
    for (const Ref<NewsOffer>& offer : NewsOfferManager::Instance()->GetAllNewsOffers(true)) {
        const int left = NewsOfferRules::SecondsLeft(*offer, now);
        // Keeps the smallest time of at least 1; 0 means that none is found yet. Times of 0, 500
        // and 120 give 120.
        if (left >= 1 && (seconds == 0 || left < seconds)) seconds = left;
        if (offer->numberOfViews == 0) ++notShown;
    }
    const Handle<GameObject> button = GetGameObject();
    if (seconds < 1) {
        if (button->ActiveSelf()) button->SetActive(false);
        return;
    }
    if (!button->ActiveSelf()) button->SetActive(true);
    mTimerLabel->SetText(Util::TimeLeftToString2Units(seconds));
    // While a popup shows, the count never goes down: the offers popup counts views as the player scrolls.
    if (PopupManager::Instance()->IsPopupShowing()) notShown = std::max(notShown, mOffersNotShown);
    // With 3 remembered and 1 counted, an open popup keeps 3; a refresh after it closes falls back
    // to 1.
    mOffersNotShown = notShown;
    mNotificationText->SetText(std::to_string(notShown));
    mNotification->SetActive(notShown > 0);
}

void NewPromoButtonView::OnButtonPressed() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    PopupManager::Instance()->OpenOfferOrIAP(EIAPTab::Offers, TarvoAnalytics::EIAPStoreOrigin::OffersButton);
    TarvoAnalytics::ReportUIButtonClick("infopopup_offers", "main_menu");
}
